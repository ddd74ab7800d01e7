#include "CLineupView.h"

#include "CFineChDlg.h"
#include "CheckDatabaseDialog.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "CompareWindow.h"
#include "ContextMenus.h"
#include "CoreListModel.h"
#include "DragPicture.h"
#include "FindDuplicatesDialog.h"
#include "FormLayout.h"
#include "ListRows.h"
#include "ListTable.h"
#include "Messages.h"
#include "NameText.h"
#include "Operations.h"
#include "PaneHandle.h"
#include "QtDialogSupport.h"
#include "QtText.h"
#include "RestoreListsDialog.h"
#include "SearchFold.h"
#include "SortDialog.h"
#include "TakeWindow.h"
#include "TransponderImportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include <utility>

namespace quillon {

namespace {

// A window of its own that stays open beside the main window (it closes with the view): at
// the main window's right edge, over the favourites rather than the channel list.
void showBeside(const QWidget* mainWindow, QWidget* window)
{
    const QRect frame = mainWindow->geometry();
    window->move(std::max(frame.left(), frame.right() - window->width() - 24), frame.top() + 96);
    window->show();
}

} // namespace

CLineupView::CLineupView(QWidget* parent)
    : QWidget(parent)
    , core_(std::make_unique<EditorCore>(dialogs_, listener_))
{
    // Names sort in the user's locale, case-insensitively.
    auto collator = std::make_shared<QCollator>();
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    session_.setNameCompare(
        [collator](std::u16string_view a, std::u16string_view b) { return collator->compare(toQString(a), toQString(b)); });
    // Find folds case for every script, not only the core's table of them.
    session_.setCaseFolding(foldForSearch);
    // The TV/radio selector (1023) and the favourite-list chooser (1022), with the
    // chooser's placeholder items until the first load replaces them.
    channelSelector_ = new QComboBox(this);
    channelSelector_->setObjectName(QStringLiteral("1023"));
    for (std::u16string_view item : kChannelListItems)
        channelSelector_->addItem(trText(item));
    channelSelector_->setCurrentIndex(0);
    favChooser_ = new QComboBox(this);
    favChooser_->setObjectName(QStringLiteral("1022"));
    for (int n = 1; n <= 7; ++n)
        favChooser_->addItem(tr("FAV %1 Channel List").arg(n));
    favChooser_->setCurrentIndex(0);
    for (QComboBox* box : { channelSelector_, favChooser_ }) {
        box->setMaxVisibleItems(16);
        box->installEventFilter(this);
    }
    // Only the user's choices reach the core; the view's own updates do not come back.
    connect(channelSelector_, &QComboBox::activated, this, [this](int item) { session_.selectChannelList(item); });
    connect(favChooser_, &QComboBox::activated, this, [this](int item) { session_.chooseFavList(item); });

    for (ListId list : kAllLists)
        createList(list);
    createFilterBar();
    createSplitters();
    setMinimumSize(200, 150);
    layoutControls();
}

CLineupView::~CLineupView()
{
    // The find dialog is a child window; it must not report its end to a core that is gone.
    if (findDialog_) {
        disconnect(findDialog_, nullptr, this, nullptr);
        delete findDialog_.data();
    }
}

void CLineupView::createList(ListId list)
{
    ListSlot& s = slot(list);
    s.table = new ListTable(*this, list, this);
    s.model = new CoreListModel(session_, list, this);
    s.table->setModel(s.model);
    const auto columns = listColumns(list);
    for (std::size_t i = 0; i < columns.size(); ++i)
        s.table->setColumnWidth(static_cast<int>(i), columns[i].initialWidth);
    QItemSelectionModel* sm = s.table->selectionModel();
    connect(sm, &QItemSelectionModel::selectionChanged, this, [this, list] { userSelectionChanged(list); });
    connect(sm, &QItemSelectionModel::currentChanged, this, [this, list] { userSelectionChanged(list); });
    s.table->installEventFilter(this);
    connect(s.table, &ListTable::columnsResized, this, &CLineupView::saveLayout);
}

QTableView* CLineupView::list(ListId id) const
{
    return slot(id).table;
}

CoreListModel* CLineupView::model(ListId id) const
{
    return slot(id).model;
}

// ----- DocumentView

std::vector<std::uint8_t>& CLineupView::image()
{
    return session_.tables().image;
}

void CLineupView::loadTables()
{
    session_.loadTables();
}

void CLineupView::rebuildImage(std::uint8_t* out) const
{
    session_.tables().rebuildImage(out);
}

void CLineupView::bindCommands(CommandTable& commands)
{
    // Every command id of the frame that names an operation of the view runs it: the menu,
    // the toolbar and the accelerators (Ctrl+F and Ctrl+G carry the channel menu's ids).
    for (int id : commands.ids())
        if (operationFor(id))
            commands.bind(id, this, [this, id] { session_.runCommand(id); });
    // Undo and Redo are the history's, outside any step.
    if (commands.bind(cmd::EditUndo, this, [this] { session_.Undo(); }))
        undoAction_ = commands.action(cmd::EditUndo);
    if (commands.bind(cmd::EditRedo, this, [this] { session_.Redo(); }))
        redoAction_ = commands.action(cmd::EditRedo);
    historyChanged();
    // The database check is a dialog of the view's own, over the core.
    commands.bind(cmd::ChCheckDatabase, this, [this] { openCheckDialog(); });
    commands.bind(cmd::ChFindDuplicates, this, [this] {
        FindDuplicatesDialog dialog(session_, this);
        dialog.exec();
    });
    commands.bind(cmd::ChFilter, this, [this] { focusFilter(); });
    commands.enableWhen(cmd::ChMoveToTransponder, this, [this] { return session_.canMoveToTransponder(); });
    // The Edit menu's Cut, Copy and Paste do what the keys do in the focused list, and in a
    // text box what its own keys do.
    const std::pair<int, ListKeyAction> clipboardCommands[] = { { cmd::EditCut, ListKeyAction::Cut },
        { cmd::EditCopy, ListKeyAction::Copy }, { cmd::EditPaste, ListKeyAction::Paste } };
    for (const auto& [id, action] : clipboardCommands)
        commands.bind(id, this, [this, action] {
            if (const auto list = focusedList()) {
                runListKey(*list, action);
            } else if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                if (action == ListKeyAction::Cut)
                    box->cut();
                else if (action == ListKeyAction::Copy)
                    box->copy();
                else
                    box->paste();
            }
        });
    updateCounts();
}

