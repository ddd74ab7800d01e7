// Command ids, double clicks and the Delete key reach their operations here; the tables of
// which id means what are in ContextMenus.cpp.
#include "CommandIds.h"
#include "ContextMenus.h"
#include "EditorCore.h"
#include "ListRows.h"

#include <algorithm>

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
        Copy(id == cmd::FavMenuCopy ? ListId::Favourites : ListId::Channels);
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

void EditorCore::Copy(ListId list)
{
    if (!selection(list).empty())
        ui_.setClipboardText(copyText(list));
}

std::u16string EditorCore::copyText(ListId list) const
{
    std::u16string text;
    const int columns = static_cast<int>(listColumns(list).size());
    for (int row : selection(list).rows) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += u'\t';
            std::u16string cell = cellText(list, row, c);
            std::replace_if(
                cell.begin(), cell.end(), [](char16_t ch) { return ch == u'\t' || ch == u'\n' || ch == u'\r'; }, u' ');
            text += cell;
        }
        text += u'\n';
    }
    return text;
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
