/*
 * Compares a render with its reference in one pass that counts the differing pixels, grows a box
 * around them and paints a picture of where they lie.
 */
#include "ImageDiff.h"

#include <algorithm>
#include <cstdlib>

namespace imagediff {

namespace {

// The largest gap in a single channel, not a sum: (10, 20, 30) against (13, 20, 24) is 6.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A quarter of the colour's distance from white: the page stays legible
// under the red.
QRgb faded(QRgb c)
{
    // Black becomes 192 in each channel, and white stays 255.
    return qRgb(255 - (255 - qRed(c)) / 4, 255 - (255 - qGreen(c)) / 4, 255 - (255 - qBlue(c)) / 4);
}

} // namespace

Result compare(const QImage &reference, const QImage &image, int tolerance)
{
    Result result;
    // Without equal sizes the loops below would read past the smaller image.
    if (reference.size() != image.size()) {
        result.mismatch = QStringLiteral("the image is %1x%2, its reference %3x%4")
                              .arg(image.width()).arg(image.height()).arg(reference.width()).arg(reference.height());
        return result;
    }
    // One 32-bit layout for both, so that their scan lines can be read as QRgb.
    const QImage a = reference.convertToFormat(QImage::Format_ARGB32);
    const QImage b = image.convertToFormat(QImage::Format_ARGB32);
    QImage marked(b.size(), QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *to = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(marked.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            if (distance(from[x], to[x]) > tolerance) {
                ++result.pixels;
                result.box |= QRect(x, y, 1, 1);
                out[x] = qRgb(255, 0, 0);
            } else {
                out[x] = faded(to[x]);
            }
        }
    }
    // Without a differing pixel `marked` stays a null image.
    if (result.pixels > 0)
        result.marked = marked;
    return result;
}

} // namespace imagediff
