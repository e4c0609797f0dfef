// SPDX-License-Identifier: MIT
#include <QtGui/QFontInfo>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"
#include "ui/conversions/twips.h"

using namespace Qt::StringLiterals;

// The windows' terms turned into Qt's: twips, colour values, point sizes and the face.
class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots; the last test compares the application font set here.
    void initTestCase() { ui::UseDesignFont(); }

    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("client width") << 4680 << 312;
        QTest::newRow("past the left edge") << -2160 << -144;
        // Half a pixel is added as 15 / 2 = 7 in whole numbers: (7 + 7) / 15 is 0, while (8 + 7) /
        // 15 is 1.
        QTest::newRow("rounds down below half") << 7 << 0;
        QTest::newRow("rounds up from half") << 8 << 1;
        // The sign is taken off before rounding and put back after it; (-8 + 7) / 15 would give 0.
        QTest::newRow("negative rounds alike") << -8 << -1;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(ui::TwipsToPixels(twips), pixels);
    }

    void colourValues_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red in the low byte") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue in the high byte") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("mixed") << 0x00123456u << QColor(0x56, 0x34, 0x12);
        QTest::newRow("grey") << 0x00808080u << QColor(128, 128, 128);
    }
    void colourValues()
    {
        QFETCH(uint, value);
        QFETCH(QColor, color);
        // These values have the top bit clear, so the palette passed here plays no part.
        QCOMPARE(ui::ToQColor(value, QPalette()), color);
        // The way back gives the same number because each row leaves the top byte zero.
        QCOMPARE(ui::FromQColor(color), value);
    }

    void systemColourComesFromThePalette()
    {
        QPalette palette;
        palette.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
        // setColor without a group sets the role in every group, so the Active lookup finds this
        // colour.
        QCOMPARE(ui::ToQColor(ui::kHighlightText, palette), QColor(1, 2, 3));
    }

    void colourFromQtDropsAlpha()
    {
        // Alpha 0x40 must not reach the top byte, whose highest bit marks a system colour.
        QCOMPARE(ui::FromQColor(QColor(0x10, 0x20, 0x30, 0x40)), 0x00302010u);
    }

    void pointSizeKeepsPixelsAgainstScreenDpi_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("asked");
        QTest::newRow("96 dpi") << 9.0 << 96.0 << 9.0;
        // 9 * 96 / 120 = 7.2, which at 120 dpi comes to the same 12 pixels as 9 points at 96.
        QTest::newRow("120 dpi") << 9.0 << 120.0 << 7.2;
        QTest::newRow("192 dpi") << 33.0 << 192.0 << 16.5;
    }
    void pointSizeKeepsPixelsAgainstScreenDpi()
    {
        QFETCH(double, points);
        QFETCH(double, dpi);
        QFETCH(double, asked);
        // QCOMPARE compares doubles with a small tolerance, so 7.2 need not match to the last bit.
        QCOMPARE(ui::QtPointSize(points, dpi), asked);
    }

    void faceIsTheFirstInstalledOfTheDesignFaceAndItsStandIns_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        // The design face stands last in this list and still wins, since ChooseFace goes through
        // its own order first.
        QTest::newRow("design face installed")
            << QStringList{u"DejaVu Sans"_s, u"IPAPGothic"_s, u"ＭＳ Ｐゴシック"_s}
            << u"ＭＳ Ｐゴシック"_s;
        QTest::newRow("its metric twin")
            << QStringList{u"DejaVu Sans"_s, u"IPAPGothic"_s} << u"IPAPGothic"_s;
        QTest::newRow("stand-ins in their own order, not the list's")
            << QStringList{u"Noto Sans CJK JP"_s, u"VL PGothic"_s} << u"VL PGothic"_s;
        // The match ignores case, but the installed spelling is what comes back.
        QTest::newRow("spelt as installed") << QStringList{u"ipapgothic"_s} << u"ipapgothic"_s;
        QTest::newRow("the twin under its Japanese name")
            << QStringList{u"IPAPゴシック"_s} << u"IPAPゴシック"_s;
        QTest::newRow("none installed: the design face, for Qt to substitute")
            << QStringList{u"DejaVu Sans"_s} << u"ＭＳ Ｐゴシック"_s;
        QTest::newRow("no fonts at all") << QStringList{} << u"ＭＳ Ｐゴシック"_s;
    }
    void faceIsTheFirstInstalledOfTheDesignFaceAndItsStandIns()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, face);
        QCOMPARE(ui::ChooseFace(installed), face);
    }

    void designFaceResolvesToAJapaneseGothic()
    {
        // The design face where it is installed, otherwise its metric twin.
        const QStringList faces{QString::fromUtf16(ui::kDesignFace), u"IPAPGothic"_s};
        const QFontInfo info(ui::MakeFont({9}));
        // Needs one of the two faces on the machine; a failure prints the family Qt chose instead.
        QVERIFY2(faces.contains(info.family()), qPrintable(info.family()));
        // 9 points are 9 * 96 / 72 = 12 pixels, at any screen DPI, because MakeFont scales the
        // point size against it.
        QCOMPARE(info.pixelSize(), 12);
        QCOMPARE(QFontInfo(QApplication::font()).family(), info.family());
    }
};

// Creates the application object before the slots run; the font and screen lookups depend on it.
QTEST_MAIN(ConversionsTest)
#include "conversions_test.moc"
