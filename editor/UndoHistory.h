// The undo history of the working tables. The tables are byte images (EditorTables), so a
// step is the list of byte ranges a command changed, each with its bytes before and after,
// found by comparing the tables with a copy taken when the command began. A step that
// rewrites every list still costs one step; a single-channel edit costs a few hundred bytes.
//
// Beside the bytes, a step keeps the view state to restore with them (UiState): the
// TV/radio choice, the favourite-list choice and the four lists' selections as the
// command found them and as it left them. The history does not interpret that state; the
// editor core builds and restores it.
//
// The history keeps its steps while they fit in memoryLimit bytes (64 MB by default,
// thousands of ordinary edits) and drops the oldest beyond that; the newest step always
// stays. The clean point is the position whose tables are those of the file (opened or
// last saved); the document is modified exactly when the position differs from it. A
// clean point that was dropped, or that lay on a redo branch a new step replaced, can no
// longer be reached.
#pragma once

#include "EditorTables.h"
#include "ListSelection.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

// A list's selection in runs of adjacent rows, so that "every row selected" costs one run.
struct SelectionRuns {
    std::vector<std::pair<int, int>> runs; // first row, row count
    int focus = -1;

    static SelectionRuns of(const ListSelection& sel);
    ListSelection toSelection() const;
    bool operator==(const SelectionRuns&) const = default;
};

// The view state a step restores with its bytes.
struct UiState {
    int currentList = 0; // 0 TV, 1 radio
    int favChoice = 0; // the favourite-list chooser's item
    std::array<SelectionRuns, 4> selections; // by listSlot
    bool operator==(const UiState&) const = default;
};

class UndoHistory {
public:
    static constexpr std::size_t kDefaultMemoryLimit = 64u << 20;

    struct Step {
        struct Range {
            std::uint32_t region; // index into EditorTables::regions()
            std::uint32_t offset;
            std::uint32_t length;
            std::size_t data; // offset in bytes: length bytes before, then length bytes after
        };
        std::u16string label;
        UiState before;
        UiState after;
        std::vector<Range> ranges;
        std::vector<std::uint8_t> bytes;
        // A step of a command repeated in a row (a key held down): the next repetition may
        // join it (commit's merge).
        bool mergeable = false;

        // What the step holds in memory, its bookkeeping included.
        std::size_t memoryUsed() const;
    };

    // Copies the tables as they are before a command (one buffer, reused).
    void begin(EditorTables& t);
    // Compares the tables with the copy begin took. Nothing changed: false, and no step.
    // Otherwise a new step at the position, replacing any steps that could be redone.
    //
    // With merge, the step joins the last one instead when that one was also committed
    // with merge, has the same label, ended in the view state this one starts from, and is
    // not the clean point: the joined step goes from the last step's start to the present
    // tables (and vanishes when they are back as they were). True whenever the history
    // changed.
    bool commit(EditorTables& t, std::u16string label, const UiState& before, const UiState& after, bool merge = false);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The label of the step Undo / Redo would apply; empty when there is none.
    std::u16string undoLabel() const;
    std::u16string redoLabel() const;
    // Writes the step's bytes before back into the tables and returns the step (null when
    // there is nothing to undo). The caller restores step->before.
    const Step* undo(EditorTables& t);
    // Writes the next step's bytes after into the tables (null when nothing to redo).
    const Step* redo(EditorTables& t);

    // No steps; the present tables are the file's (New, Open).
    void clear();
    // The present tables are the file's (Save, Save As).
    void markClean() { clean_ = position_; }
    bool isModified() const { return clean_ != position_; }

    std::size_t stepCount() const { return steps_.size(); }
    std::size_t position() const { return position_; }
    // Bytes held by the steps (the copy begin takes is not counted: it is one fixed buffer).
    std::size_t memoryUsed() const { return memory_; }
    void setMemoryLimit(std::size_t bytes);
    std::size_t memoryLimit() const { return limit_; }

private:
    void apply(EditorTables& t, const Step& step, bool after);
    bool joinsLast(std::u16string_view label, const UiState& before) const;
    void dropOldest();

    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps before it are applied
    std::optional<std::size_t> clean_ = 0; // none: the file's tables cannot be reached
    std::size_t memory_ = 0;
    std::size_t limit_ = kDefaultMemoryLimit;
    std::vector<std::uint8_t> before_;
};

} // namespace quillon
