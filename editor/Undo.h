// Undo and redo, a part of the editing session (EditorCore.h): the history of steps
// (UndoHistory.h), the step being recorded, and putting back the tables and the view state
// of a step. Every command that changes the tables is one step, taken by an EditStep scope
// around it: it copies the tables and the view state when it opens and, when it closes,
// records what the command changed, if anything, under its label. Scopes nest; only the
// outermost records. Touch this file for how steps are taken and taken back; a command only
// opens an EditStep (or is run in one by runCommand) and calls markModified.
#pragma once

#include "SessionPart.h"
#include "UndoHistory.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillon {

class UndoSteps final : public SessionPart {
public:
    explicit UndoSteps(EditorCore& session)
        : SessionPart(session)
    {
    }

    bool canUndo() const { return history_.canUndo() && !dragging(); }
    bool canRedo() const { return history_.canRedo() && !dragging(); }
    // What Undo / Redo would take back or do again ("Delete Channel"); empty: nothing.
    std::u16string undoLabel() const { return history_.undoLabel(); }
    std::u16string redoLabel() const { return history_.redoLabel(); }
    // Restores the tables as they were before the last step, refills the lists and puts
    // back the TV/radio choice, the favourite-list choice and the selections the step's
    // command started from.
    void Undo();
    // Applies the next step again, with the choices and selections its command left.
    void Redo();
    // The document was written to its file: the present tables become the clean point.
    void documentSaved();
    // A completed download: image (kImageSize bytes) replaces the database image and is
    // decoded into the tables, as one step.
    void loadReceivedImage(std::span<const std::uint8_t> image);
    // Revert to Backup: the backup's image replaces the database image the same way, as
    // one step of its own name.
    void loadBackupImage(std::span<const std::uint8_t> image);
    const UndoHistory& history() const { return history_; }
    UndoHistory& history() { return history_; }

    // Inside an EditStep the step reports the modified flag when it closes.
    void markModified()
    {
        if (stepDepth_ > 0)
            stepMarked_ = true;
        else
            ui_.documentModified();
    }
    // The step being recorded may join the last one (UndoHistory::commit's merge).
    void mergeWithLastStep() { stepMerges_ = true; }
    // The label of the step an operation makes, from the selection it starts from.
    std::u16string stepLabel(const StepLabel& label, int n) const;
    // Refills every list and the chooser after the tables were replaced.
    void refillAll();

private:
    friend class EditStep;
    // The view state a step keeps, and putting one back after the tables were restored.
    UiState uiState() const;
    void restoreUiState(const UiState& state);
    // A whole image (a download, a backup) replaces the database image as one step.
    void replaceImage(std::span<const std::uint8_t> image, std::u16string_view stepLabel);

    UndoHistory history_;
    int stepDepth_ = 0;
    bool stepMarked_ = false; // the command called markModified
    bool stepMerges_ = false; // mergeWithLastStep
    std::u16string stepLabel_;
    UiState stepBefore_;
};

// One step of the undo history around a command (see the top of this file).
class EditStep {
public:
    EditStep(EditorCore& session, std::u16string label);
    // The step of a command of a part of the session.
    EditStep(SessionPart& part, std::u16string label);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    UndoSteps& core_;
    bool outermost_;
};

} // namespace quillon
