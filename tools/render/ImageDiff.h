#pragma once

// How a render differs from its reference image. On a fixed clock Xvfb with
// Mesa draws a page the same at every run, but for the edges of letters: a
// glyph is drawn from a texture that keeps each glyph where it was first
// asked for, an order that follows what the window happened to draw first,
// and sampled at another place of it the glyph's edge comes out up to 5 of
// 255 apart in a channel. A pixel differs only when a channel is more than
// `tolerance` apart: a text, a line or a box moved by a pixel, or a colour
// changed, differs by far more.
#include <QImage>
#include <QRect>
#include <QString>

namespace imagediff {

constexpr int tolerance = 8;

struct Result
{
    QString mismatch;     // why the two cannot be compared pixel by pixel, or empty
    qsizetype pixels = 0; // pixels further apart than the tolerance
    QRect box;            // around them
    QImage marked;        // where they differ: the image faded, those pixels red

    bool same() const { return mismatch.isEmpty() && pixels == 0; }
};

Result compare(const QImage &reference, const QImage &image, int tolerance = imagediff::tolerance);

} // namespace imagediff
