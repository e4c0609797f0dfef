#include "application.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include "accessibility.h"
#include "fonts.h"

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
    // Named as PNG, the icons are read by Qt's own reader: left to guess, Qt would load
    // every image format plugin at start to ask each whether it can read them.
    QIcon icon;
    for (const auto* file : {u":/mokopalette/icon-16.png", u":/mokopalette/icon-32.png",
                             u":/mokopalette/icon-64.png"})
        icon.addPixmap(QPixmap(QString::fromUtf16(file), "PNG"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(u"io.github.mokopalette.MokoPalette"_s);
}

}  // namespace ui