void CLineupView::openCheckDialog()
{
    CheckDatabaseDialog dialog(session_, this);
    // A double-clicked finding's row stays in sight, as a found channel does.
    connect(&dialog, &CheckDatabaseDialog::findingShown, this, [this, &dialog](const CheckFinding& f) {
        switch (f.area) {
        case CheckArea::Channels:
            return keepOffCurrentRow(&dialog, ListId::Channels);
        case CheckArea::Favourites:
            return keepOffCurrentRow(&dialog, ListId::Favourites);
        case CheckArea::Satellites:
            return keepOffCurrentRow(&dialog, ListId::Satellites);
        case CheckArea::Transponders:
            return keepOffCurrentRow(&dialog, ListId::Transponders);
        case CheckArea::Image:
            return;
        }
    });
    dialog.exec();
}

void CLineupView::documentSaved()
{
    session_.documentSaved();
}

OrderReport CLineupView::importChannelOrder(const ChannelOrder& order, bool favourites)
{
    return session_.ImportChannelOrder(order, favourites);
}

void CLineupView::loadBackupImage(const std::uint8_t* backup)
{
    session_.loadBackupImage(std::span<const std::uint8_t>(backup, kImageSize));
}

void CLineupView::compareWith(std::unique_ptr<EditorTables> before, const QString& name)
{
    showBeside(this->window(), new CompareWindow(session_, std::move(before), name, this));
}

void CLineupView::takeFrom(std::unique_ptr<EditorTables> other, const QString& name)
{
    showBeside(this->window(), new TakeWindow(session_, std::move(other), name, this));
}

