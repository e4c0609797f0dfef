// SPDX-License-Identifier: MIT
#include "ui/conversions/fonts.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace ui {

void InstallJapaneseFace()
{
    // Qt tries a face's substitutes, in order, only where the face itself is missing, so
    // nothing has to scan the installed fonts at start. IPAPGothic shares MS PGothic's
    // metrics; the others are Japanese proportional gothics too.
    QFont::insertSubstitutions(
        QString::fromUtf16(kDesignFace),
        {u"IPAPGothic"_s, u"IPAPゴシック"_s, u"VL PGothic"_s, u"TakaoPGothic"_s,
         u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s, u"IPAGothic"_s});
}

void UseDesignFont()
{
    InstallJapaneseFace();
    QApplication::setFont(MakeFont(kDefaultFont));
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
