// The satellite dialog (CSatEditDlg) without its widgets: its data, its Add or Edit look
// when it opens, the LNB type switch, and its OK processing. The satellite commands fill
// SatEditData and read it back; the Qt dialog shows SatEditLook and hands the controls'
// state back as SatEditFields.
#pragma once

#include "FieldText.h"
#include "Records.h"
#include "UiText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillon::dialogs {

enum SatEditControl : int {
    kSatNameBox = 1009,
    kLnbTypeBox = 1017,
    kLnbFreqBox = 1010,
    kDiseqcBox = 1012,
    kTone22kBox = 1013,
    kSwitch12vBox = 1014,
    kLnbPowerBox = 1015,
    kSearchModeBox = 1016,
};

// Items of the boxes.
enum LnbTypeItem : int { kLnbStandard = 0, kLnbUniversal = 1 };
enum DiseqcItem : int { kDiseqcOff = 0, kDiseqcMiniA = 1, kDiseqcMiniB = 2, kDiseqcLnb1 = 3 }; // LNB1..LNB4 = 3..6

inline constexpr int kSatNameMaxLength = 128; // characters OK accepts in the name box
// Characters the name box takes: what the record's name field stores (15 code-page bytes).
inline constexpr int kSatNameBoxLimit = 15;
inline constexpr std::uint32_t kLnbFreqMax = 50000;
inline constexpr std::uint16_t kUniversalLow = kUniversalLnbLow, kUniversalHigh = kUniversalLnbHigh, kStandardDefault = 5150;

// The dialog's data members; those that mirror a SatInfo field carry its name.
struct SatEditData {
    std::u16string satName; // empty: the dialog opens in its Add look
    std::uint16_t lnbLowFreq = 0;
    std::uint16_t lnbHighFreq = 0;
    std::uint8_t lnbPower = 0;
    std::uint8_t tone22k = 0;
    std::uint8_t switch12v = 0;
    std::uint8_t miniDiseqc = 0;
    std::uint8_t toneBurst = 0;
    std::uint8_t diseqcPort = 0;
    std::int32_t searchMode = 0;
    std::uint32_t lnbFreqEntry = 0; // the number of the "LNB Freq" box, for validation only
    // Set when the dialog first opens: its look is the Edit look (a name was given) or the
    // Add look. Shown again with the same data, the dialog keeps that look and shows the
    // values entered at the last OK, whatever the name.
    std::optional<bool> editLook;
    // The control that has the keyboard focus, its text selected, when the dialog opens
    // (0: the name box). A command that refuses a value sets it before showing it again.
    int focusControl = 0;
};

struct SatEditLook {
    UiText caption;
    std::u16string satName; // name box text
    int nameBoxLimit = kSatNameBoxLimit;
    int focusControl = kSatNameBox;
    int lnbTypeItem = kLnbUniversal;
    bool lnbFreqEnabled = false;
    std::u16string lnbFreq; // "LNB Freq" box text
    int diseqcItem = kDiseqcOff;
    int tone22kItem = 0, switch12vItem = 0, lnbPowerItem = 0, searchModeItem = 0;
};

struct SatEditFields {
    std::u16string satName;
    int lnbTypeItem = kLnbUniversal;
    std::u16string lnbFreq;
    int diseqcItem = kDiseqcOff;
    int tone22kItem = 0, switch12vItem = 0, lnbPowerItem = 0, searchModeItem = 0;
};

// Opening: the first time the look by satName alone (empty: Add, otherwise Edit). The Add
// look also sets the universal oscillators into data, as the dialog does. Opened again,
// the look keeps its caption and shows the values data holds from the last OK.
SatEditLook openSatEdit(SatEditData& data);
SatEditFields fieldsOf(const SatEditLook& look);

// The LNB type box changed to item: sets the oscillators in data and returns the new
// state of the "LNB Freq" box (enabled, text) in look.
void changeLnbType(SatEditData& data, SatEditLook& look, int item);

// OK processing: LNB, switches, DiSEqC, then the checks of the name and "LNB Freq" boxes.
// On a failure data keeps what the steps before stored and the dialog stays open. A name
// other than data's with a character the code page has no bytes for is refused.
std::optional<FieldError> acceptSatEdit(SatEditData& data, const SatEditFields& fields);

} // namespace quillon::dialogs