bool CLineupView::restoreLists(std::unique_ptr<EditorTables> reference, const QString& name)
{
    RestoreListsDialog dialog(session_.tables(), *reference, name, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const OrderReport report = session_.RestoreLists(*reference, dialog.preview(), dialog.options());
    dialogs_.statusMessage(UiText(QUILLON_TR("Import", "Restored your lists: %1 matched, %2 new, %3 gone."),
        { UiText::number(report.matched), UiText::number(static_cast<long long>(report.notMatched.size())),
            UiText::number(static_cast<long long>(report.gone.size())) }));
    return true;
}

bool CLineupView::importTransponders(const std::function<std::optional<TransponderList>()>& chooseList)
{
    const int s = session_.selection(ListId::Satellites).first();
    if (s < 0) {
        dialogs_.messageBox(msg::kSelectSatelliteForTp, msg::kCaptionError, MessageIcon::None);
        return false;
    }
    const std::optional<TransponderList> list = chooseList();
    if (!list)
        return false;
    TransponderImportDialog dialog(session_.tables(), s, list->source, list->name, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.plan().changes())
        return false;
    session_.ImportTransponders(dialog.plan());
    dialogs_.statusMessage(
        UiText(QUILLON_TR("Import", "Imported transponders: %1"), { tpImportSummaryText(dialog.plan().counts) }));
    return true;
}

void CLineupView::loadReceivedImage(const std::uint8_t* received)
{
    session_.loadReceivedImage(std::span<const std::uint8_t>(received, kImageSize));
}

void CLineupView::historyChanged()
{
    // "&Undo Delete Channel\tCtrl+Z": the item names the step, and is disabled without one.
    // The item's text carries its menu key in the translation, the tooltip none.
    const auto update = [](QAction* action, const QString& verb, const QString& verbNamed, const QString& item,
                            const QString& itemNamed, const char* keys, bool enabled, std::u16string_view label) {
        if (!action)
            return;
        const QString name = trText(label);
        action->setText((enabled ? itemNamed.arg(name) : item) + QLatin1Char('\t')
            + QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::NativeText));
        action->setToolTip(toolTipWithKey(enabled ? verbNamed.arg(name) : verb, QString::fromLatin1(keys)));
        action->setEnabled(enabled);
    };
    update(
        undoAction_, tr("Undo"), tr("Undo %1"), tr("&Undo"), tr("&Undo %1"), "Ctrl+Z", session_.canUndo(), session_.undoLabel());
    update(
        redoAction_, tr("Redo"), tr("Redo %1"), tr("&Redo"), tr("&Redo %1"), "Ctrl+Y", session_.canRedo(), session_.redoLabel());
}

// ----- Selection, both ways

