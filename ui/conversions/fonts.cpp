// SPDX-License-Identifier: MIT
#include "ui/conversions/fonts.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// IPAPGothic shares MS PGothic's metrics; the others are Japanese proportional gothics too.
QStringList StandIns()
{
    return {u"IPAPGothic"_s,       u"IPAPゴシック"_s,       u"VL PGothic"_s, u"TakaoPGothic"_s,
            u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s, u"IPAGothic"_s};
}

// Asked for a face that is not installed, Qt has fontconfig sort every font against that
// name before it tries the face's substitutes, for each script of the text: nearly a
// third of the work before the first pixels. Asked for by the name it is installed
// under, the face is found at once.
const QString& InstalledFace()
{
    static const QString face = ChooseFace(QFontDatabase::families());
    return face;
}

}  // namespace

void InstallJapaneseFace()
{
    // For any font still asked for by the design face's name.
    QFont::insertSubstitutions(QString::fromUtf16(kDesignFace), StandIns());
}

QString ChooseFace(const QStringList& installed)
{
    const QString design = QString::fromUtf16(kDesignFace);
    for (const QString& face : QStringList{design} + StandIns()) {
        for (const QString& family : installed) {
            if (family.compare(face, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return design;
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
    QFont font(InstalledFace());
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
