/*
 * Supplies the opening text and the OK check of the number dialogs as plain functions over their
 * data, without widgets.
 */
#include "NumberRules.h"

#include "DialogTexts.h"

namespace quillon::dialogs {

NumberFields openNumberDialog(const NumberData& data)
{
    return NumberFields { decimalText(data.number) };
}

std::optional<FieldError> acceptNumberDialog(NumberData& data, const NumberFields& fields)
{
    // The two dialogs give their number box different ids, so the error has to carry the one in
    // use.
    const int control = data.dialog == NumberDialog::GoTo ? kGoToNumberBox : kMoveToNumberBox;
    // An unsigned integer.
    const auto value = parseUnsignedField(fields.text);
    if (!value)
        return FieldError { control, UiText(kPromptPositiveInteger) };
    // Between 1 and 5000.
    if (*value < kNumberMin || *value > kNumberMax)
        return FieldError { control, fillPrompt(kPromptIntegerBetween, kNumberMin, kNumberMax) };
    // Reached only by a valid value; a refusal keeps the earlier number.
    data.number = *value;
    return std::nullopt;
}

} // namespace quillon::dialogs