void CLineupView::userSelectionChanged(ListId list)
{
    ListSlot& s = slot(list);
    if (s.mirroring > 0 || s.changing > 0)
        return;
    std::vector<int> rows;
    for (const QItemSelectionRange& range : s.table->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    const QModelIndex current = s.table->selectionModel()->currentIndex();
    session_.setViewSelection(list, std::move(rows), current.isValid() ? current.row() : -1);
    updateCounts();
}

void CLineupView::mirrorSelection(ListId list)
{
    ListSlot& s = slot(list);
    // During a row change the model and the core disagree about rows; the end of the
    // change mirrors the selection (rowsChanged).
    if (s.changing > 0)
        return;
    const ListSelection sel = session_.viewSelection(list);
    const int lastColumn = s.model->columnCount() - 1;
    QItemSelection selection;
    // Runs of adjacent rows become one range each, so a whole list is one range.
    for (std::size_t i = 0; i < sel.rows.size();) {
        std::size_t j = i;
        while (j + 1 < sel.rows.size() && sel.rows[j + 1] == sel.rows[j] + 1)
            ++j;
        selection.select(s.model->index(sel.rows[i], 0), s.model->index(sel.rows[j], lastColumn));
        i = j + 1;
    }
    ++s.mirroring;
    // A focus set by a command does not scroll; only scrollIntoView does.
    const bool autoScroll = s.table->hasAutoScroll();
    s.table->setAutoScroll(false);
    QItemSelectionModel* sm = s.table->selectionModel();
    sm->select(selection, QItemSelectionModel::ClearAndSelect);
    sm->setCurrentIndex(sel.focus >= 0 ? s.model->index(sel.focus, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
    s.table->setAutoScroll(autoScroll);
    --s.mirroring;
}

// ----- ViewNotices

void CLineupView::rowsAboutToChange(ListId list, RowsChange kind, int first, int count)
{
    ListSlot& s = slot(list);
    if (s.changing++ == 0)
        s.savedScroll = s.table->verticalScrollBar()->value();
    s.model->beginChange(kind, first, count);
}

void CLineupView::rowsChanged(ListId list, RowsChange kind, int first, int count)
{
    ListSlot& s = slot(list);
    s.model->endChange(kind, first, count);
    if (--s.changing > 0)
        return;
    // The rows are settled: lay them out, keep the scroll position where it was (as far as
    // the list still reaches), and show the core's selection and the row it names.
    s.table->doItemsLayout();
    if (kind == RowsChange::Reset)
        s.table->verticalScrollBar()->setValue(s.savedScroll);
    mirrorSelection(list);
    if (s.pendingScroll >= 0) {
        const int row = s.pendingScroll;
        s.pendingScroll = -1;
        scrollIntoView(list, row);
    }
    if (list == ListId::Satellites || list == ListId::Transponders)
        updateFilterChoices();
    updateCounts();
}

void CLineupView::cellsChanged(ListId list, int firstRow, int lastRow)
{
    slot(list).model->cellsChanged(firstRow, lastRow);
    if (list == ListId::Satellites)
        updateFilterChoices();
}

void CLineupView::selectionChanged(ListId list)
{
    mirrorSelection(list);
    updateCounts();
}

void CLineupView::scrollIntoView(ListId list, int row)
{
    ListSlot& s = slot(list);
    if (s.changing > 0) {
        s.pendingScroll = row;
        return;
    }
    if (row >= 0 && row < s.model->rowCount())
        s.table->scrollTo(s.model->index(row, 0), QAbstractItemView::EnsureVisible);
}

void CLineupView::favChooserChanged()
{
    fillFavChooser();
}

void CLineupView::codePageChanged()
{
    // The models decode names when a cell is shown: every row shows its cells again, the
    // selections stay.
    for (const ListSlot& s : slots_)
        s.model->cellsChanged(0, s.model->rowCount() - 1);
    fillFavChooser();
}

void CLineupView::fillFavChooser()
{
    favChooser_->clear();
    // An item's text ends in a line feed, which a one-line box would draw as a second
    // line; the box shows the text without it and keeps the whole text as the item's data.
    for (int n = 0; n < kFavLists; ++n) {
        const QString item = toQString(session_.favChooserItem(n));
        // "FAV 3 : Kids" in the user's language: the list's number and its name.
        QString name = item.section(QStringLiteral(" : "), 1);
        if (name.endsWith(QLatin1Char('\n')))
            name.chop(1);
        favChooser_->addItem(tr("FAV %1 : %2").arg(n + 1).arg(name), item);
    }
    favChooser_->setCurrentIndex(session_.favChoice());
}

void CLineupView::currentListChanged()
{
    channelSelector_->setCurrentIndex(session_.currentList());
    updateCounts();
}

void CLineupView::focusList(ListId list)
{
    // A search from the find dialog ends here too: the main window becomes the active one,
    // so that Delete and the arrow keys reach the list rather than the dialog.
    QTableView* table = slot(list).table;
    // (A window counts as active while its find dialog is; only the active window itself tells.)
    if (QWidget* window = table->window(); QApplication::activeWindow() != window)
        window->activateWindow();
    table->setFocus(Qt::OtherFocusReason);
    keepFindDialogOffRow();
}

void CLineupView::keepFindDialogOffRow()
{
    // A search just selected a channel: the find dialog must not cover it.
    if (findDialog_ && findDialog_->isVisible())
        keepOffCurrentRow(findDialog_, ListId::Channels);
}

void CLineupView::keepOffCurrentRow(QWidget* dialog, ListId list)
{
    const ListTable* table = slot(list).table;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    QRect row = table->visualRect(current);
    row = QRect(table->viewport()->mapToGlobal(QPoint(0, row.top())), QSize(table->viewport()->width(), row.height()));
    const QRect frame = dialog->frameGeometry();
    if (!frame.intersects(row))
        return;
    // Below the row when the dialog fits there on the screen, else above it.
    const QScreen* screen = dialog->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    int top = row.bottom() + 1;
    if (available.isValid() && top + frame.height() > available.bottom())
        top = row.top() - frame.height();
    // move() places a window's frame, title bar included.
    dialog->move(frame.left(), top);
}

void CLineupView::dropHighlightChanged()
{
    const auto line = session_.dropLine();
    for (ListId list : kAllLists) {
        const int row = line && line->list == list ? line->row : CoreListModel::kNoDropLine;
        if (row == slot(list).model->dropLine())
            continue;
        slot(list).model->setDropLine(row);
        slot(list).table->viewport()->update();
    }
}

// A box or dialog runs an event loop: while a list's rows change, it would lay out rows
// its model no longer has. The core announces every change before it shows one.
bool CLineupView::rowsChanging() const
{
    for (ListId list : kAllLists)
        if (slot(list).changing > 0)
            return true;
    return false;
}

// ----- Drag and drop

std::optional<CLineupView::Hit> CLineupView::hitTest(QPoint viewPos) const
{
    for (ListId list : kAllLists) {
        const ListSlot& s = slot(list);
        if (!s.table->isVisible() || !s.table->geometry().contains(viewPos))
            continue;
        // The list's own area; its header counts as another window, as on the platform.
        const QPoint inTable = viewPos - s.table->geometry().topLeft();
        if (s.table->horizontalHeader()->geometry().contains(inTable))
            return std::nullopt;
        const QPoint inViewport = s.table->viewport()->mapFrom(this, viewPos);
        int row = -1;
        if (s.table->viewport()->rect().contains(inViewport))
            row = s.table->indexAt(inViewport).row();
        return Hit { list, row };
    }
    return std::nullopt;
}

QPixmap CLineupView::buildDragImage(ListId list) const
{
    const ListSlot& s = slot(list);
    return paintDragPicture(*s.table, session_.viewSelection(list).rows,
        [&](int row, int column) { return toQString(session_.viewCellText(list, row, column)); });
}

QPoint CLineupView::dragHotSpot(ListId list) const
{
    return dragPictureHotSpot(*slot(list).table);
}

bool CLineupView::beginListDrag(ListId list)
{
    if (!session_.BeginListDrag(list))
        return false;
    dragImage_ = buildDragImage(list);
    return true;
}

void CLineupView::dragMoveTo(QPoint viewPos)
{
    const auto hit = hitTest(viewPos);
    session_.TrackDrag(hit ? std::optional<ListId>(hit->list) : std::nullopt, hit ? hit->row : -1);
}

void CLineupView::dropAt(QPoint viewPos)
{
    const auto hit = hitTest(viewPos);
    session_.FinishDrag(hit ? std::optional<ListId>(hit->list) : std::nullopt, hit ? hit->row : -1);
    dragImage_ = QPixmap();
}

void CLineupView::finishDragOutside()
{
    if (session_.dragging())
        session_.FinishDrag(std::nullopt, -1);
    dragImage_ = QPixmap();
}

void CLineupView::startDrag(ListId list)
{
    if (!beginListDrag(list))
        return;
    // The platform runs the drag; the lists' drag events call dragMoveTo and dropAt. A
    // release anywhere else ends the drag without a drop.
    auto* drag = new QDrag(slot(list).table);
    auto* mime = new QMimeData;
    mime->setData(kListRowsMime, QByteArray());
    drag->setMimeData(mime);
    drag->setPixmap(dragImage_);
    drag->setHotSpot(dragHotSpot(list));
    drag->exec(Qt::MoveAction);
    finishDragOutside();
}

} // namespace quillon
