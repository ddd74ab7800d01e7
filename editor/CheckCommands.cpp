#include "EditorCore.h"
#include "Messages.h"

namespace quillon {

std::vector<std::string> EditorCore::FixDatabase(std::span<const CheckKind> kinds)
{
    // One undo step; it marks the document modified when a byte changed.
    EditStep step(*this, std::u16string(msg::kStepFixDatabase));
    std::vector<std::string> changes = fixDatabase(*tables_, kinds);
    if (changes.empty())
        return changes;
    // Rows of every list may have gone or changed: refill them all, as a load does.
    RefreshSatList();
    RefreshTpList();
    RefreshChannelList();
    RefreshFavList();
    return changes;
}

} // namespace quillon
