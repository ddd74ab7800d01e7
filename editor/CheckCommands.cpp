#include "EditorCore.h"

namespace quillon {

std::vector<std::string> EditorCore::FixDatabase(std::span<const CheckKind> kinds)
{
    std::vector<std::string> changes = fixDatabase(*tables_, kinds);
    if (changes.empty())
        return changes;
    // Rows of every list may have gone or changed: refill them all, as a load does.
    RefreshSatList();
    RefreshTpList();
    RefreshChannelList();
    RefreshFavList();
    markModified();
    return changes;
}

} // namespace quillon
