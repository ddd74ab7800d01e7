// The Qt form view over the editor core: what the lists show, the layout on resize, the
// selection both ways, drag and drop through the view's own handlers, keys, context menus,
// double clicks, message boxes, the selectors and the find dialog.
#include "CLineupView.h"
#include "CheckDatabaseDialog.h"
#include "ContextMenus.h"
#include "CoreFixture.h"
#include "CoreListModel.h"
#include "FilterBar.h"
#include "FormLayout.h"
#include "ListRows.h"
#include "ListTable.h"
#include "ModalScript.h"
#include "PaneHandle.h"
#include "QtText.h"
#include "SampleDb.h"
#include "SessionView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <tuple>

namespace quillon::test {
namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// Six TV channels "TV0".."TV5" on one satellite, nothing in the favourite lists.
std::vector<std::uint8_t> sixChannels()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").tp(0, 0, 11000);
    for (int c = 0; c < 6; ++c)
        b.channel(0, c, 0, "TV" + std::to_string(c));
    return b.image();
}

class ViewQtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(1000, 600);
        view.show();
        load(smallDb().image());
    }
    void load(const std::vector<std::uint8_t>& image)
    {
        std::memcpy(view.image().data(), image.data(), kImageSize);
        view.loadTables();
    }
    EditorCore& core() { return view.core(); }
    QTableView* table(ListId list) { return view.list(list); }
    // The centre of a row, in view coordinates.
    QPoint rowPoint(ListId list, int row)
    {
        QTableView* t = table(list);
        const QRect r = t->visualRect(t->model()->index(row, 1));
        return t->viewport()->mapTo(&view, r.center());
    }
    // A point of the list below its last row.
    QPoint belowRows(ListId list)
    {
        QTableView* t = table(list);
        return t->viewport()->mapTo(&view, QPoint(10, t->viewport()->height() - 5));
    }
    void select(ListId list, const std::vector<int>& rows)
    {
        QTableView* t = table(list);
        t->selectionModel()->clearSelection();
        for (int r : rows)
            t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!rows.empty())
            t->selectionModel()->setCurrentIndex(t->model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    }
    std::vector<int> viewSelection(ListId list)
    {
        std::vector<int> rows;
        for (const QModelIndex& i : table(list)->selectionModel()->selectedRows())
            rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    std::vector<int> order()
    {
        std::vector<int> out;
        const auto l = core().tables().chList(core().currentList());
        for (int p = 0; p < l.count(); ++p)
            out.push_back(l.entry(p));
        return out;
    }
    int dropLine(ListId list) { return view.model(list)->dropLine(); }

    CLineupView view;
};

