// Command ids, double clicks and the Delete key reach their operations here; which id runs
// what is the operation table's (Operations.cpp), which id a list's menu, double click and
// Delete key send is ContextMenus.cpp's.
#include "ContextMenus.h"
#include "EditorCore.h"
#include "Operations.h"

namespace quillon {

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
