// Channel navigation, a part of the editing session (EditorCore.h): go to a number, move
// the selection to a number, and find by name with the state of the find dialog. Touch this
// file for how the user reaches a channel by number or name.
#pragma once

#include "SessionPart.h"

namespace quillon {

class Navigation final : public SessionPart {
public:
    explicit Navigation(EditorCore& session)
        : SessionPart(session)
    {
    }

    // The go-to command (ChMenuGoTo, ChGoTo): the go-to dialog, then GoToChannel.
    void GoToCommand();
    // The move-to command (ChMenuMoveTo, ChMoveTo): the move-to dialog, then MoveChannelsTo.
    void MoveToCommand();
    // The find command (ChMenuFind, ChFind): opens the find dialog, or focuses the open one.
    void FindCommand();
    // The view's find dialog window went away (Exit, Escape, or with the main window).
    void findDialogClosed() { findDialogOpen_ = false; }
    bool findDialogOpen() const { return findDialogOpen_; }
    // Selects channel number k (1-based) alone and scrolls it into view. Past the last
    // channel it says how many there are; below 1 it does nothing.
    void GoToChannel(int number);
    // Moves the selected channels to number k (1-based); only row k-1 is selected afterwards.
    // Past the last channel it says how many there are and moves nothing.
    void MoveChannelsTo(int number);
    // The find dialog's "Next" and "Prev": search the channel names for text (decoded names,
    // case-insensitive), after / before the first selected row. Past the end of the list the
    // search goes on from the other end with a status-bar note; "Not Found" only when no row
    // matches.
    void FindNextChannel(std::u16string_view text);
    void FindPrevChannel(std::u16string_view text);

private:
    bool findDialogOpen_ = false;
    void findChannel(std::u16string_view text, bool forward);
};

} // namespace quillon
