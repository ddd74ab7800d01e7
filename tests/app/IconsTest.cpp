// The pictures the frame shows: every toolbar icon and the window icon, painted at each
// size the build renders, must look like their SVG drawn directly. Pixels taken from a
// buffer that is gone by the time they are painted show as noise here.
#include "AppTestSupport.h"

#include "CMainFrame.h"
#include "FrameResources.h"
#include "Icons.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillon::test {
namespace {

constexpr int kSizes[] = { 16, 32, 48 };

QImage painted(const QIcon& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, size, size));
    return image;
}

// The largest difference of any channel of any pixel; the two images must be equal in size.
int largestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : { qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q) })
                worst = std::max(worst, std::abs(d));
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

void expectLooksLikeSvg(const QIcon& icon, const QString& svg)
{
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage want = svgPixmap(svg, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_GT(opaquePixels(want), size * size / 10) << "the SVG draws (almost) nothing";
        const QImage got = painted(icon, size);
        ASSERT_EQ(got.size(), want.size());
        EXPECT_LE(largestDifference(got, want), 8);
    }
}

TEST(IconsTest, ToolbarAndWindowIconsLookLikeTheirSvg)
{
    TestApp t;
    ASSERT_TRUE(t.app->initInstance({}));
    CMainFrame* frame = t.app->mainFrame();
    int checked = 0;
    for (const ToolbarButton& button : mainToolbar()) {
        if (button.id == 0)
            continue;
        SCOPED_TRACE(button.icon);
        QAction* action = frame->action(button.id);
        ASSERT_NE(action, nullptr);
        expectLooksLikeSvg(action->icon(), QString::fromLatin1(button.icon));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    SCOPED_TRACE("window icon");
    expectLooksLikeSvg(frame->windowIcon(), QStringLiteral(":/icons/quillon.svg"));
}

TEST(IconsTest, PixelsOutliveTheResourceBuffer)
{
    // Each pixmap is made and the resource data dropped before anything else allocates;
    // then memory is churned so a pixmap still pointing at the freed buffer would change.
    const QString svg = QStringLiteral(":/icons/ch-find.svg");
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        const QPixmap pixmap = iconPixmap(svg, size);
        for (int i = 0; i < 64; ++i) {
            QByteArray churn(size * size * 4, char(0x5A + i));
            (void)churn;
        }
        const QImage want = svgPixmap(svg, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_LE(largestDifference(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), want), 8);
    }
}

} // namespace
} // namespace quillon::test
