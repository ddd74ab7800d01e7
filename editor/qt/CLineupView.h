// The editor's form view: four lists (satellites, transponders, channels, favourites) and
// two selectors (TV/radio, favourite list) over an editing session (EditorCore) it owns and
// calls through SessionView. Its roles, each in a class or file of its own:
//   - the widget: the lists, the selectors and the filter bar placed on every resize
//     (CLineupViewLayout.cpp), mouse and keys turned into session calls (double clicks,
//     context menus, the Delete and clipboard keys, drag and drop; CLineupViewKeys.cpp),
//     the filter bar and the counts (CLineupViewFilter.cpp);
//   - the document view: the shell's DocumentView, through which the document reaches the
//     image and the tables and the frame's commands reach the session (CLineupView.cpp);
//   - the user dialogs: the session's EditorUi, message boxes and dialogs (ViewDialogs.h);
//   - the notices: the session's ViewNotices (ViewListener.h), handed to the handlers
//     below, which turn them into model signals and mirror each list's selection.
// You are here to change what the view shows or how the user's input reaches the session.
#pragma once

#include "CFineChDlg.h"
#include "DocumentView.h"
#include "EditorCore.h"
#include "FormLayout.h"
#include "ListKeys.h"
#include "SessionView.h"
#include "ViewDialogs.h"
#include "ViewListener.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTableView;

namespace quillon {

class CoreListModel;
class FilterBar;
class ListTable;
class PaneHandle;

class CLineupView : public QWidget, public DocumentView {
    Q_OBJECT
public:
    explicit CLineupView(QWidget* parent = nullptr);
    ~CLineupView() override;

    // What the view calls (SessionView.h); the session itself only for tests.
    SessionView& session() { return session_; }
    EditorCore& core() { return *core_; }
    QTableView* list(ListId id) const;
    CoreListModel* model(ListId id) const;
    QComboBox* channelSelector() const { return channelSelector_; }
    QComboBox* favChooser() const { return favChooser_; }
    dialogs::CFineChDlg* findDialog() const { return findDialog_; }

    // ----- The channel filter and the counts (CLineupViewFilter.cpp)
    FilterBar* filterBar() const { return filterBar_; }
    // Ctrl+I: the cursor into the filter box, its text selected.
    void focusFilter();
    // "5600 TV, 1200 radio, 12 selected": the status bar's counts.
    QString countsText() const;
    // "shown 3 of 5600" while a filter is on, else empty.
    QString shownText() const;
    // The favourite count beside the chooser ("12 channels").
    QLabel* favCountLabel() const { return favCount_; }

    // ----- DocumentView
    QWidget* widget() override { return this; }
    std::vector<std::uint8_t>& image() override;
    void loadTables() override;
    const EditorTables& tables() const override { return session_.tables(); }
    void rebuildImage(std::uint8_t* out) const override;
    void bindCommands(CommandTable& commands) override;
    void documentSaved() override;
    void loadReceivedImage(const std::uint8_t* received) override;
    void loadBackupImage(const std::uint8_t* backup) override;
    OrderReport importChannelOrder(const ChannelOrder& order, bool favourites) override;
    void compareWith(std::unique_ptr<EditorTables> before, const QString& name) override;
    void takeFrom(std::unique_ptr<EditorTables> other, const QString& name) override;
    bool restoreLists(std::unique_ptr<EditorTables> reference, const QString& name) override;
    bool importTransponders(const std::function<std::optional<TransponderList>()>& chooseList) override;
    void restoreLayout() override;
    void codePageChanged() override;

    // ----- Panes: the splitter handles between the satellite column, the channel list and
    // the favourites, and between the satellite and transponder lists.
    enum class Splitter { SatelliteColumn, FavouritesColumn, SatelliteHeight };
    PaneHandle* splitter(Splitter which) const { return handles_[static_cast<std::size_t>(which)]; }
    const PaneSizes& paneSizes() const { return panes_; }
    // The sizes the user gave; the default PaneSizes lays the form out by its own rules.
    void setPaneSizes(const PaneSizes& panes);
    // What each column of the form needs to show its lists' columns, the choosers and the
    // filter bar's widest box whole; the layout widens the columns to it (fitToNeeds).
    PaneNeeds paneNeeds() const;

