// The reference-image comparison of the render tool (tools/render/ImageDiff):
// the shade a letter's edge takes from where its glyph lies in the glyph
// texture passes, whatever moves, changes colour or size fails, with the
// differing pixels counted, boxed and marked red.
#include "ImageDiff.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A small page: a light background, a dark line of "text" and a blue box.
QImage page()
{
    // The counts and boxes in compare_data() follow from this geometry: the dark line covers x 4
    // to 23 and y 10 to 11, the blue box x 28 to 35 and y 4 to 11.
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf7, 0xf9, 0xfb));
    QPainter painter(&image);
    painter.fillRect(QRect(4, 10, 20, 2), QColor(0x20, 0x20, 0x20));
    painter.fillRect(QRect(28, 4, 8, 8), QColor(0x2c, 0x5c, 0x8c));
    return image;
}

using Change = std::function<void(QImage &)>;

// Moves the red channel alone, so `by` is the whole difference of the pixel. The clamp can make
// the step smaller near 0 or 255; on the background 247 + 4 gives 251, untouched by it.
void shade(QImage &image, const QPoint &at, int by)
{
    const QColor c = image.pixelColor(at);
    image.setPixelColor(at, QColor(std::clamp(c.red() + by, 0, 255), c.green(), c.blue(), c.alpha()));
}

} // namespace

class ImageDiffTest : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<qsizetype>("pixels");
        QTest::addColumn<QRect>("box");

        QTest::newRow("the same") << Change([](QImage &) {}) << qsizetype(0) << QRect();
        QTest::newRow("as a PNG's plain RGB") << Change([](QImage &i) { i = i.convertToFormat(QImage::Format_RGB32); })
                                                << qsizetype(0) << QRect();
        // A glyph sampled at another place of its texture: its edge a few shades off.
        QTest::newRow("letter edges a shade off") << Change([](QImage &i) {
            // Rows 9 and 12 border the dark line above and below. Expecting no differing pixel
            // needs a tolerance of at least 4.
            for (int x = 4; x < 24; ++x) {
                shade(i, {x, 9}, -4);
                shade(i, {x, 12}, 4);
            }
        }) << qsizetype(0) << QRect();
        QTest::newRow("one channel at the tolerance")
            << Change([](QImage &i) { shade(i, {5, 5}, -imagediff::tolerance); }) << qsizetype(0) << QRect();
        // Together with the row before it this pins the limit: a difference equal to the tolerance
        // passes, one more counts.
        QTest::newRow("one channel past it")
            << Change([](QImage &i) { shade(i, {5, 5}, -imagediff::tolerance - 1); }) << qsizetype(1) << QRect(5, 5, 1, 1);
        QTest::newRow("a line a pixel lower") << Change([](QImage &i) {
            QPainter p(&i);
            // Row 10 turns into background and row 12 into text, 20 pixels each, hence 40. Row 11
            // stays dark but lies between them, so the box is three rows high.
            p.fillRect(QRect(4, 10, 20, 1), QColor(0xf7, 0xf9, 0xfb));
            p.fillRect(QRect(4, 12, 20, 1), QColor(0x20, 0x20, 0x20));
        }) << qsizetype(40) << QRect(4, 10, 20, 3);
        QTest::newRow("a box of another colour") << Change([](QImage &i) {
            // Green alone changes, by 16, over 8 x 8 pixels. The temporary painter ends with the
            // statement, before the image is compared.
            QPainter(&i).fillRect(QRect(28, 4, 8, 8), QColor(0x2c, 0x6c, 0x8c));
        }) << qsizetype(64) << QRect(28, 4, 8, 8);
        QTest::newRow("a pixel seen through") << Change([](QImage &i) {
            i = i.convertToFormat(QImage::Format_ARGB32);
            // The last pixel of the last row: a comparison stopping one short in either direction
            // would miss it.
            i.setPixel(39, 29, qRgba(0, 0, 0, 0));
        }) << qsizetype(1) << QRect(39, 29, 1, 1);
    }

    void compare()
    {
        QFETCH(Change, change);
        QFETCH(qsizetype, pixels);
        QFETCH(QRect, box);
        const QImage reference = page();
        // The copy shares its data until `change` writes to it, so the reference keeps the
        // original page.
        QImage image = reference;
        change(image);

        const imagediff::Result result = imagediff::compare(reference, image);
        QVERIFY2(result.mismatch.isEmpty(), qPrintable(result.mismatch));
        QCOMPARE(result.pixels, pixels);
        QCOMPARE(result.box, box);
        QCOMPARE(result.same(), pixels == 0);
        QCOMPARE(result.marked.isNull(), pixels == 0);
        if (pixels == 0)
            return;
        // The differing pixels red, the rest the image faded towards white.
        QCOMPARE(result.marked.size(), image.size());
        // Only pure red counts as a mark. Anything else must be light, even where the page itself
        // has dark text.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor marked = result.marked.pixelColor(x, y);
                if (marked == QColor(Qt::red))
                    QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else
                    QVERIFY(marked.lightness() >= 190);
            }
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += result.marked.pixelColor(x, y) == QColor(Qt::red);
        // The box may hold unmarked pixels, so the marks are counted too: the lowered line has a
        // box of 60 pixels but only 40 red ones.
        QCOMPARE(red, int(pixels));
    }

    void anotherSizeIsNotCompared()
    {
        const QImage reference = page();
        // The copy lacks the bottom row and is otherwise equal, so size is the sole reason to
        // fail.
        const imagediff::Result result = imagediff::compare(reference, reference.copy(0, 0, 40, 29));
        QVERIFY(!result.same());
        QCOMPARE(result.mismatch, QStringLiteral("the image is 40x29, its reference 40x30"));
    }
};

// A core application is enough because page() only fills rectangles; drawing real text would need
// fonts and with them a QGuiApplication.
QTEST_GUILESS_MAIN(ImageDiffTest)
#include "tst_imageDiff.moc"
