// Pictures compared pixel by pixel, for the tests that look at what the frame paints.
#pragma once

#include <QImage>
#include <QPoint>

namespace quillon::test {

// The largest difference of any channel of any pixel; the two images must be equal in size.
int largestDifference(const QImage& a, const QImage& b);

// The largest difference of any channel over the pixels where want is fully opaque, with
// want laid on got at `at` (it must fit): what shows there does not depend on the
// background behind the picture.
int largestDifferenceWhereOpaque(const QImage& got, QPoint at, const QImage& want);

// Pixels that are not fully transparent.
int opaquePixels(const QImage& image);

} // namespace quillon::test
