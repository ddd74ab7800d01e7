// What a view may call on the editing session, and nothing else: the rows and cells as the
// view shows them (shown rows while a filter is on), the selection, the commands by id and
// the input a command needs from the pointer or a dialog of the view's. What changed comes
// back as notices (ViewNotices.h); the user is asked through EditorUi.h. Every name is the
// session part's of the same name (EditorCore.h lists the parts).
//
// You are here when writing a view (editor/qt). A new operation needs no member here: it is
// a command id (EditorCore.h says how to add one). Add a member only for a new kind of
// input the view alone can give.
#pragma once

#include "ChannelOrder.h"
#include "Duplicates.h"
#include "EditorCore.h"
#include "RestoreLists.h"
#include "TakeChannels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class SessionView {
public:
    explicit SessionView(EditorCore& session)
        : s_(session)
    {
    }

    // ----- The document: the tables the view shows, loaded, saved and replaced whole
    EditorTables& tables() { return s_.tables(); }
    const EditorTables& tables() const { return s_.tables(); }
    void loadTables() { s_.loadTables(); }
    void documentSaved() { s_.undo().documentSaved(); }
    void loadReceivedImage(std::span<const std::uint8_t> image) { s_.undo().loadReceivedImage(image); }
    void loadBackupImage(std::span<const std::uint8_t> image) { s_.undo().loadBackupImage(image); }
    OrderReport ImportChannelOrder(const ChannelOrder& order, bool favourites)
    {
        return s_.orderImport().ImportChannelOrder(order, favourites);
    }
    OrderReport RestoreLists(const EditorTables& reference, const RestorePreview& preview, const RestoreOptions& options)
    {
        return s_.orderImport().RestoreLists(reference, preview, options);
    }
    void ImportTransponders(const TpImportPlan& plan) { s_.transponderImport().ImportTransponders(plan); }

    // ----- Rows and cells as the view shows them, and what the view draws over them
    int currentList() const { return s_.currentList(); } // 0 TV, 1 radio
    int favChoice() const { return s_.favChoice(); }
    std::u16string favChooserItem(int n) const { return s_.favChooserItem(n); }
    std::u16string menuItemText(int id, std::u16string_view resourceText) const { return s_.menuItemText(id, resourceText); }
    // Every row of a list, shown or not (the counts).
    int rowCount(ListId list) const { return s_.rowCount(list); }
    int viewRowCount(ListId list) const { return s_.filter().viewRowCount(list); }
    std::u16string viewCellText(ListId list, int row, int column) const { return s_.filter().viewCellText(list, row, column); }
    int viewRow(ListId list, int position) const { return s_.filter().viewRow(list, position); }
    int viewPosition(ListId list, int row) const { return s_.filter().viewPosition(list, row); }
    bool isCut(ListId list, int row) const { return s_.clipboard().isCut(list, row); }
    std::optional<ListId> cutList() const { return s_.clipboard().cutList(); }
    bool dragging() const { return s_.drag().dragging(); }
    std::optional<EditorCore::DropHighlight> dropHighlight() const { return s_.drag().dropHighlight(); }
    std::optional<DragDrop::DropLine> dropLine() const { return s_.drag().dropLine(); }
    const ChannelFilterChoice& channelFilter() const { return s_.filter().channelFilter(); }
    bool filterActive() const { return s_.filter().filterActive(); }

    // ----- Selection
    const ListSelection& selection(ListId list) const { return s_.selection(list); }
    ListSelection viewSelection(ListId list) const { return s_.filter().viewSelection(list); }
    void setViewSelection(ListId list, std::vector<int> rows, int focus)
    {
        s_.filter().setViewSelection(list, std::move(rows), focus);
    }
    void selectChannelList(int list) { s_.selectChannelList(list); }
    void chooseFavList(int n) { s_.chooseFavList(n); }

    // ----- Commands by id, and the history
    bool runCommand(int id) { return s_.runCommand(id); }
    void doubleClick(ListId list) { s_.doubleClick(list); }
    void deleteKey(std::optional<ListId> focused) { s_.deleteKey(focused); }
    void Undo() { s_.undo().Undo(); }
    void Redo() { s_.undo().Redo(); }
    bool canUndo() const { return s_.undo().canUndo(); }
    bool canRedo() const { return s_.undo().canRedo(); }
    std::u16string undoLabel() const { return s_.undo().undoLabel(); }
    std::u16string redoLabel() const { return s_.undo().redoLabel(); }

    // ----- Input only the view gives: keys, the pointer, the filter box, the find dialog
    void Copy(ListId list) { s_.clipboard().Copy(list); }
    void clearCutMark() { s_.clipboard().clearCutMark(); }
    bool BeginListDrag(ListId list) { return s_.drag().BeginListDrag(list); }
    void TrackDrag(std::optional<ListId> over, int row) { s_.drag().TrackDrag(over, row); }
    void FinishDrag(std::optional<ListId> over, int row) { s_.drag().FinishDrag(over, row); }
    void setChannelFilter(ChannelFilterChoice choice) { s_.filter().setChannelFilter(std::move(choice)); }
    void FindNextChannel(std::u16string_view text) { s_.navigation().FindNextChannel(text); }
    void FindPrevChannel(std::u16string_view text) { s_.navigation().FindPrevChannel(text); }
    void findDialogClosed() { s_.navigation().findDialogClosed(); }
    void setNameCompare(NameCompare compare) { s_.bulk().setNameCompare(std::move(compare)); }
    void setCaseFolding(EditorCore::CaseFolding fold) { s_.setCaseFolding(std::move(fold)); }

    // ----- The check window's: its fixes, and showing where a finding lies
    std::vector<UiText> FixDatabase(std::span<const CheckKind> kinds) { return s_.check().FixDatabase(kinds); }
    void ShowFinding(const CheckFinding& finding) { s_.check().ShowFinding(finding); }
    bool SelectFindingChannels(std::span<const CheckFinding> findings) { return s_.check().SelectFindingChannels(findings); }
    // Whether Channel > Move to Transponder has something to act on (the menu enables it).
    bool canMoveToTransponder() const { return s_.channels().canMoveToTransponder(); }

    // ----- The duplicates window's: removing the others of the groups it ticked
    std::vector<DuplicateRemoval> RemoveDuplicates(std::span<const DuplicateGroup> groups)
    {
        return s_.cleanup().RemoveDuplicates(groups);
    }

    // ----- The take and comparison windows': taking channels from another database
    TakePlan TakeChannels(const EditorTables& from, const TakeChoice& choice) { return s_.take().TakeChannels(from, choice); }

private:
    EditorCore& s_;
};

} // namespace quillon
