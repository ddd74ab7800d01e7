// The pictures the frame shows: every toolbar icon and the window icon, painted at each
// size the build renders, must look like their SVG drawn directly. Pixels taken from a
// buffer that is gone by the time they are painted show as noise here.
#include "AppTestSupport.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "FrameResources.h"
#include "Icons.h"
#include "PictureCompare.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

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

// How many pixels of the icon at 32 px are light where the SVG itself draws nothing.
int lightHaloPixels(const QIcon& icon, const QString& svg)
{
    const QImage bare = svgPixmap(svg, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage got = painted(icon, 32);
    int count = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(bare.pixel(x, y)) == 0 && qAlpha(got.pixel(x, y)) > 128 && qGray(got.pixel(x, y)) > 200)
                ++count;
    return count;
}

TEST(IconsTest, ToolbarIconsGetALightOutlineOnADarkToolbar)
{
    TestApp t;
    ASSERT_TRUE(t.app->initInstance({}));
    CMainFrame* frame = t.app->mainFrame();
    const QString svg = QStringLiteral(":/icons/ch-add.svg");
    QAction* add = frame->action(cmd::ChAdd);
    EXPECT_EQ(lightHaloPixels(add->icon(), svg), 0);

    // A dark palette, then a dark style sheet: the shapes get a light ring.
    QPalette dark = frame->palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    frame->setPalette(dark);
    EXPECT_GT(lightHaloPixels(add->icon(), svg), 40);
    frame->setPalette(QPalette());
    EXPECT_EQ(lightHaloPixels(add->icon(), svg), 0);
    frame->setStyleSheet(QStringLiteral("QToolBar { background: #252525; }"));
    EXPECT_GT(lightHaloPixels(add->icon(), svg), 40);
    frame->setStyleSheet(QString());
    expectLooksLikeSvg(add->icon(), svg);
}

} // namespace
} // namespace quillon::test
