// Reading numbers out of the text of an edit box, the two ways the dialogs do it.
#pragma once

#include "UiText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::dialogs {

// An unsigned 32-bit integer: blanks around it allowed, an optional '+', at least one
// digit, nothing else. A minus sign, other characters, an empty text or a value above
// 4294967295 give nothing (the dialog then says "Enter a positive integer.").
std::optional<std::uint32_t> parseUnsignedField(std::u16string_view text);

// A signed 32-bit integer, as an edit box's integer value is read: blanks around it
// allowed, an optional sign, digits. Anything that is not such a number reads as 0.
std::int32_t readSignedField(std::u16string_view text);

// Decimal text of a number ("%d" / "%u").
std::u16string decimalText(long long value);

// A field check that failed: the control to focus and the prompt to show.
struct FieldError {
    int controlId = 0;
    UiText message;
};

} // namespace quillon::dialogs
