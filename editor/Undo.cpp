// Undo and redo: the EditStep scope every table-changing command runs in, the step labels,
// and putting back the tables and the view state of a step.
#include "Undo.h"

#include "EditorCore.h"
#include "Messages.h"
#include "Operations.h"

#include <cstring>

namespace quillon {

EditStep::EditStep(SessionPart& part, std::u16string label)
    : EditStep(part.session_, std::move(label))
{
}

EditStep::EditStep(EditorCore& session, std::u16string label)
    : core_(session.undo())
    , outermost_(core_.stepDepth_++ == 0)
{
    if (!outermost_)
        return;
    core_.stepLabel_ = std::move(label);
    core_.stepMarked_ = false;
    core_.stepMerges_ = false;
    core_.stepBefore_ = core_.uiState();
    core_.history_.begin(*core_.tables_);
}

EditStep::~EditStep()
{
    --core_.stepDepth_;
    if (!outermost_)
        return;
    if (!core_.history_.commit(
            *core_.tables_, std::move(core_.stepLabel_), core_.stepBefore_, core_.uiState(), core_.stepMerges_)) {
        // Marked but no byte changed: the document is modified as the command said, with
        // nothing to undo.
        if (core_.stepMarked_)
            core_.ui_.documentModified();
        return;
    }
    // Rows marked by Cut are rows of the tables before the change.
    core_.clearCutMark();
    core_.ui_.setDocumentModified(core_.history_.isModified());
    core_.notices_.historyChanged();
}

std::u16string UndoSteps::stepLabel(const StepLabel& label, int n) const
{
    if (label.namer())
        return label.namer()(session_, n);
    // An operation that changes no table leaves no step; the label is never shown.
    if (label.leavesNoStep())
        return std::u16string(msg::kStepChange);
    const auto counted = label.counted();
    return std::u16string(label.forRows(counted ? selection(*counted).size() : 1));
}

UiState UndoSteps::uiState() const
{
    UiState s;
    s.currentList = tables_->currentList;
    s.favChoice = favChoice_;
    for (ListId list : kAllLists)
        s.selections[static_cast<std::size_t>(listSlot(list))] = SelectionRuns::of(selection(list));
    return s;
}

void UndoSteps::refillAll()
{
    FillFavChooser();
    RefreshSatList();
    RefreshTpList();
    RefreshChannelList();
    RefreshFavList();
}

void UndoSteps::restoreUiState(const UiState& state)
{
    tables_->currentList = state.currentList;
    notices_.currentListChanged();
    favChoice_ = state.favChoice;
    notices_.favChooserChanged();
    RefreshSatList();
    RefreshTpList();
    RefreshChannelList();
    RefreshFavList();
    // The satellite selection first: the transponder list is filled for it.
    for (ListId list : { ListId::Satellites, ListId::Transponders, ListId::Channels, ListId::Favourites }) {
        const ListSelection sel = state.selections[static_cast<std::size_t>(listSlot(list))].toSelection();
        setSelection(list, sel.rows, sel.focus);
        notices_.selectionChanged(list);
        const int shown = sel.focus >= 0 ? sel.focus : sel.first();
        if (shown >= 0 && shown < rowCount(list))
            notices_.scrollIntoView(list, shown);
    }
}

void UndoSteps::Undo()
{
    if (!canUndo() || stepDepth_ > 0)
        return;
    clearCutMark();
    const UndoHistory::Step* step = history_.undo(*tables_);
    restoreUiState(step->before);
    ui_.setDocumentModified(history_.isModified());
    notices_.historyChanged();
}

void UndoSteps::Redo()
{
    if (!canRedo() || stepDepth_ > 0)
        return;
    clearCutMark();
    const UndoHistory::Step* step = history_.redo(*tables_);
    restoreUiState(step->after);
    ui_.setDocumentModified(history_.isModified());
    notices_.historyChanged();
}

void UndoSteps::documentSaved()
{
    history_.markClean();
    notices_.historyChanged();
}

void UndoSteps::loadReceivedImage(std::span<const std::uint8_t> image)
{
    replaceImage(image, msg::kStepDownload);
}

void UndoSteps::loadBackupImage(std::span<const std::uint8_t> image)
{
    replaceImage(image, msg::kStepRevertToBackup);
}

void UndoSteps::replaceImage(std::span<const std::uint8_t> image, std::u16string_view stepLabel)
{
    if (image.size() != tables_->image.size())
        return;
    EditStep step(*this, std::u16string(stepLabel));
    std::memcpy(tables_->image.data(), image.data(), image.size());
    tables_->loadTables();
    refillAll();
}

} // namespace quillon
