// The transponder dialog (CTpEditDlg) without its widgets: its data, its look when it
// opens and its OK processing. The dialog makes no range checks; the transponder commands
// check the values after OK.
#pragma once

#include "UiText.h"

#include <cstdint>
#include <string>

namespace quillon::dialogs {

enum TpEditControl : int { kFrequencyBox = 1013, kSymbolRateBox = 1014, kPolarBox = 1015, kFecBox = 1016 };

// The dialog's data members; those that mirror a TpInfo field carry its name.
struct TpEditData {
    std::int32_t isEdit = 0; // 1: an existing transponder ("TP Edit - %s")
    std::u16string satNameText;
    std::int32_t frequency = 0;
    std::int32_t symbolRate = 0;
    std::uint8_t polarization = 0; // 0 "Vertical", 1 "Horizontal"
    std::uint8_t fec = 0; // 0..6 "1/2" .. "Auto"
    // The control that has the keyboard focus, its text selected, when the dialog opens
    // (0: the Frequency box). A command that refuses a value sets it before showing the
    // dialog again.
    int focusControl = 0;
    // The number boxes' texts as the user left them at OK: a dialog shown again after a
    // refusal shows these rather than the numbers read from them ("27.5k" reads as 0).
    std::u16string frequencyText, symbolRateText;
    bool typed = false;
};

inline constexpr std::uint8_t kNoItem = 255; // a box with no selection reads as 255

struct TpEditLook {
    UiText caption;
    std::u16string frequency, symbolRate; // box texts
    int polarItem = 0; // -1: no item
    int fecItem = 0; // -1: no item
    int focusControl = kFrequencyBox;
};

struct TpEditFields {
    std::u16string frequency, symbolRate;
    int polarItem = 0; // -1: none
    int fecItem = 0; // -1: none
};

TpEditLook openTpEdit(const TpEditData& data);
TpEditFields fieldsOf(const TpEditLook& look);
// OK processing: reads the boxes into data. Always succeeds.
void acceptTpEdit(TpEditData& data, const TpEditFields& fields);

} // namespace quillon::dialogs
