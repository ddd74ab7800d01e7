// How the editor core reaches the user: message boxes, the modal edit dialogs and the
// document's modified flag. The Qt view implements it with real boxes and dialogs; the
// tests implement it with a script of answers.
//
// A run*Dialog call shows the dialog with the values in data (its opening look comes from
// the dialogs' rules) and returns true for OK, false for Cancel. The dialog runs its own
// field checks (acceptChEdit, acceptSatEdit, acceptTpEdit) while it is open; on OK, data
// holds what the user entered. A command that rejects a value calls the same run again
// with the same data object, so the dialog reopens with what the user entered.
#pragma once

#include "ChEditRules.h"
#include "ChannelSort.h"
#include "NumberRules.h"
#include "SatEditRules.h"
#include "TpEditRules.h"
#include "UiText.h"

#include <string_view>

namespace quillon {

enum class MessageIcon { None, Warning, Information, Critical };

// A transponder as Move to Transponder picks it: a satellite row and a row of that
// satellite's transponder list (transponderRows, TableFacts.h).
struct TransponderChoice {
    int satRow = -1;
    int tpRow = -1;
    bool operator==(const TransponderChoice&) const = default;
};

class EditorUi {
public:
    virtual ~EditorUi() = default;

    // A message box with an OK button. Texts come as the core marked them (UiText.h); a
    // front end that translates does so here, at its door.
    virtual void messageBox(const UiText& text, std::u16string_view caption, MessageIcon icon) = 0;

    virtual bool runSatEditDialog(dialogs::SatEditData& data) = 0;
    virtual bool runTpEditDialog(dialogs::TpEditData& data) = 0;
    virtual bool runChEditDialog(dialogs::ChEditData& data) = 0;

    // The document now differs from its file (the save prompt must be offered).
    virtual void documentModified() = 0;
    // The undo history decided the modified flag: false when the tables are again those of
    // the file (undone back to the last save), true otherwise.
    virtual void setDocumentModified(bool modified)
    {
        if (modified)
            documentModified();
    }

    // A passing note in the status bar, for what needs no box.
    virtual void statusMessage(const UiText& text) { (void)text; }

    // ----- Navigation dialogs
    // The go-to or move-to dialog (data.dialog says which), modal; it runs
    // acceptNumberDialog itself. True for OK, with data.number set (1..5000).
    virtual bool runNumberDialog(dialogs::NumberData& data) = 0;
    // The one modeless find dialog: create and show it (the core knows none is open), or
    // give the open one the keyboard focus. Its "Next" / "Prev" buttons call
    // EditorCore::FindNextChannel / FindPrevChannel; when its window goes, the view calls
    // EditorCore::findDialogClosed.
    virtual void createFindDialog() = 0;
    virtual void focusFindDialog() = 0;

    // ----- Bulk channel commands
    // The sort dialog, modal, opened with request (key, whole list or selection, direction);
    // true for OK, with request holding the user's choice.
    virtual bool runSortDialog(SortRequest& request) = 0;
    // The Move to Transponder dialog, modal, opened on choice; true for OK, with choice
    // naming a transponder row of a satellite that lists some.
    virtual bool runTransponderChoiceDialog(TransponderChoice& choice) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const UiText& text, std::u16string_view caption) = 0;
    // Puts text on the system clipboard (the Copy command and Ctrl+C only).
    virtual void setClipboardText(std::u16string_view /*text*/) { }
};

} // namespace quillon
