// The channel dialog (CChEditDlg) without its widgets: its data, what it shows when it
// opens, and its OK processing. The channel commands fill ChEditData and read it back;
// the Qt dialog shows ChEditLook and hands the typed texts back as ChEditFields.
#pragma once

#include "FieldText.h"
#include "UiText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillon::dialogs {

// Control ids of the channel dialog, used to say which control a failed check focuses.
enum ChEditControl : int {
    kChNameBox = 1003,
    kVideoPidBox = 1004,
    kAudioPidBox = 1005,
    kPcrPidBox = 1006,
    kProviderBox = 1032,
    kVideoCodecBox = 1033,
    kAudioCodecBox = 1034,
    kServiceIdText = 1035,
    kLockButton = 1007,
    kUnlockButton = 1008,
};

// The dialog's data members; those that mirror a ChInfo field carry its name.
struct ChEditData {
    std::u16string chName;
    std::uint32_t videoPid = 0;
    std::uint32_t audioPid = 0;
    std::uint32_t pcrPid = 0;
    std::uint32_t serviceId = 0;
    std::u16string provider;
    std::uint16_t codecs = 0; // high byte audio codec item, low byte video codec (0 MPEG2, 2 H264)
    std::uint8_t locked = 0;
    std::int32_t isRadio = 0; // 1: radio channel, the Video PID box is disabled
    // The control that has the keyboard focus, its text selected, when the dialog opens
    // (0: the name box). A command that refuses a value sets it to that value's control
    // before showing the dialog again.
    int focusControl = 0;
};

// Characters a channel name field stores; the name box takes no more, and OK refuses a
// longer name that reached the box some other way.
inline constexpr int kChNameMaxLength = 15;
inline constexpr int kProviderBoxLimit = 20; // characters the (hidden) provider box takes
inline constexpr std::uint32_t kPidMax = 8190;
inline constexpr std::uint32_t kServiceIdMax = 65536;

// What the dialog shows when it opens.
struct ChEditLook {
    UiText caption;
    std::u16string chName, videoPid, audioPid, pcrPid, provider, serviceId; // box texts
    int nameBoxLimit = kChNameMaxLength;
    int providerBoxLimit = kProviderBoxLimit;
    int focusControl = kChNameBox;
    bool videoPidEnabled = true;
    int videoCodecItem = 0; // 0 "MPEG2", 1 "H264"
    int audioCodecItem = 0; // 0..2, or -1: no item selected
    bool lockChecked = false; // "Lock" checked, else "UnLock"
};

// What the user leaves in the controls when pressing OK.
struct ChEditFields {
    std::u16string chName, videoPid, audioPid, pcrPid, provider, serviceId;
    int videoCodecItem = 0;
    int audioCodecItem = 0; // -1: none
    bool lockChecked = false;
};

ChEditLook openChEdit(const ChEditData& data);
// The fields of a dialog that opened with this look and was left untouched.
ChEditFields fieldsOf(const ChEditLook& look);

// OK processing: checks the fields in control order and, when all pass, stores them in
// data (codecs and locked included). On a failure data keeps what the checks before it
// stored and the dialog stays open with the returned prompt.
std::optional<FieldError> acceptChEdit(ChEditData& data, const ChEditFields& fields);

} // namespace quillon::dialogs
