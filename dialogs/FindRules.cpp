/*
 * Refuses a search text over the length limit, returning the box to focus and the prompt to show.
 */
#include "FindRules.h"

#include "DialogTexts.h"

namespace quillon::dialogs {

std::optional<FieldError> checkFindText(std::u16string_view text)
{
    if (text.size() > static_cast<std::size_t>(kFindTextLimit))
        return FieldError { kFindTextBox, fillPrompt(kPromptMaxCharacters, kFindTextLimit) };
    return std::nullopt;
}

} // namespace quillon::dialogs
