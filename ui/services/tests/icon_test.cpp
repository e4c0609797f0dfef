// SPDX-License-Identifier: MIT
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <array>

#include "ui/services/icon_pixels.h"
#include "ui/services/programicon.h"

using namespace Qt::StringLiterals;

namespace {

QImage IconFile(int size)
{
    return QImage(QStringLiteral(MOKO_ICON_DIR "/icon-%1.png").arg(size));
}

// Fully transparent pixels count as one colour, whatever their colour channels hold.
qsizetype CountColours(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            colours.insert(qAlpha(pixel) == 0 ? 0u : pixel);
        }
    return colours.size();
}

}  // namespace

class IconTest final : public QObject {
    Q_OBJECT

private:
    QIcon icon;

private slots:
    void initTestCase() { icon = ui::ProgramIcon(); }

    // Reading an image file makes Qt load every image format plugin to ask each whether
    // it reads the file; the program's start, which makes the icon, needs none of them.
    // First, before the other tests read the icon files.
    void startLoadsNoImageFormatPlugin()
    {
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.isEmpty());
        QVERIFY2(!mapped.contains("/imageformats/"), "an image format plugin is loaded");
    }

    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void iconShowsTheDrawingOfEachSmallSize_data() { sizes_data(); }
    void iconShowsTheDrawingOfEachSmallSize()
    {
        QFETCH(int, size);
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The small sizes are drawn for their size, so the icon must hand out that
        // drawing itself and not another size scaled to fit.
        const QImage shown =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, IconFile(size).convertToFormat(QImage::Format_ARGB32));
    }

    // The pixels are written from the pictures by tools/embed-icon, and committed: they
    // must be rewritten whenever a picture changes.
    void compiledPixelsAreThoseOfThePictures_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("index");
        QTest::newRow("16") << 16 << 0;
        QTest::newRow("32") << 32 << 1;
        QTest::newRow("64") << 64 << 2;
    }
    void compiledPixelsAreThoseOfThePictures()
    {
        QFETCH(int, size);
        QFETCH(int, index);
        const embedded::Pixels pixels =
            std::array{embedded::kIcon16, embedded::kIcon32, embedded::kIcon64}.at(
                static_cast<std::size_t>(index));
        const QImage compiled(reinterpret_cast<const uchar*>(pixels.argb), pixels.width,
                              pixels.height, QImage::Format_ARGB32);
        const QImage picture = IconFile(size);
        QVERIFY(!picture.isNull());
        QCOMPARE(compiled, picture.convertToFormat(QImage::Format_ARGB32));
    }

    void smallSizesUseAtMostSixteenColours_data() { sizes_data(); }
    void smallSizesUseAtMostSixteenColours()
    {
        QFETCH(int, size);
        const QImage image = IconFile(size);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE_LE(CountColours(image), 16);
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
