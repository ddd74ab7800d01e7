/*
 * Records each command as the byte ranges it changed, and plays them back to undo or redo it.
 * begin copies the table regions end to end into before_, the command edits the tables, and commit
 * compares the two and stores a Step. undo and redo move position_ along steps_ and let apply
 * write one half of a step's bytes. A begin must come before each commit, with the region sizes
 * unchanged in between, because commit walks before_ by those sizes. position_, clean_ and memory_
 * must be adjusted together whenever a step enters or leaves steps_.
 */
#include "UndoHistory.h"

#include <cstring>

namespace quillon {

namespace {

// Differing bytes closer than this join one range: a range's bookkeeping costs about as
// much as that many equal bytes stored twice.
constexpr std::size_t kJoinGap = 16;
// Equal stretches are skipped a block at a time.
constexpr std::size_t kBlock = 64;

} // namespace

// A row extends the last run only when it directly follows it: rows 3, 4, 5, 9 become (3,3) and
// (9,1). Order and repeated rows are kept, so toSelection gives back the same list.
SelectionRuns SelectionRuns::of(const ListSelection& sel)
{
    SelectionRuns out;
    out.focus = sel.focus;
    for (int r : sel.rows) {
        if (!out.runs.empty() && out.runs.back().first + out.runs.back().second == r)
            ++out.runs.back().second;
        else
            out.runs.emplace_back(r, 1);
    }
    return out;
}

ListSelection SelectionRuns::toSelection() const
{
    ListSelection sel;
    sel.focus = focus;
    for (const auto& [first, count] : runs)
        for (int r = first; r < first + count; ++r)
            sel.rows.push_back(r);
    return sel;
}

// memory_ adds this figure when a step is stored and subtracts it when the step goes, so a stored
// step must not be altered in between.
std::size_t UndoHistory::Step::memoryUsed() const
{
    std::size_t n = sizeof(Step) + label.capacity() * sizeof(char16_t) + ranges.capacity() * sizeof(Range) + bytes.capacity();
    for (const UiState* s : { &before, &after })
        for (const SelectionRuns& sel : s->selections)
            n += sel.runs.capacity() * sizeof(sel.runs[0]);
    return n;
}

void UndoHistory::begin(EditorTables& t)
{
    std::size_t total = 0;
    for (const auto& r : t.regions())
        total += r.size();
    before_.resize(total);
    std::size_t at = 0;
    for (const auto& r : t.regions()) {
        std::memcpy(before_.data() + at, r.data(), r.size());
        at += r.size();
    }
}

bool UndoHistory::joinsLast(std::u16string_view label, const UiState& before) const
{
    // Joining is refused at the clean point because it would replace the step that leads to the
    // file's tables, and no position would stand for them any more.
    if (position_ == 0 || position_ != steps_.size() || clean_ == position_)
        return false;
    const Step& last = steps_[position_ - 1];
    return last.mergeable && last.label == label && last.after == before;
}

bool UndoHistory::commit(EditorTables& t, std::u16string label, const UiState& beforeState, const UiState& after, bool merge)
{
    const auto regions = t.regions();
    UiState before = beforeState;
    bool joined = false;
    if (merge && joinsLast(label, before)) {
        // The copy goes back to the tables as they were before the last step, which this
        // step then replaces.
        const Step& last = steps_[position_ - 1];
        std::vector<std::size_t> regionStart(regions.size(), 0);
        for (std::size_t ri = 1; ri < regions.size(); ++ri)
            regionStart[ri] = regionStart[ri - 1] + regions[ri - 1].size();
        for (const Step::Range& r : last.ranges)
            std::memcpy(before_.data() + regionStart[r.region] + r.offset, last.bytes.data() + r.data, r.length);
        // last refers into steps_, so its state and its size are taken before pop_back destroys
        // it.
        before = last.before;
        memory_ -= last.memoryUsed();
        steps_.pop_back();
        --position_;
        joined = true;
    }
    Step step;
    // Ranges first, bytes after, so the byte buffer is sized once.
    std::size_t at = 0;
    std::size_t dataSize = 0;
    for (std::size_t ri = 0; ri < regions.size(); ++ri) {
        const std::uint8_t* a = before_.data() + at;
        const std::uint8_t* b = regions[ri].data();
        const std::size_t n = regions[ri].size();
        std::size_t i = 0;
        while (i < n) {
            // Blocks are tested only at multiples of 64; after a range ends, single bytes are
            // compared up to the next multiple.
            if (i % kBlock == 0 && i + kBlock <= n && std::memcmp(a + i, b + i, kBlock) == 0) {
                i += kBlock;
                continue;
            }
            if (a[i] == b[i]) {
                ++i;
                continue;
            }
            // A differing byte: the range runs on until kJoinGap equal bytes in a row.
            const std::size_t start = i;
            std::size_t end = i + 1;
            // With differences at 0 and 10 only, end goes from 1 to 11 and the scan stops after 16
            // equal bytes, giving one range of length 11 that takes 22 bytes of data.
            for (std::size_t j = end; j < n && j - end < kJoinGap;) {
                // A word whose last byte differs belongs to the range whole: its equal
                // bytes are fewer than the gap.
                if (j + 8 <= n && a[j + 7] != b[j + 7]) {
                    end = j + 8;
                    j += 8;
                    continue;
                }
                if (a[j] != b[j])
                    end = j + 1;
                ++j;
            }
            step.ranges.push_back(Step::Range { static_cast<std::uint32_t>(ri), static_cast<std::uint32_t>(start),
                static_cast<std::uint32_t>(end - start), dataSize });
            dataSize += 2 * (end - start);
            i = end;
        }
        at += n;
    }
    // After a join the last step has already been removed, so the history changed even though no
    // new step is stored. Without a join, the redo steps stay.
    if (step.ranges.empty())
        return joined;

    step.bytes.resize(dataSize);
    std::size_t regionStart = 0;
    std::uint32_t region = 0;
    // Ranges were found in region order, so regionStart only ever moves forward.
    for (const Step::Range& r : step.ranges) {
        while (region < r.region)
            regionStart += regions[region++].size();
        std::memcpy(step.bytes.data() + r.data, before_.data() + regionStart + r.offset, r.length);
        std::memcpy(step.bytes.data() + r.data + r.length, regions[r.region].data() + r.offset, r.length);
    }
    step.ranges.shrink_to_fit();
    step.label = std::move(label);
    step.before = before;
    step.after = after;
    step.mergeable = merge;

    // The steps that could be redone are gone, and with them a clean point among them.
    while (steps_.size() > position_) {
        memory_ -= steps_.back().memoryUsed();
        steps_.pop_back();
    }
    // position_ is not yet advanced here: a clean point equal to it is the state just before the
    // new step and can still be reached by undo.
    if (clean_ && *clean_ > position_)
        clean_.reset();
    memory_ += step.memoryUsed();
    steps_.push_back(std::move(step));
    ++position_;
    while (memory_ > limit_ && steps_.size() > 1)
        dropOldest();
    return true;
}

std::u16string UndoHistory::undoLabel() const
{
    return canUndo() ? steps_[position_ - 1].label : std::u16string();
}

std::u16string UndoHistory::redoLabel() const
{
    return canRedo() ? steps_[position_].label : std::u16string();
}

const UndoHistory::Step* UndoHistory::undo(EditorTables& t)
{
    if (!canUndo())
        return nullptr;
    // The returned pointer refers into steps_ and is good only until that step is removed, for
    // instance by the next commit.
    const Step& step = steps_[--position_];
    apply(t, step, false);
    return &step;
}

const UndoHistory::Step* UndoHistory::redo(EditorTables& t)
{
    if (!canRedo())
        return nullptr;
    const Step& step = steps_[position_++];
    apply(t, step, true);
    return &step;
}

void UndoHistory::apply(EditorTables& t, const Step& step, bool after)
{
    const auto regions = t.regions();
    // Only the recorded ranges are written, so the tables must be exactly as the neighbouring
    // position left them. For length 11 at data 0, the bytes before start at 0 and the bytes after
    // at 11.
    for (const Step::Range& r : step.ranges)
        std::memcpy(regions[r.region].data() + r.offset, step.bytes.data() + r.data + (after ? r.length : 0), r.length);
}

void UndoHistory::clear()
{
    steps_.clear();
    position_ = 0;
    clean_ = 0;
    memory_ = 0;
}

void UndoHistory::setMemoryLimit(std::size_t bytes)
{
    limit_ = bytes;
    // At position 0 the oldest step is the next one to redo, and later steps build on it, so
    // trimming stops there even if memory_ is still above the limit.
    while (memory_ > limit_ && steps_.size() > 1 && position_ > 0)
        dropOldest();
}

void UndoHistory::dropOldest()
{
    memory_ -= steps_.front().memoryUsed();
    steps_.pop_front();
    if (position_ > 0)
        --position_;
    // Positions count from the oldest step, so position 5 with clean point 2 becomes 4 and 1.
    // Clean point 0 lies before the dropped step and is lost.
    if (clean_) {
        if (*clean_ == 0)
            clean_.reset();
        else
            --*clean_;
    }
}

} // namespace quillon
