// Drag and drop, a part of the editing session (EditorCore.h): the drag state followed
// through "which list and row is under the cursor", and the four drops. The view translates
// mouse positions into lists and rows and draws the drag image itself. Touch this file for
// what a drop does.
#pragma once

#include "SessionPart.h"

#include <optional>

namespace quillon {

class DragDrop final : public SessionPart {
public:
    explicit DragDrop(EditorCore& session)
        : SessionPart(session)
    {
    }

    struct DropHighlight {
        ListId list;
        int row; // -1: every row of the list
        bool operator==(const DropHighlight&) const = default;
    };
    bool dragging() const { return dragging_; }
    // The list and row under the cursor while dragging, if any.
    std::optional<DropHighlight> dropHighlight() const { return highlight_; }
    // Where a drop now would put the dragged rows, as the view draws it: a line above
    // shown row `row` of list (its shown row count: below the last row). None when a drop
    // there would do nothing.
    struct DropLine {
        ListId list;
        int row;
        bool operator==(const DropLine&) const = default;
    };
    std::optional<DropLine> dropLine() const;
    ListId srcList() const { return srcList_; }
    ListId hoverList() const { return hoverList_; }
    int dropIdx() const { return dropIdx_; }
    std::optional<ListId> dstList() const { return dstList_; }
    // A list's begin-drag notification (channels, favourites, satellites). False when no drag
    // starts (no selected row, or the transponder list); then the view starts no drag either.
    bool BeginListDrag(ListId list);
    // A mouse move while dragging (row -1: over the list but on no row; no list: over
    // anything else).
    void TrackDrag(std::optional<ListId> over, int row);
    // The button release while dragging: ends the drag and drops on the list under the cursor.
    void FinishDrag(std::optional<ListId> over, int row);
    // Applies a drop of source's selection on target at dropIdx.
    void DropSelection(ListId source, ListId target);
    // Channel rows join the favourite list on show before row t (at its end for t -1).
    void addChannelsToFavourites(int t, std::span<const int> rows);

private:
    bool dragging_ = false;
    ListId srcList_ = ListId::Channels;
    ListId hoverList_ = ListId::Channels;
    int dropIdx_ = -1;
    std::optional<ListId> dstList_;
    std::optional<DropHighlight> highlight_;
    void setHighlight(std::optional<DropHighlight> h);
    // Drop cases: channel reorder, channels into the favourite list, favourite reorder,
    // satellite reorder.
    void dropChannelsOnChannels(int t);
    void dropChannelsOnFavourites(int t);
    void dropFavouritesOnFavourites(int t);
    void dropSatellitesOnSatellites(int t);
    // Reorder, then reselect, for the three reordering drops: moveRows rewrites the list
    // under one Reset and says whether any row moved; then rows first .. first + count - 1
    // that lie in the list become the selection. Returns what moveRows said.
    bool reorderThenReselect(ListId list, int first, int count, const std::function<bool()>& moveRows);
};

} // namespace quillon
