// Removal of favourite entries, shared by the channel Delete command and the favourites
// commands.
#include "EditorCore.h"

#include "TableFacts.h"

namespace quillon {

void EditorCore::RemoveFavEntry(int n, int k)
{
    removeFavEntry(*tables_, n, k);
}

} // namespace quillon
