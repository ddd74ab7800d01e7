#include "SatEditRules.h"

#include "DialogTexts.h"
#include "NameText.h"

namespace quillon::dialogs {

SatEditLook openSatEdit(SatEditData& data)
{
    SatEditLook look;
    look.satName = data.satName;
    look.lnbFreq = decimalText(data.lnbFreqEntry);
    if (data.focusControl != 0)
        look.focusControl = data.focusControl;
    const bool shownAgain = data.editLook.has_value();
    if (!shownAgain)
        data.editLook = !data.satName.empty();
    look.caption = UiText(*data.editLook ? kSatEditCaption : kSatAddCaption);
    if (!shownAgain && !*data.editLook) {
        // Add look: universal LNB, every switch on its first item.
        look.lnbTypeItem = kLnbUniversal;
        look.lnbFreqEnabled = false;
        data.lnbLowFreq = kUniversalLow;
        data.lnbHighFreq = kUniversalHigh;
        return look;
    }
    // The Edit look, and any look shown again: the boxes from the values. After an OK
    // they are what the user entered, so nothing entered is lost.
    if (data.lnbLowFreq == kUniversalLow && data.lnbHighFreq == kUniversalHigh) {
        look.lnbTypeItem = kLnbUniversal;
        look.lnbFreqEnabled = false; // keeps showing lnbFreqEntry
    } else {
        look.lnbTypeItem = kLnbStandard;
        look.lnbFreqEnabled = true;
        look.lnbFreq = decimalText(data.lnbLowFreq);
    }
    look.lnbPowerItem = data.lnbPower;
    look.tone22kItem = data.tone22k;
    look.switch12vItem = data.switch12v;
    look.searchModeItem = 0;
    look.diseqcItem = diseqcChoice(data.diseqcPort, data.miniDiseqc, data.toneBurst);
    return look;
}

SatEditFields fieldsOf(const SatEditLook& look)
{
    SatEditFields f;
    f.satName = look.satName;
    f.lnbTypeItem = look.lnbTypeItem;
    f.lnbFreq = look.lnbFreq;
    f.diseqcItem = look.diseqcItem;
    f.tone22kItem = look.tone22kItem;
    f.switch12vItem = look.switch12vItem;
    f.lnbPowerItem = look.lnbPowerItem;
    f.searchModeItem = look.searchModeItem;
    return f;
}

void changeLnbType(SatEditData& data, SatEditLook& look, int item)
{
    look.lnbTypeItem = item;
    if (item == kLnbStandard) {
        data.lnbLowFreq = kStandardDefault;
        data.lnbHighFreq = 0;
        look.lnbFreqEnabled = true;
        look.lnbFreq = decimalText(kStandardDefault);
    } else {
        data.lnbLowFreq = kUniversalLow;
        data.lnbHighFreq = kUniversalHigh;
        look.lnbFreqEnabled = false;
        look.lnbFreq = decimalText(kUniversalLow);
    }
}

std::optional<FieldError> acceptSatEdit(SatEditData& data, const SatEditFields& fields)
{
    // LNB oscillators.
    if (fields.lnbTypeItem == kLnbStandard) {
        data.lnbLowFreq = static_cast<std::uint16_t>(readSignedField(fields.lnbFreq));
        data.lnbHighFreq = 0;
    } else {
        data.lnbLowFreq = kUniversalLow;
        data.lnbHighFreq = kUniversalHigh;
    }
    // Switches: the item index is the value.
    data.lnbPower = static_cast<std::uint8_t>(fields.lnbPowerItem);
    data.tone22k = static_cast<std::uint8_t>(fields.tone22kItem);
    data.switch12v = static_cast<std::uint8_t>(fields.switch12vItem);
    data.searchMode = fields.searchModeItem;
    // DiSEqC. A port leaves the tone-burst settings as they were.
    switch (fields.diseqcItem) {
    case kDiseqcOff:
        data.miniDiseqc = 0;
        data.diseqcPort = 0;
        break;
    case kDiseqcMiniA:
    case kDiseqcMiniB:
        data.miniDiseqc = 1;
        data.toneBurst = fields.diseqcItem == kDiseqcMiniA ? 1 : 2;
        data.diseqcPort = 0;
        break;
    default:
        if (fields.diseqcItem >= kDiseqcLnb1 && fields.diseqcItem <= kDiseqcLnb1 + 3)
            data.diseqcPort = static_cast<std::uint8_t>(fields.diseqcItem - kDiseqcLnb1 + 1);
        break;
    }
    // The edit boxes, in control order. An empty name passes; the command refuses it.
    if (static_cast<int>(fields.satName.size()) > kSatNameMaxLength)
        return FieldError { kSatNameBox, fillPrompt(kPromptMaxCharacters, kSatNameMaxLength) };
    // A typed name must fit the code page, or the record would hold '?' in its place. The
    // name the dialog opened with passes as it is, whatever its characters.
    if (fields.satName != data.satName) {
        const std::u16string unheld = unheldCharacter(fields.satName);
        if (!unheld.empty())
            return FieldError { kSatNameBox,
                fillPrompt(kPromptNameCodePage, UiText(characterSetTitle(codePageName())), UiText::value(unheld)) };
    }
    data.satName = fields.satName;
    // The "LNB Freq" box is checked also while it is disabled.
    const auto entry = parseUnsignedField(fields.lnbFreq);
    if (!entry)
        return FieldError { kLnbFreqBox, UiText(kPromptPositiveInteger) };
    if (*entry > kLnbFreqMax)
        return FieldError { kLnbFreqBox, fillPrompt(kPromptIntegerBetween, 0, kLnbFreqMax) };
    data.lnbFreqEntry = *entry;
    return std::nullopt;
}

} // namespace quillon::dialogs
