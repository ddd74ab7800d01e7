// The go-to (CGoToX) and move-to (CMoveToDlg) dialogs without their widgets: one number,
// its opening text and its OK processing. The view acts on the number after OK.
#pragma once

#include "FieldText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::dialogs {

// Control ids of the number boxes.
inline constexpr int kGoToNumberBox = 1018;
inline constexpr int kMoveToNumberBox = 1019;

// Both dialogs take 1..5000, whatever the number of channels; the view applies its own bound.
inline constexpr std::uint32_t kNumberMin = 1;
inline constexpr std::uint32_t kNumberMax = 5000;

// Texts of the two dialogs.
inline constexpr std::u16string_view kGoToCaption = QUILLON_TR("DialogTexts", "Go to Line");
inline constexpr std::u16string_view kGoToLabel = QUILLON_TR("DialogTexts", "Go to..");
inline constexpr std::u16string_view kGoToButton = QUILLON_TR("DialogTexts", "Go");
inline constexpr std::u16string_view kMoveToCaption = QUILLON_TR("DialogTexts", "Channel Move");
inline constexpr std::u16string_view kMoveToLabel = QUILLON_TR("DialogTexts", "Move to..");
inline constexpr std::u16string_view kMoveToButton = QUILLON_TR("DialogTexts", "Move");
inline constexpr std::u16string_view kExitButton = QUILLON_TR("DialogTexts", "Exit");

enum class NumberDialog { GoTo, MoveTo };

struct NumberData {
    NumberDialog dialog = NumberDialog::GoTo;
    std::uint32_t number = 0; // shown as "0" when the dialog opens
};

// What the user leaves in the edit box when pressing "Go" / "Move" (or Enter).
struct NumberFields {
    std::u16string text;
};

// The box text the dialog opens with.
NumberFields openNumberDialog(const NumberData& data);
// OK processing: an unsigned number, then 1..5000. On success data.number holds it; on
// failure the box keeps its text and the dialog stays open with the returned prompt.
std::optional<FieldError> acceptNumberDialog(NumberData& data, const NumberFields& fields);

} // namespace quillon::dialogs
