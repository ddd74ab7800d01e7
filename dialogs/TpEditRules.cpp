/*
 * Maps transponder data to what the dialog shows and back again. openTpEdit() produces the look,
 * fieldsOf() reduces it to the box contents, and acceptTpEdit() stores them without refusing
 * anything.
 */
#include "TpEditRules.h"

#include "DialogTexts.h"
#include "FieldText.h"

namespace quillon::dialogs {

TpEditLook openTpEdit(const TpEditData& data)
{
    TpEditLook look;
    look.caption = UiText(data.isEdit == 1 ? kTpEditCaption : kTpNewCaption, { UiText::value(data.satNameText) });
    // Values outside the list, kNoItem among them, select no item; acceptTpEdit() turns -1 back
    // into kNoItem.
    look.fecItem = data.fec <= 6 ? data.fec : -1;
    look.polarItem = data.polarization <= 1 ? data.polarization : -1;
    look.frequency = data.typed ? data.frequencyText : decimalText(data.frequency);
    look.symbolRate = data.typed ? data.symbolRateText : decimalText(data.symbolRate);
    if (data.focusControl != 0)
        look.focusControl = data.focusControl;
    return look;
}

TpEditFields fieldsOf(const TpEditLook& look)
{
    return TpEditFields { look.frequency, look.symbolRate, look.polarItem, look.fecItem };
}

void acceptTpEdit(TpEditData& data, const TpEditFields& fields)
{
    data.fec = fields.fecItem < 0 ? kNoItem : static_cast<std::uint8_t>(fields.fecItem);
    data.polarization = fields.polarItem < 0 ? kNoItem : static_cast<std::uint8_t>(fields.polarItem);
    // Text that is no number stores 0 here, which is why the raw texts are kept below and shown on
    // reopening.
    data.frequency = readSignedField(fields.frequency);
    data.symbolRate = readSignedField(fields.symbolRate);
    data.frequencyText = fields.frequency;
    data.symbolRateText = fields.symbolRate;
    data.typed = true;
}

} // namespace quillon::dialogs
