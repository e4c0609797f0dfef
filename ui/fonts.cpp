#include "fonts.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

using namespace Qt::StringLiterals;

namespace ui {

void InstallJapaneseFace()
{
    const QString face = QString::fromUtf16(kDesignFace);
    if (QFontDatabase::hasFamily(face))
        return;
    // IPAPGothic shares MS PGothic's metrics; the others are Japanese gothics too.
    const QStringList standIns{u"IPAPGothic"_s,       u"IPAPゴシック"_s, u"VL PGothic"_s,
                               u"TakaoPGothic"_s,     u"Noto Sans CJK JP"_s,
                               u"Source Han Sans JP"_s, u"IPAGothic"_s};
    QStringList installed;
    for (const QString& family : standIns)
        if (QFontDatabase::hasFamily(family))
            installed << family;
    QFont::insertSubstitutions(face, installed.isEmpty() ? standIns : installed);
}

double QtPointSize(double points, double logicalDpi)
{
    return logicalDpi > 0 ? points * 96.0 / logicalDpi : points;
}

QFont MakeFont(const FontSpec& spec)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QFont font(QString::fromUtf16(kDesignFace));
    font.setPointSizeF(QtPointSize(spec.points, screen ? screen->logicalDotsPerInchY() : 96.0));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(spec.underline);
    font.setStyleHint(QFont::SansSerif);
    // Whole-pixel advances, as the design's captions were measured with: a caption
    // sized to fit its label exactly still fits.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace ui
