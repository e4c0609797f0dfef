// SPDX-License-Identifier: MIT
#include "app/startup/application.h"

#include <QtCore/QSettings>
#include <QtWidgets/QApplication>

#include "ui/controls/accessibility.h"
#include "ui/conversions/fonts.h"
#include "ui/services/programicon.h"
#include "ui/services/toolkittexts.h"

using namespace Qt::StringLiterals;

namespace app {
namespace {

void KeepNoSettings()
{
    // The program keeps no settings, but Qt's colour dialog saves its custom colours into
    // the user's settings when the program ends. Point the user scope at a place that can
    // never be created, so that nothing reaches the disk.
    const QString nowhere = u"/dev/null/mokopalette"_s;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

}  // namespace

void PrepareApplication(QApplication& app)
{
    KeepNoSettings();
    ui::UseDesignFont();
    ui::LoadToolkitTranslation(app);
    ui::InstallAccessibility();
    QApplication::setWindowIcon(ui::ProgramIcon());
    QGuiApplication::setDesktopFileName(u"io.github.mokopalette.MokoPalette"_s);
}

}  // namespace app
