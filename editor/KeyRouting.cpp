// Command ids, double clicks and the Delete key reach their operations here; which id runs
// what is the operation table's (Operations.cpp), which id a list's menu, double click and
// Delete key send is ContextMenus.cpp's.
#include "ContextMenus.h"
#include "EditorCore.h"
#include "ListKeys.h"
#include "Operations.h"

namespace quillon {

namespace {

constexpr ListKeyBinding kListKeys[] = {
    { "Return", ListKeyAction::Edit, QUILLON_TR8("ContextMenus", "Edit the current row") },
    { "Enter", ListKeyAction::Edit, QUILLON_TR8("ContextMenus", "Edit the current row") },
    { "F2", ListKeyAction::Edit, QUILLON_TR8("ContextMenus", "Edit the current row") },
    { "Del", ListKeyAction::Delete, QUILLON_TR8("ContextMenus", "Delete the selected rows") },
    { "Ctrl+C", ListKeyAction::Copy, QUILLON_TR8("ContextMenus", "Copy the selected rows") },
    { "Ctrl+X", ListKeyAction::Cut, QUILLON_TR8("ContextMenus", "Cut the selected rows, to paste them elsewhere") },
    { "Ctrl+V", ListKeyAction::Paste, QUILLON_TR8("ContextMenus", "Paste the rows cut or copied") },
    { "Esc", ListKeyAction::DropCutMark, QUILLON_TR8("ContextMenus", "Cancel a cut") },
    { "Alt+Up", ListKeyAction::MoveUp, QUILLON_TR8("ContextMenus", "Move the selected rows one row up") },
    { "Alt+Down", ListKeyAction::MoveDown, QUILLON_TR8("ContextMenus", "Move the selected rows one row down") },
    { "Alt+Home", ListKeyAction::MoveToTop, QUILLON_TR8("ContextMenus", "Move the selected rows to the top") },
    { "Alt+End", ListKeyAction::MoveToBottom, QUILLON_TR8("ContextMenus", "Move the selected rows to the bottom") },
};

} // namespace

std::span<const ListKeyBinding> listKeyBindings()
{
    return kListKeys;
}

std::optional<ListKey> listKeyOfAction(ListKeyAction action)
{
    switch (action) {
    case ListKeyAction::Cut:
        return ListKey::Cut;
    case ListKeyAction::Paste:
        return ListKey::Paste;
    case ListKeyAction::MoveUp:
        return ListKey::MoveUp;
    case ListKeyAction::MoveDown:
        return ListKey::MoveDown;
    case ListKeyAction::MoveToTop:
        return ListKey::MoveToTop;
    case ListKeyAction::MoveToBottom:
        return ListKey::MoveToBottom;
    default:
        return std::nullopt;
    }
}

bool listKeyActs(ListId list, ListKeyAction action)
{
    switch (action) {
    case ListKeyAction::Edit:
        return doubleClickCommand(list).has_value();
    case ListKeyAction::Delete:
    case ListKeyAction::Copy:
        return true;
    case ListKeyAction::DropCutMark:
        // Only a cut can be cancelled; the channel list also marks copied rows.
        return listKeyCommand(list, ListKey::Cut).has_value();
    default:
        return listKeyCommand(list, *listKeyOfAction(action)).has_value();
    }
}

bool EditorCore::runCommand(int id)
{
    const auto match = operationFor(id);
    if (!match)
        return false;
    // Whatever the filter hid since the selection was made takes no part.
    filterCommands_.dropHiddenFromSelection();
    // Every command is one undo step; one that changes no table leaves none.
    EditStep step(*this, undo_.stepLabel(match->operation->label, match->n));
    match->operation->run(*this, match->n);
    return true;
}

void EditorCore::doubleClick(ListId list)
{
    if (const auto id = doubleClickCommand(list))
        runCommand(*id);
}

void EditorCore::deleteKey(std::optional<ListId> focused)
{
    // A selector or any other window with the focus: nothing.
    if (focused)
        runCommand(deleteKeyCommand(*focused));
}

} // namespace quillon