TEST_F(ViewQtTest, ListsAskTheCoreForEveryCell)
{
    for (ListId list : kAllLists) {
        SCOPED_TRACE(static_cast<int>(list));
        QTableView* t = table(list);
        QAbstractItemModel* m = t->model();
        const auto columns = listColumns(list);
        ASSERT_EQ(m->columnCount(), static_cast<int>(columns.size()));
        for (int c = 0; c < m->columnCount(); ++c) {
            EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString().toStdU16String(), columns[static_cast<std::size_t>(c)].title);
            EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        }
        EXPECT_EQ(m->rowCount(), core().rowCount(list));
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                EXPECT_EQ(m->index(r, c).data().toString().toStdU16String(), core().cellText(list, r, c));
        EXPECT_TRUE(t->showGrid());
        EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(t->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_TRUE(t->verticalHeader()->isHidden());
    }
    QAbstractItemModel* channels = table(ListId::Channels)->model();
    EXPECT_EQ(channels->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(channels->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(str(channels->index(2, 9).data().toString()), "12000/V/30000");

    // A cell shows the tables as they are, without a refill.
    ChInfo c = core().tables().channel(0, 0);
    encodeName(c.chName(), u"Renamed", 14);
    EXPECT_EQ(str(channels->index(0, 1).data().toString()), "Renamed");
}

TEST_F(ViewQtTest, LayoutIsAppliedOnEveryResize)
{
    // Enough channels for a vertical scroll bar, which narrows the visible width.
    ImageBuilder b = smallDb();
    for (int c = 5; c < 80; ++c)
        b.channel(0, c, 0, "TV" + std::to_string(c));
    load(b.image());
    for (const QSize size : { QSize(400, 300), QSize(439, 300), QSize(1000, 600), QSize(1237, 811), QSize(800, 420) }) {
        SCOPED_TRACE(str(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        view.resize(size);
        // The form's own proportions, each column widened to what its texts need.
        FormLayout f = fitToNeeds(layoutForm(ClientRect { 0, 0, size.width(), size.height() }), view.paneNeeds());
        // The filter bar takes the top of the channel list's place.
        const QRect bar = view.filterBar()->geometry();
        EXPECT_EQ(bar.topLeft(), QPoint(f.channels.x, f.channels.y));
        EXPECT_EQ(bar.width(), f.channels.width);
        f.channels.y += bar.height() + 2;
        f.channels.height -= bar.height() + 2;
        const std::pair<ListId, ControlPlace> lists[] = { { ListId::Satellites, f.satellites },
            { ListId::Transponders, f.transponders }, { ListId::Channels, f.channels }, { ListId::Favourites, f.favourites } };
        // Scroll bars come and go through queued calls; the columns follow them.
        QCoreApplication::processEvents();
        for (const auto& [list, p] : lists) {
            SCOPED_TRACE(static_cast<int>(list));
            auto* t = static_cast<ListTable*>(table(list));
            EXPECT_EQ(t->geometry(), QRect(p.x, p.y, p.width, p.height));
            // The columns fill the visible width in the layout's proportions, or, when their
            // header texts need more, take just those and the list scrolls sideways.
            const std::span<const int> units(p.columnUnits.data(), static_cast<std::size_t>(p.columnCount));
            std::vector<int> minimums;
            for (int i = 0; i < p.columnCount; ++i)
                minimums.push_back(t->minimumColumnWidth(i));
            const std::vector<int> want = fitColumnWidths(units, minimums, t->viewport()->width());
            int sum = 0;
            for (int i = 0; i < p.columnCount; ++i) {
                EXPECT_EQ(t->columnWidth(i), want[static_cast<std::size_t>(i)]) << "column " << i;
                EXPECT_GE(t->columnWidth(i), minimums[static_cast<std::size_t>(i)]) << "column " << i;
                sum += t->columnWidth(i);
            }
            EXPECT_EQ(t->horizontalScrollBar()->isVisible(), sum > t->viewport()->width());
        }
        EXPECT_EQ(view.channelSelector()->geometry().topLeft(), QPoint(f.channelSelector.x, f.channelSelector.y));
        EXPECT_EQ(view.channelSelector()->width(), f.channelSelector.width);
        EXPECT_EQ(view.favChooser()->geometry().topLeft(), QPoint(f.favChooser.x, f.favChooser.y));
        // The favourite count takes the right end of the chooser's place, short of its edge.
        EXPECT_EQ(view.favCountLabel()->x(), view.favChooser()->geometry().right() + 1);
        EXPECT_LT(view.favCountLabel()->geometry().right() + 1, f.favChooser.x + f.favChooser.width);
    }
    // 400 x 300 is too narrow for all: the satellite column keeps what it needs, the channel
    // list its minimum, and the favourites give way; 439 wide: a gap of 13 after the first.
    view.resize(400, 300);
    const PaneNeeds needs = view.paneNeeds();
    EXPECT_EQ(table(ListId::Satellites)->geometry(), QRect(0, 10, needs.satellites, 145));
    EXPECT_EQ(table(ListId::Transponders)->geometry(), QRect(0, 155, needs.satellites, 135));
    const int bar = view.filterBar()->height() + 2; // the filter bar over the channel list
    EXPECT_EQ(table(ListId::Channels)->geometry(), QRect(needs.satellites, 34 + bar, kMinChannelWidth, 256 - bar));
    const int favX = needs.satellites + kMinChannelWidth;
    EXPECT_EQ(table(ListId::Favourites)->geometry(), QRect(favX, 34, 400 - favX, 256));
    EXPECT_LT(400 - favX, needs.favourites);
    view.resize(439, 300);
    EXPECT_EQ(table(ListId::Channels)->x(), 13 + view.paneNeeds().satellites + 13);
}

TEST_F(ViewQtTest, SplittersResizeThePanesAndTheSizesAreRemembered)
{
    view.resize(1000, 600);
    view.restoreLayout(); // nothing kept yet: the form's own layout
    const FormLayout plain = layoutForm(ClientRect { 0, 0, 1000, 600 });
    EXPECT_EQ(table(ListId::Satellites)->width(), plain.satellites.width);

    // The handle between the satellite column and the channel list, dragged 80 pixels left.
    PaneHandle* handle = view.splitter(CLineupView::Splitter::SatelliteColumn);
    const QPoint middle(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle - QPoint(80, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle);
    EXPECT_EQ(table(ListId::Satellites)->width(), plain.satellites.width - 80);
    EXPECT_EQ(table(ListId::Transponders)->width(), plain.satellites.width - 80);
    EXPECT_EQ(table(ListId::Channels)->width(), plain.channels.width + 80);
    EXPECT_EQ(table(ListId::Favourites)->geometry(),
        QRect(plain.favourites.x, plain.favourites.y, plain.favourites.width, plain.favourites.height));
    // The user's size stays on resize; the channel list takes what the window gives.
    view.resize(1200, 600);
    EXPECT_EQ(table(ListId::Satellites)->width(), plain.satellites.width - 80);

    // A column edge the user drags keeps its width on resize.
    auto* channels = static_cast<ListTable*>(table(ListId::Channels));
    QHeaderView* header = channels->horizontalHeader();
    const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    const int nameWidth = channels->columnWidth(1);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
    QTest::mouseMove(header->viewport(), QPoint(edge + 30, 5));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 30, 5));
    EXPECT_EQ(channels->columnWidth(1), nameWidth + 30);
    view.resize(900, 600);
    EXPECT_EQ(channels->columnWidth(1), nameWidth + 30);

    // A new view puts back what the last one left.
    CLineupView again;
    again.resize(900, 600);
    again.restoreLayout();
    EXPECT_EQ(again.paneSizes(), view.paneSizes());
    EXPECT_EQ(static_cast<ListTable*>(again.list(ListId::Channels))->userColumnWidths(), channels->userColumnWidths());

    // A double click on the handle gives the column its own width back.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, middle);
    view.resize(1000, 600);
    EXPECT_EQ(table(ListId::Satellites)->width(), plain.satellites.width);
}

TEST_F(ViewQtTest, SelectionFollowsTheUserAndTheCommands)
{
    // A click on a satellite selects it in the core; the transponder list follows.
    QTableView* sats = table(ListId::Satellites);
    QTest::mouseClick(sats->viewport(), Qt::LeftButton, {}, sats->visualRect(sats->model()->index(1, 0)).center());
    EXPECT_EQ(core().selection(ListId::Satellites).rows, std::vector<int>({ 1 }));
    EXPECT_EQ(core().selection(ListId::Satellites).focus, 1);
    EXPECT_EQ(table(ListId::Transponders)->model()->rowCount(), 2);
    EXPECT_EQ(str(table(ListId::Transponders)->model()->index(0, 0).data().toString()), "12000");
    // A control-click adds the other one: two satellites show no transponders.
    QTest::mouseClick(
        sats->viewport(), Qt::LeftButton, Qt::ControlModifier, sats->visualRect(sats->model()->index(0, 0)).center());
    EXPECT_EQ(core().selection(ListId::Satellites).rows, std::vector<int>({ 0, 1 }));
    EXPECT_EQ(table(ListId::Transponders)->model()->rowCount(), 0);

    // A command's selection shows in the list, focus included.
    core().navigation().GoToChannel(4);
    EXPECT_EQ(viewSelection(ListId::Channels), std::vector<int>({ 3 }));
    EXPECT_EQ(table(ListId::Channels)->currentIndex().row(), 3);
}

TEST_F(ViewQtTest, CommandsScrollTheirRowIntoViewAndKeepTheScrollPosition)
{
    load(sample::image(sample::Kind::Full));
    QTableView* channels = table(ListId::Channels);
    ASSERT_EQ(channels->model()->rowCount(), 5600);
    core().navigation().GoToChannel(5000);
    const QRect row = channels->visualRect(channels->model()->index(4999, 0));
    EXPECT_TRUE(channels->viewport()->rect().contains(row)) << row.y();
    EXPECT_GT(channels->verticalScrollBar()->value(), 0);

    // Deleting a row far above refills the list, and the view stays where it was: neither
    // the refill nor the focus the command sets moves it.
    int modified = 0;
    view.setModifiedHandler([&](bool) { ++modified; });
    select(ListId::Channels, { 10 });
    channels->verticalScrollBar()->setValue(3000);
    const int scrolled = channels->verticalScrollBar()->value();
    core().channels().DeleteChannel();
    EXPECT_EQ(channels->model()->rowCount(), 5599);
    EXPECT_EQ(channels->verticalScrollBar()->value(), scrolled);
    EXPECT_GE(modified, 1);
}

TEST_F(ViewQtTest, DragPictureShowsTenRowsAndCountsTheRest)
{
    load(sample::image(sample::Kind::Full));
    QTableView* channels = table(ListId::Channels);
    const int rowHeight = channels->verticalHeader()->defaultSectionSize();
    struct Case {
        int selected;
        const char* moreLine; // nullptr: every row shown
    };
    for (const Case k :
        { Case { 1, nullptr }, Case { 10, nullptr }, Case { 11, "... and 1 more" }, Case { 5600, "... and 5590 more" } }) {
        SCOPED_TRACE(k.selected);
        std::vector<int> rows(static_cast<std::size_t>(k.selected));
        std::iota(rows.begin(), rows.end(), 0);
        select(ListId::Channels, rows);
        const QImage image = view.buildDragImage(ListId::Channels).toImage();
        const int shown = std::min(k.selected, 10);
        ASSERT_EQ(image.height(), (shown + (k.moreLine ? 1 : 0)) * rowHeight);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(255, 255, 20));
        if (!k.moreLine)
            continue;
        // The last line holds the count, drawn as the rows are.
        QImage expected(image.width(), rowHeight, image.format());
        expected.fill(QColor(255, 255, 20));
        QPainter painter(&expected);
        QFont font = channels->font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, image.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, k.moreLine);
        painter.end();
        EXPECT_EQ(image.copy(0, shown * rowHeight, image.width(), rowHeight), expected);
    }
    // The picture hangs below and right of the cursor, clear of the row under it.
    const QPoint hotSpot = view.dragHotSpot(ListId::Channels);
    EXPECT_LT(hotSpot.x(), 0);
    EXPECT_LE(hotSpot.y(), -rowHeight);
}

TEST_F(ViewQtTest, DragAndDropThroughTheViewsHandlers)
{
    load(sixChannels());
    select(ListId::Channels, { 0 });
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    EXPECT_TRUE(core().drag().dragging());
    // The drag image: the row on yellow, at least as wide as the list.
    const QImage image = view.dragImage().toImage();
    EXPECT_EQ(image.height(), table(ListId::Channels)->verticalHeader()->defaultSectionSize());
    EXPECT_GE(image.width(), table(ListId::Channels)->viewport()->width());
    EXPECT_EQ(image.pixelColor(image.width() - 1, 0), QColor(255, 255, 20));

    // The drop line follows the cursor: where the row would land (row 0 dropped on row 2
    // lands before it), none below the last channel or over a selector, the end of the
    // favourite list below its rows. No row is painted for it.
    view.dragMoveTo(rowPoint(ListId::Channels, 2));
    EXPECT_EQ(dropLine(ListId::Channels), 2);
    EXPECT_FALSE(table(ListId::Channels)->model()->index(2, 3).data(Qt::BackgroundRole).isValid());
    view.dragMoveTo(belowRows(ListId::Channels));
    EXPECT_EQ(dropLine(ListId::Channels), CoreListModel::kNoDropLine);
    view.dragMoveTo(view.channelSelector()->geometry().center());
    EXPECT_EQ(dropLine(ListId::Channels), CoreListModel::kNoDropLine);
    view.dragMoveTo(belowRows(ListId::Favourites));
    EXPECT_EQ(dropLine(ListId::Favourites), 0);

    // Dropped on row 4: the channel lands before it.
    view.dropAt(rowPoint(ListId::Channels, 4));
    EXPECT_FALSE(core().drag().dragging());
    EXPECT_TRUE(view.dragImage().isNull());
    EXPECT_EQ(order(), std::vector<int>({ 1, 2, 3, 0, 4, 5 }));
    EXPECT_EQ(str(table(ListId::Channels)->model()->index(3, 1).data().toString()), "TV0");
    EXPECT_EQ(viewSelection(ListId::Channels), std::vector<int>({ 3 }));
    for (ListId list : kAllLists)
        EXPECT_EQ(dropLine(list), CoreListModel::kNoDropLine);

    // Two rows onto row 4 land together; a drop outside the lists changes nothing.
    load(sixChannels());
    select(ListId::Channels, { 0, 1 });
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    EXPECT_EQ(view.dragImage().height(), 2 * table(ListId::Channels)->verticalHeader()->defaultSectionSize());
    view.dropAt(rowPoint(ListId::Channels, 4));
    EXPECT_EQ(order(), std::vector<int>({ 2, 3, 0, 1, 4, 5 }));
    EXPECT_EQ(viewSelection(ListId::Channels), std::vector<int>({ 2, 3 }));
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    view.dropAt(view.favChooser()->geometry().center());
    EXPECT_EQ(order(), std::vector<int>({ 2, 3, 0, 1, 4, 5 }));

    // Channels dropped below the favourites append to the current favourite list.
    select(ListId::Channels, { 0, 5 });
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    view.dropAt(belowRows(ListId::Favourites));
    EXPECT_EQ(table(ListId::Favourites)->model()->rowCount(), 2);
    EXPECT_EQ(str(table(ListId::Favourites)->model()->index(1, 1).data().toString()), "TV5");

    // The transponder list starts no drag.
    EXPECT_FALSE(view.beginListDrag(ListId::Transponders));
}

TEST_F(ViewQtTest, DragEventsOnAListReachTheCore)
{
    // The platform's drag events, as QDrag delivers them to a list's viewport. (The drop
    // event itself only reaches the target of a real drag; dropAt stands in for it.)
    load(sixChannels());
    select(ListId::Channels, { 4 });
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    QTableView* channels = table(ListId::Channels);
    QMimeData mime;
    mime.setData(kListRowsMime, {});
    const QPoint row1 = channels->visualRect(channels->model()->index(1, 2)).center();
    QDragEnterEvent enter(row1, Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(channels->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(dropLine(ListId::Channels), 1);
    const QPoint row3 = channels->visualRect(channels->model()->index(3, 2)).center();
    QDragMoveEvent move(row3, Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(channels->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(dropLine(ListId::Channels), 3);
    QDragLeaveEvent leave;
    QApplication::sendEvent(channels->viewport(), &leave);
    EXPECT_EQ(dropLine(ListId::Channels), CoreListModel::kNoDropLine);

    // Other data is refused.
    QMimeData other;
    other.setText("x");
    QDragMoveEvent foreign(row1, Qt::MoveAction, &other, Qt::LeftButton, {});
    QApplication::sendEvent(channels->viewport(), &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    EXPECT_EQ(dropLine(ListId::Channels), CoreListModel::kNoDropLine);

    view.dropAt(channels->viewport()->mapTo(&view, row1));
    EXPECT_EQ(order(), std::vector<int>({ 0, 4, 1, 2, 3, 5 }));
}

TEST_F(ViewQtTest, ADragHeldAtAListsEdgeScrollsItFasterNearerTheEdge)
{
    load(sample::image(sample::Kind::Full));
    auto* channels = static_cast<ListTable*>(table(ListId::Channels));
    const int height = channels->viewport()->height();
    // No scroll in the middle; down at the bottom edge, up at the top, faster at the edge.
    EXPECT_EQ(channels->dragScrollStep(QPoint(10, height / 2)), 0);
    EXPECT_GT(channels->dragScrollStep(QPoint(10, height - 1)), channels->dragScrollStep(QPoint(10, height - 20)));
    EXPECT_GT(channels->dragScrollStep(QPoint(10, height - 20)), 0);
    EXPECT_LT(channels->dragScrollStep(QPoint(10, 0)), 0);

    // A channel dragged to the bottom edge, the pointer held still there: the list scrolls
    // on, the drop line follows, and the drop lands far below the rows first on screen.
    select(ListId::Channels, { 0 });
    const int moved = order().front();
    ASSERT_TRUE(view.beginListDrag(ListId::Channels));
    QMimeData mime;
    mime.setData(kListRowsMime, {});
    const QPoint edge(10, height - 2);
    QDragEnterEvent enter(edge, Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(channels->viewport(), &enter);
    const int firstLine = dropLine(ListId::Channels);
    ASSERT_GT(firstLine, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dropLine(ListId::Channels) > firstLine + 300; }, 3000));
    const int target = channels->indexAt(edge).row();
    EXPECT_EQ(dropLine(ListId::Channels), target);
    view.dropAt(channels->viewport()->mapTo(&view, edge));
    EXPECT_EQ(order().at(static_cast<std::size_t>(target - 1)), moved);

    // Without a drag the timer stops by itself.
    EXPECT_FALSE(core().drag().dragging());
    const int after = channels->verticalScrollBar()->value();
    QTest::qWait(3 * ListTable::kDragScrollInterval);
    EXPECT_EQ(channels->verticalScrollBar()->value(), after);
}

TEST_F(ViewQtTest, AltHomeAndAltEndMoveTheSelectedChannels)
{
    load(sixChannels());
    view.window()->activateWindow();
    QTableView* channels = table(ListId::Channels);
    channels->setFocus();
    select(ListId::Channels, { 3 });
    QTest::keyClick(channels, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(order(), std::vector<int>({ 3, 0, 1, 2, 4, 5 }));
    select(ListId::Channels, { 1 });
    QTest::keyClick(channels, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(order(), std::vector<int>({ 3, 1, 2, 4, 5, 0 }));
    // Plain Home only moves the focus.
    QTest::keyClick(channels, Qt::Key_Home);
    EXPECT_EQ(order(), std::vector<int>({ 3, 1, 2, 4, 5, 0 }));
}

// The darkest grey of a row's pixels in the list's viewport: the text colour.
int darkest(QTableView* t, int row)
{
    const QImage shot = t->viewport()->grab().toImage();
    const QRect r = t->visualRect(t->model()->index(row, 1)).intersected(shot.rect());
    int out = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out = std::min(out, qGray(shot.pixel(x, y)));
    return out;
}

// The brightest grey of a row's name cell in the list's viewport: on a dark base, the text.
int brightest(QTableView* t, int row)
{
    const QImage shot = t->viewport()->grab().toImage();
    const QRect r = t->visualRect(t->model()->index(row, 1)).intersected(shot.rect());
    int out = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out = std::max(out, qGray(shot.pixel(x, y)));
    return out;
}

TEST_F(ViewQtTest, CutRowsTakeThePalettesDisabledTextColourOnADarkPalette)
{
    load(sixChannels());
    QTableView* channels = table(ListId::Channels);
    QPalette dark = channels->palette();
    for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive })
        dark.setColor(g, QPalette::Text, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
    for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        dark.setColor(g, QPalette::Base, QColor(20, 20, 20));
    channels->setPalette(dark);
    select(ListId::Channels, { 4 });
    core().clipboard().Cut(ListId::Channels);
    select(ListId::Channels, {});
    EXPECT_GT(brightest(channels, 3), 200);
    EXPECT_EQ(brightest(channels, 4), 110);
    core().clipboard().clearCutMark();
    EXPECT_GT(brightest(channels, 4), 200);
}

TEST_F(ViewQtTest, CutPasteAndAltArrowsReachTheCoreAndCutRowsAreDimmed)
{
    load(sixChannels());
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTableView* channels = table(ListId::Channels);
    channels->setFocus();
    select(ListId::Channels, { 4 });
    QTest::keyClick(channels, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(core().clipboard().isCut(ListId::Channels, 4));
    select(ListId::Channels, { 1 });
    // The cut row's text is lighter than its neighbour's, and plain again after Escape.
    const int plain = darkest(channels, 3);
    EXPECT_GT(darkest(channels, 4), plain + 40);
    QTest::keyClick(channels, Qt::Key_Escape);
    EXPECT_FALSE(core().clipboard().cutList());
    EXPECT_EQ(darkest(channels, 4), plain);

    select(ListId::Channels, { 4 });
    QTest::keyClick(channels, Qt::Key_X, Qt::ControlModifier);
    select(ListId::Channels, { 1 });
    QTest::keyClick(channels, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(order(), std::vector<int>({ 0, 4, 1, 2, 3, 5 }));
    EXPECT_TRUE(channels->selectionModel()->isRowSelected(1, {}));
    // Alt+Down three times: three rows further, one undo step, the table's selection along.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(channels, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(order(), std::vector<int>({ 0, 1, 2, 3, 4, 5 }));
    EXPECT_TRUE(channels->selectionModel()->isRowSelected(4, {}));
    EXPECT_EQ(channels->currentIndex().row(), 4);
    EXPECT_EQ(core().undo().history().stepCount(), 2u);
    QTest::keyClick(channels, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(order(), std::vector<int>({ 0, 1, 2, 4, 3, 5 }));
    // The transponder list has no moves: the keys change nothing there.
    QTableView* tps = table(ListId::Transponders);
    select(ListId::Satellites, { 0 });
    select(ListId::Transponders, { 0 });
    tps->setFocus();
    const auto before = snapshot(core().tables());
    QTest::keyClick(tps, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(snapshot(core().tables()), before);
}

TEST_F(ViewQtTest, DeleteKeyActsOnTheFocusedListOnly)
{
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const int channels = table(ListId::Channels)->model()->rowCount();
    ASSERT_EQ(table(ListId::Favourites)->model()->rowCount(), 3);
    select(ListId::Favourites, { 0 });
    select(ListId::Channels, { 0 });

    // A selector with the focus: nothing. Ctrl+C, Ctrl+X, Ctrl+V change no list.
    view.channelSelector()->setFocus();
    QTest::keyClick(view.channelSelector(), Qt::Key_Delete);
    for (Qt::Key key : { Qt::Key_C, Qt::Key_X, Qt::Key_V })
        QTest::keyClick(table(ListId::Channels), key, Qt::ControlModifier);
    EXPECT_EQ(table(ListId::Favourites)->model()->rowCount(), 3);
    EXPECT_EQ(table(ListId::Channels)->model()->rowCount(), channels);

    // The favourites list: its entry goes, the channel stays.
    table(ListId::Favourites)->setFocus();
    QTest::keyClick(table(ListId::Favourites), Qt::Key_Delete);
    EXPECT_EQ(table(ListId::Favourites)->model()->rowCount(), 2);
    EXPECT_EQ(table(ListId::Channels)->model()->rowCount(), channels);

    table(ListId::Channels)->setFocus();
    QTest::keyClick(table(ListId::Channels), Qt::Key_Delete);
    EXPECT_EQ(table(ListId::Channels)->model()->rowCount(), channels - 1);
}

TEST_F(ViewQtTest, CtrlCCopiesTheFocusedListsSelectedRows)
{
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's text"));
    QTableView* channels = table(ListId::Channels);
    channels->setFocus();
    select(ListId::Channels, { 3, 1 });
    // The current cell is in the name column, whose text alone the list would copy.
    channels->selectionModel()->setCurrentIndex(channels->model()->index(1, 1), QItemSelectionModel::NoUpdate);
    // Paste with nothing cut leaves the clipboard and the list alone.
    QTest::keyClick(channels, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "the user's text");
    QTest::keyClick(channels, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), toQString(core().clipboard().copyText(ListId::Channels)));
    const QStringList lines = clipboard->text().split('\n');
    ASSERT_EQ(lines.size(), 3); // two rows, each ending in a line feed
    EXPECT_EQ(lines[0].split('\t').size(), 10);
    EXPECT_TRUE(lines[0].startsWith("2\t"));
    EXPECT_TRUE(lines[1].startsWith("4\t"));

    // A selector with the focus: the clipboard stays.
    clipboard->setText(QStringLiteral("kept"));
    view.favChooser()->setFocus();
    QTest::keyClick(view.favChooser(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "kept");
}

TEST_F(ViewQtTest, ContextMenusRunTheirCommands)
{
    auto texts = [](const QMenu& menu) {
        QStringList out;
        for (QAction* a : menu.actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(texts(*view.contextMenu(ListId::Satellites)),
        QStringList({ "Add", "Edit", "Delete", "-", "Delete Channels on This Satellite" }));
    EXPECT_EQ(texts(*view.contextMenu(ListId::Transponders)),
        QStringList({ "Add", "Edit", "Delete", "-", "Delete Channels on This Transponder" }));
    const char kids[] = "Kids & Teens";
    std::memcpy(core().tables().fav().favName(2), kids, sizeof kids);
    const auto channelMenu = view.contextMenu(ListId::Channels);
    const QStringList channelItems = texts(*channelMenu);
    EXPECT_TRUE(channelItems.contains("Search Channel Name"));
    EXPECT_TRUE(channelItems.contains("Add to Fav List"));

    // "Add to Fav List" > "FAV 2" with channel row 0 selected.
    select(ListId::Channels, { 0 });
    QMenu* addTo = channelMenu->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* a : channelMenu->actions())
        if (a->menu())
            addTo = a->menu();
    ASSERT_NE(addTo, nullptr);
    // The items carry the lists' names (an "&" in a name shows as itself); unnamed lists
    // keep the plain "FAV n".
    ASSERT_EQ(addTo->actions().size(), 16);
    EXPECT_EQ(addTo->actions().at(0)->text(), "FAV 1 : News");
    EXPECT_EQ(addTo->actions().at(1)->text(), "FAV 2");
    EXPECT_EQ(addTo->actions().at(2)->text(), "FAV 3 : Kids && Teens");
    addTo->actions().at(1)->trigger();

    // "View Other Fav List" > "FAV 2" shows it, and the chooser follows.
    const auto favMenu = view.contextMenu(ListId::Favourites);
    QMenu* viewOther = nullptr;
    for (QAction* a : favMenu->actions())
        if (a->menu())
            viewOther = a->menu();
    ASSERT_NE(viewOther, nullptr);
    EXPECT_EQ(viewOther->actions().at(2)->text(), "FAV 3 : Kids && Teens");
    viewOther->actions().at(1)->trigger();
    EXPECT_EQ(view.favChooser()->currentIndex(), 1);
    ASSERT_EQ(table(ListId::Favourites)->model()->rowCount(), 1);
    EXPECT_EQ(str(table(ListId::Favourites)->model()->index(0, 1).data().toString()), "TV0");
}

TEST_F(ViewQtTest, DoubleClicksEnterAndF2OpenTheEditDialogs)
{
    struct Case {
        ListId list;
        QStringList seen;
    };
    ModalScript script;
    script.cancel().cancel().cancel();
    select(ListId::Satellites, { 0 });
    select(ListId::Transponders, { 0 });
    select(ListId::Channels, { 0 });
    const Case cases[] = { { ListId::Satellites, { "Satellite Edit" } }, { ListId::Transponders, { "TP Edit - Astra" } },
        { ListId::Channels, { "Edit Channel" } }, { ListId::Favourites, {} } };
    for (const Case& c : cases) {
        script.seen.clear();
        QTableView* t = table(c.list);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
        EXPECT_EQ(script.seen, c.seen) << static_cast<int>(c.list);
    }
    EXPECT_TRUE(script.unexpected.isEmpty());

    // Enter and F2 in a list do what a double click does.
    view.window()->activateWindow();
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2 }) {
        for (const Case& c : cases) {
            if (!c.seen.isEmpty())
                script.cancel();
            script.seen.clear();
            table(c.list)->setFocus();
            QTest::keyClick(table(c.list), key);
            EXPECT_EQ(script.seen, c.seen) << static_cast<int>(c.list) << " key " << key;
        }
    }
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(ViewQtTest, MessageBoxesCarryTheCoresCaptionAndIcon)
{
    ModalScript script;
    QMessageBox::Icon icon = QMessageBox::Warning;
    script.then([&](QWidget* w) {
        icon = qobject_cast<QMessageBox*>(w)->icon();
        ModalScript::accept(w);
    });
    core().channels().EditChannel();
    EXPECT_EQ(script.seen, QStringList({ "ERROR | Select Channel!" }));
    EXPECT_EQ(icon, QMessageBox::NoIcon);

    // A short text ("Not Found") still leaves the title bar room for the caption beside
    // the window's icon and buttons.
    int width = 0;
    script.then([&](QWidget* w) {
        width = w->width();
        ModalScript::accept(w);
    });
    core().navigation().FindNextChannel(u"no such channel");
    EXPECT_EQ(script.seen.last(), "Quillon | Not Found");
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    EXPECT_GE(width, fm.horizontalAdvance("Quillon") + 6 * fm.height());
}

TEST_F(ViewQtTest, SelectorsDriveTheChannelAndFavouriteLists)
{
    QComboBox* chooser = view.favChooser();
    ASSERT_EQ(chooser->count(), 16);
    EXPECT_EQ(chooser->itemText(0), "FAV 1 : News");
    EXPECT_EQ(chooser->itemData(0).toString(), "FAV 1 : News\n");
    EXPECT_EQ(chooser->currentIndex(), 0);
    emit chooser->activated(3);
    EXPECT_EQ(core().favChoice(), 3);
    EXPECT_EQ(table(ListId::Favourites)->model()->rowCount(), 1);

    QComboBox* selector = view.channelSelector();
    EXPECT_EQ(selector->itemText(0), "TV Channel List");
    EXPECT_EQ(selector->itemText(1), "Radio Channel List");
    emit selector->activated(1);
    EXPECT_EQ(core().currentList(), 1);
    EXPECT_EQ(table(ListId::Channels)->model()->rowCount(), 2);
    EXPECT_EQ(str(table(ListId::Channels)->model()->index(1, 1).data().toString()), "R1");
    EXPECT_EQ(table(ListId::Favourites)->model()->rowCount(), 1); // not affected

    // A load keeps the TV/radio choice and puts the chooser back on its first item.
    load(smallDb().image());
    EXPECT_EQ(selector->currentIndex(), 1);
    EXPECT_EQ(chooser->currentIndex(), 0);
}

TEST_F(ViewQtTest, OneFindDialogSearchesTheChannelList)
{
    core().runCommand(cmd::ChMenuFind);
    core().runCommand(cmd::ChMenuFind);
    EXPECT_EQ(view.findChildren<dialogs::CFineChDlg*>().size(), 1);
    dialogs::CFineChDlg* dlg = view.findDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    dlg->findChild<QLineEdit*>("1020")->setText("tv3");
    ModalScript::clickButton(dlg, "3");
    EXPECT_EQ(viewSelection(ListId::Channels), std::vector<int>({ 3 }));
    // The keys go to the channel list now: Delete and the arrows act there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &view; }));
    EXPECT_EQ(QApplication::focusWidget(), table(ListId::Channels));

    // A dialog lying over the row a search finds moves off it.
    QTableView* channels = table(ListId::Channels);
    const QRect row1 = channels->visualRect(channels->model()->index(1, 1));
    const QPoint rowOnScreen = channels->viewport()->mapToGlobal(row1.center());
    dlg->move(rowOnScreen - QPoint(dlg->width() / 2, dlg->height() / 2));
    dlg->findChild<QLineEdit*>("1020")->setText("tv1");
    ModalScript::clickButton(dlg, "3");
    EXPECT_EQ(viewSelection(ListId::Channels), std::vector<int>({ 1 }));
    const QRect rowRect(
        channels->viewport()->mapToGlobal(QPoint(0, row1.top())), QSize(channels->viewport()->width(), row1.height()));
    EXPECT_FALSE(dlg->frameGeometry().intersects(rowRect));

    // Closed, it is gone; the next find makes a fresh one with an empty text.
    ModalScript::clickButton(dlg, "2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.findDialog(), nullptr);
    EXPECT_FALSE(core().navigation().findDialogOpen());
    core().runCommand(cmd::ChMenuFind);
    ASSERT_NE(view.findDialog(), nullptr);
    EXPECT_TRUE(view.findDialog()->searchText().empty());
}

// Find in the editor folds case for every script, with the full foldings a user expects.
TEST_F(ViewQtTest, FindFoldsCaseForEveryScript)
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").tp(0, 0, 11000);
    const char* names[] = { "TVP Łódź", "İSTANBUL 1", "Straße TV", "ΣΚΑΪ", "Ǆ Kanal", "ﬁlm" };
    for (int c = 0; c < 6; ++c)
        b.channel(0, c, 0, names[c]);
    load(b.image());
    const struct {
        std::u16string_view text;
        int row;
    } cases[] = {
        { u"łódź", 0 },
        { u"istanbul", 1 },
        { u"strasse", 2 },
        { u"STRASSE", 2 },
        { u"σκαϊ", 3 },
        { u"ǆ kanal", 4 },
        { u"FILM", 5 },
    };
    for (const auto& k : cases) {
        core().setSelection(ListId::Channels, {}, -1);
        core().navigation().FindNextChannel(k.text);
        EXPECT_EQ(core().selection(ListId::Channels).rows, std::vector<int>({ k.row })) << toUtf8(std::u16string(k.text));
    }
}

} // namespace
} // namespace quillon::test

namespace quillon::test {
namespace {

// smallDb gives every channel service id 7, and its image has no satellite-table marker.
// Named alike, the two channels of each transponder are one channel twice; the second (TV1,
// TV3, R1) is in more favourite lists, so the first (TV0, TV2, R0) is the duplicate.
TEST_F(ViewQtTest, CheckDialogGroupsFindingsSelectsRowsAndFixesTickedKinds)
{
    ImageBuilder b = smallDb();
    for (const auto& [list, slot, name] : { std::tuple(0, 1, u"TV0"), std::tuple(0, 3, u"TV2"), std::tuple(1, 1, u"R0") }) {
        std::memset(b.chAt(list, slot).chName(), 0, ChInfo::kChNameSize);
        encodeName(b.chAt(list, slot).chName(), name, 2 * std::char_traits<char16_t>::length(name));
    }
    load(b.image());
    CheckDatabaseDialog dialog(view.session(), &view);
    QTreeWidget* tree = dialog.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* duplicates = tree->topLevelItem(0);
    EXPECT_EQ(str(duplicates->text(0)), "Duplicate channels (3, can be fixed)");
    ASSERT_EQ(duplicates->childCount(), 3);
    EXPECT_EQ(str(tree->topLevelItem(1)->text(0)), "Stored satellite CRC (1, can be fixed)");

    // Double-clicking a finding selects its row, in the radio list when it lies there.
    emit tree->itemDoubleClicked(duplicates->child(1), 0);
    EXPECT_EQ(core().selection(ListId::Channels).rows, std::vector<int> { 2 });
    EXPECT_TRUE(table(ListId::Channels)->selectionModel()->isRowSelected(2, {}));
    emit tree->itemDoubleClicked(duplicates->child(2), 0);
    EXPECT_EQ(core().currentList(), 1);
    EXPECT_EQ(view.channelSelector()->currentIndex(), 1);
    EXPECT_TRUE(table(ListId::Channels)->selectionModel()->isRowSelected(0, {}));

    // Only the ticked kinds are fixed, as one undo step.
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(dialog.tickedKinds(), std::vector<CheckKind> { CheckKind::DuplicateChannel });
    dialog.fixTicked();
    EXPECT_EQ(core().tables().chList(0).count(), 3);
    EXPECT_EQ(table(ListId::Channels)->model()->rowCount(), 1);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(str(tree->topLevelItem(0)->text(0)), "Stored satellite CRC (1, can be fixed)");
    EXPECT_TRUE(core().undo().canUndo());
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(dialog.fixButton()->isEnabled());
}

// After a fix the dialog lists every change, thousands on the wrecked sample, as the fix
// reported them, and saves that list as text.
TEST_F(ViewQtTest, CheckDialogListsEveryChangeOfAFixAndSavesThemAsText)
{
    const std::vector<std::uint8_t> wrecked = sample::image(sample::Kind::Wrecked);
    load(wrecked);
    CheckDatabaseDialog dialog(view.session(), &view);
    EXPECT_FALSE(dialog.saveChangesButton()->isVisibleTo(&dialog));
    const std::vector<CheckKind> kinds = dialog.tickedKinds();
    ASSERT_FALSE(kinds.empty());
    // The same fix on a copy of the database says what the dialog must list.
    CoreUnderTest copy(wrecked);
    QStringList expected;
    for (const UiText& change : SessionView(copy.core).FixDatabase(kinds))
        expected << trText(change);
    ASSERT_GT(expected.size(), 8);
    dialog.fixTicked();
    const QStringList shown = dialog.changes()->toPlainText().split('\n');
    EXPECT_EQ(shown.front(), QStringLiteral("%1 changes made.").arg(expected.size()));
    EXPECT_EQ(shown.mid(1), expected);
    ASSERT_TRUE(dialog.saveChangesButton()->isVisibleTo(&dialog));

    const QTemporaryDir dir;
    struct Case {
        const char* what;
        QString path; // the chooser's answer
        bool written;
        QStringList boxes;
    };
    const QString missingFolder = dir.filePath("no/such/folder/changes.txt");
    const Case cases[] = {
        { "cancelled", QString(), false, {} },
        { "saved", dir.filePath("changes.txt"), true, {} },
        { "unwritable", missingFolder, false, { "Check Database | Cannot write " + missingFolder } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QStringList proposed;
        dialog.setSavePathChooser([&](const QString& name) {
            proposed << name;
            return k.path;
        });
        ModalScript script;
        script.ok();
        dialog.saveChangesButton()->click();
        EXPECT_EQ(proposed, QStringList { "database changes.txt" });
        QStringList boxes;
        for (const QString& seen : script.seen)
            boxes << seen.section(':', 0, 0);
        EXPECT_EQ(boxes, k.boxes);
        if (k.written) {
            QFile file(k.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), shown.join('\n') + '\n');
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

TEST_F(ViewQtTest, CheckDialogMovesOffTheRowADoubleClickedFindingSelects)
{
    ImageBuilder b = smallDb();
    // Two channels of one name and service on one transponder: a duplicate finding.
    std::memset(b.chAt(0, 1).chName(), 0, ChInfo::kChNameSize);
    encodeName(b.chAt(0, 1).chName(), u"TV0", 6);
    load(b.image());
    QTableView* channels = table(ListId::Channels);
    ModalScript script;
    bool checked = false;
    script.then([&](QWidget* w) {
        auto* dialog = qobject_cast<CheckDatabaseDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        QTreeWidgetItem* finding = dialog->tree()->topLevelItem(0)->child(0);
        ASSERT_NE(finding, nullptr);
        // The dialog lies over the channel rows.
        const QPoint rows = channels->viewport()->mapToGlobal(channels->visualRect(channels->model()->index(0, 1)).center());
        dialog->move(rows - QPoint(dialog->width() / 2, dialog->height() / 2));
        emit dialog->tree()->itemDoubleClicked(finding, 0);
        const int row = core().selection(ListId::Channels).focus;
        ASSERT_GE(row, 0);
        const QRect cell = channels->visualRect(channels->model()->index(row, 1));
        const QRect rowRect(
            channels->viewport()->mapToGlobal(QPoint(0, cell.top())), QSize(channels->viewport()->width(), cell.height()));
        EXPECT_FALSE(dialog->frameGeometry().intersects(rowRect));
        checked = true;
        dialog->reject();
    });
    view.openCheckDialog();
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace quillon::test
