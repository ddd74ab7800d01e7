// The editor's own message texts and captions, exactly as the user sees them (spelling
// included). Owned by the editor core; every command takes its texts from here.
#pragma once

#include <string>
#include <string_view>

namespace quillon::msg {

inline constexpr std::u16string_view kAppTitle = u"Quillon";
inline constexpr std::u16string_view kCaptionError = u"ERROR";
inline constexpr std::u16string_view kCaptionWarning = u"WARNNING";

// Satellites.
inline constexpr std::u16string_view kSatMemoryFull = u"Satellite Momery full.";
inline constexpr std::u16string_view kSatNameInvalid = u"Satellite Name Invalid!";
inline constexpr std::u16string_view kSelectSatellite = u"Select Satellite!";
// "This Satellite don't delete. %s have %d channel(s)"
std::u16string satelliteHasChannels(std::u16string_view name, int count);

// Transponders.
inline constexpr std::u16string_view kSelectSatelliteForTp = u"Select Satellite";
inline constexpr std::u16string_view kSatelliteError = u"Satellite Error.";
inline constexpr std::u16string_view kSelectTp = u"Select TP";
inline constexpr std::u16string_view kMemoryFull = u"Memory Full";
inline constexpr std::u16string_view kCheckFrequency = u"Invalid Data! Check Frequency";
inline constexpr std::u16string_view kCheckSymbolRate = u"Invalid Data! Check SymbolRate";
inline constexpr std::u16string_view kCheckFec = u"Invalid Data! Check FEC";
// "This Transponder don't delete. It has %d channel(s)"
std::u16string transponderHasChannels(int count);

// Channels.
inline constexpr std::u16string_view kSelectTpAndSatellite = u"Select Tp & Satellite First!";
inline constexpr std::u16string_view kChannelOverflow = u"Sorry!, Channel Overflow";
inline constexpr std::u16string_view kCheckVideoPid = u"Check Video PID!!";
inline constexpr std::u16string_view kCheckAudioPid = u"Check Audio PID!!";
inline constexpr std::u16string_view kCheckPcrPid = u"Check PCR PID!!";
inline constexpr std::u16string_view kServiceNameInvalid = u"ServiceName Invalid";
inline constexpr std::u16string_view kSelectChannel = u"Select Channel!";
inline constexpr std::u16string_view kNoChannel = u"No Channel!";

// Favourites (n is 0..15, shown as "FAV n+1").
// "%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels."
std::u16string favListFull(int n, int added, int notFitting);
// "%1 channel(s) already in FAV %2 were skipped."
std::u16string favAlreadyIn(int n, int count);

// Navigation.
inline constexpr std::u16string_view kNotFound = u"Not Found";
// "There are only %1 channels in this list.": go to or move to past the last channel.
std::u16string onlyChannels(int count);

} // namespace quillon::msg
