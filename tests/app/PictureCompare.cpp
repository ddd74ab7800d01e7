/*
 * Both comparisons take the widest channel gap of each pixel pair and keep the largest over the
 * picture, so the result runs from 0 to 255.
 */
#include "PictureCompare.h"

#include <algorithm>
#include <cstdlib>

namespace quillon::test {

namespace {

int channelDifference(QRgb p, QRgb q)
{
    int worst = 0;
    for (int d : { qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q) })
        worst = std::max(worst, std::abs(d));
    return worst;
}

} // namespace

int largestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    // The bounds come from a alone, so a smaller b would be read outside its area.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, channelDifference(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

int largestDifferenceWhereOpaque(const QImage& got, QPoint at, const QImage& want)
{
    int worst = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb w = want.pixel(x, y);
            // Forcing got's alpha to 255 leaves only colour to compare: 0x80102030 against
            // 0xFF102030 counts as 0, not 127.
            if (qAlpha(w) == 255)
                worst = std::max(worst, channelDifference(got.pixel(at.x() + x, at.y() + y) | 0xFF000000u, w));
        }
    }
    return worst;
}

int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

} // namespace quillon::test
