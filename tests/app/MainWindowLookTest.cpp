// What a user sees first: the editor's main window on the demo database at 1280x800,
// grabbed as it is painted. Every toolbar button must show its SVG (not noise, not
// nothing) and no list may need a horizontal scroll bar.
#include "AppTestSupport.h"

#include "CLineupView.h"
#include "CMainFrame.h"
#include "FrameResources.h"
#include "Icons.h"
#include "ListId.h"
#include "PictureCompare.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <climits>

namespace quillon::test {
namespace {

// The icon as the toolbar paints it: the SVG, greyed by the style for a disabled action.
QImage expectedIcon(const QString& svg, int size, bool enabled)
{
    QPixmap pixmap = svgPixmap(svg, size);
    if (!enabled) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The smallest of the largest differences over every place in area where the icon fits:
// the style decides where inside its button the icon goes.
int bestMatch(const QImage& shot, const QRect& area, const QImage& icon)
{
    int best = INT_MAX;
    for (int y = area.top(); y + icon.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + icon.width() <= area.right() + 1; ++x)
            best = std::min(best, largestDifferenceWhereOpaque(shot, QPoint(x, y), icon));
    return best;
}

TEST(MainWindowLook, DemoDatabaseAt1280x800)
{
    clearSettings();
    CLineupApp app(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app.initInstance(QStringLiteral(QUILLON_SOURCE_DIR "/examples/demo.cdb")));
    CMainFrame* frame = app.mainFrame();
    // It starts maximized; the user makes it 1280x800.
    frame->showNormal();
    frame->resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QApplication::processEvents();
    const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(1280, 800));

    QToolBar* bar = frame->toolBar();
    ASSERT_NE(bar, nullptr);
    const int size = bar->iconSize().width();
    int checked = 0;
    for (const ToolbarButton& button : mainToolbar()) {
        if (button.id == 0)
            continue;
        SCOPED_TRACE(button.icon);
        QAction* action = frame->action(button.id);
        ASSERT_NE(action, nullptr);
        QWidget* widget = bar->widgetForAction(action);
        ASSERT_TRUE(widget && widget->isVisible());
        const QImage icon = expectedIcon(QString::fromLatin1(button.icon), size, action->isEnabled());
        ASSERT_GT(opaquePixels(icon), size * size / 10) << "the SVG draws (almost) nothing";
        const QRect area(widget->mapTo(frame, QPoint(0, 0)), widget->size());
        EXPECT_LE(bestMatch(shot, area, icon), 24);
        ++checked;
    }
    EXPECT_GT(checked, 10);

    auto* view = static_cast<CLineupView*>(app.view());
    for (ListId id : kAllLists) {
        SCOPED_TRACE(static_cast<int>(id));
        QTableView* list = view->list(id);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const QHeaderView* header = list->horizontalHeader();
        const int last = header->count() - 1;
        EXPECT_LE(header->sectionPosition(last) + header->sectionSize(last), list->viewport()->width());
    }

    if (::testing::Test::HasFailure()) {
        const QString path = tempDir() + QStringLiteral("/main-window.png");
        shot.save(path);
        ADD_FAILURE() << "the window as grabbed: " << path.toStdString();
    }
}

} // namespace
} // namespace quillon::test
