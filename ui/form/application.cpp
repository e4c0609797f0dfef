// SPDX-License-Identifier: MIT
#include "ui/form/application.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include "ui/controls/accessibility.h"
#include "ui/conversions/fonts.h"
#include "ui/services/icon_pixels.h"

using namespace Qt::StringLiterals;

namespace ui {
namespace {

void LoadToolkitTranslation(QApplication& app)
{
    // The translator lives as long as the application.
    auto* translator = new QTranslator(&app);
    if (translator->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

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
    InstallJapaneseFace();
    QApplication::setFont(MakeFont(kDefaultFont));
    LoadToolkitTranslation(app);
    InstallAccessibility();
    // The icons come as pixels: reading an image file would make Qt load every image
    // format plugin at start to ask each whether it reads the file.
    QIcon icon;
    for (const embedded::Pixels& pixels : {embedded::kIcon16, embedded::kIcon32, embedded::kIcon64})
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.width, pixels.height,
                   QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(u"io.github.mokopalette.MokoPalette"_s);
}

}  // namespace ui
