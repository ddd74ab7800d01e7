// The find dialog (CFineChDlg) without its widgets: its texts and the check of the search
// text that "Next" and "Prev" read from the edit box before the view searches.
#pragma once

#include "FieldText.h"

#include <optional>
#include <string_view>

namespace quillon::dialogs {

inline constexpr int kFindTextBox = 1020;
inline constexpr int kFindTextLimit = 20; // characters the edit box takes

inline constexpr std::u16string_view kFindCaption = QUILLON_TR("DialogTexts", "Find Channel Name");
inline constexpr std::u16string_view kFindNextButton = QUILLON_TR("DialogTexts", "Next");
inline constexpr std::u16string_view kFindPrevButton = QUILLON_TR("DialogTexts", "Prev");
inline constexpr std::u16string_view kFindExitButton = QUILLON_TR("DialogTexts", "Exit");

// The search text as the buttons read it: more than 20 characters (UTF-16 units; the box
// is limited to 20, so only a pasted or programmatic text gets here) is refused with
// "Enter no more than %1 characters." (20). An empty text passes; the search then does nothing.
std::optional<FieldError> checkFindText(std::u16string_view text);

} // namespace quillon::dialogs