    // ----- Mouse and keys, also the entry points for tests (positions in view coordinates)
    // The list and row under a point: no list when the point is on no list, row -1 when it
    // is on a list but on no row.
    struct Hit {
        ListId list;
        int row;
    };
    std::optional<Hit> hitTest(QPoint viewPos) const;
    // A drag starts in list: false when the core starts none. Builds the drag image.
    bool beginListDrag(ListId list);
    // The cursor moved to / the button was released at viewPos during a drag.
    void dragMoveTo(QPoint viewPos);
    void dropAt(QPoint viewPos);
    // What a drag of list's selected rows shows: the first rows' texts on yellow, and under
    // them a line that counts the rows not shown.
    QPixmap buildDragImage(ListId list) const;
    // Where the cursor holds the drag picture (a point outside it: the picture lies below
    // and right of the cursor).
    QPoint dragHotSpot(ListId list) const;
    const QPixmap& dragImage() const { return dragImage_; }
    // The context menu of a list, as a right click opens it; each item runs its command.
    std::unique_ptr<QMenu> contextMenu(ListId list);
    // "Check Database...": the check dialog, modal; its fixes go through the core.
    void openCheckDialog();
    QPoint menuPoint() const { return menuPoint_; }
    // What a list key does in list (ListKeys.h), also for the Edit menu's Cut, Copy and
    // Paste; false when it did nothing and the key goes on (Escape with no rows cut).
    bool runListKey(ListId list, ListKeyAction action);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ListTable;

    friend class ViewDialogs;
    friend class ViewListener;

    // ----- The notices (ViewListener.h hands each one here)
    void rowsAboutToChange(ListId list, RowsChange kind, int first, int count);
    void rowsChanged(ListId list, RowsChange kind, int first, int count);
    void cellsChanged(ListId list, int firstRow, int lastRow);
    void selectionChanged(ListId list);
    void scrollIntoView(ListId list, int row);
    void favChooserChanged();
    void currentListChanged();
    void cutMarkChanged(ListId list);
    void channelFilterChanged();
    void focusList(ListId list);
    void dropHighlightChanged();
    void historyChanged();
    bool rowsChanging() const;

    // Per list: the table, its model, and what waits for the end of a row change.
    struct ListSlot {
        ListTable* table = nullptr;
        CoreListModel* model = nullptr;
        int changing = 0; // nested row changes in progress
        int mirroring = 0; // the view is copying the core's selection in
        int pendingScroll = -1;
        int savedScroll = 0;
    };
    ListSlot& slot(ListId list) { return slots_[static_cast<std::size_t>(listSlot(list))]; }
    const ListSlot& slot(ListId list) const { return slots_[static_cast<std::size_t>(listSlot(list))]; }

    void createList(ListId list);
    void layoutControls();
    // The favourite count's room beside the chooser: the widest count and a margin.
    int favCountWidth() const;
    void createSplitters();
    // A splitter was dragged to position (x or y in the view), or double-clicked (reset).
    void splitterDragged(Splitter which, int position);
    // Writes the pane sizes and the user's column widths to the settings, once restoreLayout
    // has read them.
    void saveLayout();
    // The user changed a list's selection: tell the core.
    void userSelectionChanged(ListId list);
    // Copy the core's selection of list into its table.
    void mirrorSelection(ListId list);
    void fillFavChooser();
    // Moves the find dialog above or below the channel list's current row when it covers it.
    void keepFindDialogOffRow();
    // Moves dialog off the current row of list when it covers it (below it, else above).
    void keepOffCurrentRow(QWidget* dialog, ListId list);
    std::optional<ListId> focusedList() const;
    // A list's right click, double click and drag start (from ListTable).
    void showContextMenu(ListId list);
    void startDrag(ListId list);
    void finishDragOutside();
    // The filter bar: created over the channel list; the user's filter to the core; Down in
    // the box to the first shown row; the bar's choices and the counts kept current.
    void createFilterBar();
    void leaveFilterDown();
    void updateFilterChoices();
    void updateCounts();

    ViewDialogs dialogs_ { *this };
    ViewListener listener_ { *this };
    std::unique_ptr<EditorCore> core_;
    SessionView session_ { *core_ };
    std::array<ListSlot, 4> slots_;
    QComboBox* channelSelector_ = nullptr;
    QComboBox* favChooser_ = nullptr;
    FilterBar* filterBar_ = nullptr;
    QLabel* favCount_ = nullptr;
    // The frame's status-bar panes of the counts, once the view sits in a frame.
    QPointer<QLabel> shownPane_;
    QPointer<QLabel> countsPane_;
    QPointer<dialogs::CFineChDlg> findDialog_;
    std::array<PaneHandle*, 3> handles_ {};
    PaneSizes panes_;
    bool rememberLayout_ = false;
    QPixmap dragImage_;
    QPoint menuPoint_;
    // The frame's Undo and Redo commands, whose texts name the step (null until bound).
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};

} // namespace quillon
