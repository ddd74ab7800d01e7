// Command ids, double clicks and the Delete key reach their operations here; the tables of
// which id means what are in ContextMenus.cpp.
#include "ContextMenus.h"
#include "EditorCore.h"

namespace quillon {

bool EditorCore::runCommand(int id)
{
    const auto route = commandRoute(id);
    if (!route)
        return false;
    // Every command is one undo step; one that changes no table leaves none.
    EditStep step(*this, stepLabel(route->op));
    switch (route->op) {
    case Operation::AddSatellite:
        AddSatellite();
        break;
    case Operation::EditSatellite:
        EditSatellite();
        break;
    case Operation::DeleteSatellite:
        DeleteSatellite();
        break;
    case Operation::AddTransponder:
        AddTransponder();
        break;
    case Operation::EditTransponder:
        EditTransponder();
        break;
    case Operation::DeleteTransponder:
        DeleteTransponder();
        break;
    case Operation::AddChannel:
        AddChannel();
        break;
    case Operation::EditChannel:
        EditChannel();
        break;
    case Operation::DeleteChannel:
        DeleteChannel();
        break;
    case Operation::GoTo:
        GoToCommand();
        break;
    case Operation::MoveTo:
        MoveToCommand();
        break;
    case Operation::Find:
        FindCommand();
        break;
    case Operation::Cut:
        Cut();
        break;
    case Operation::Copy:
        Copy();
        break;
    case Operation::Paste:
        Paste();
        break;
    case Operation::AddToFavList:
        AddToFavList(route->favList);
        break;
    case Operation::ShowFavList:
        ShowFavList(route->favList);
        break;
    case Operation::DeleteFavSelection:
        DeleteFavSelection();
        break;
    }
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
