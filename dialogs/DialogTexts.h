// The texts the edit dialogs show: captions, item texts and the standard field-check
// prompts. Kept together so the Qt dialogs and the rules use the same words.
// The Qt dialogs read these; they do not copy them.
#pragma once

#include "TuningText.h"
#include "UiText.h"

#include <string>
#include <string_view>

namespace quillon::dialogs {

// Standard field-check prompts. %1 and %2 are filled by fillPrompt.
inline constexpr std::u16string_view kPromptPositiveInteger = QUILLON_TR("DialogTexts", "Enter a positive integer.");
inline constexpr std::u16string_view kPromptIntegerBetween = QUILLON_TR("DialogTexts", "Enter an integer between %1 and %2.");
inline constexpr std::u16string_view kPromptMaxCharacters = QUILLON_TR("DialogTexts", "Enter no more than %1 characters.");

// Channel dialog.
inline constexpr std::u16string_view kChEditCaption = QUILLON_TR("DialogTexts", "Edit Channel");
inline constexpr std::u16string_view kVideoCodecItems[] = { u"MPEG2", u"H264" };
inline constexpr std::u16string_view kAudioCodecItems[] = { u"MPEG2", u"MP3", u"Dolby Digital" };

// Satellite dialog.
inline constexpr std::u16string_view kSatAddCaption = QUILLON_TR("DialogTexts", "Add New Satellite");
inline constexpr std::u16string_view kSatEditCaption = QUILLON_TR("DialogTexts", "Satellite Edit");
inline constexpr std::u16string_view kLnbTypeItems[] = { u"STANDARD", u"UNIVERSAL" };
inline constexpr const auto& kDiseqcItems = kDiseqcTexts;
inline constexpr std::u16string_view kOffOnItems[] = { u"OFF", u"ON" };
inline constexpr std::u16string_view kSearchModeItems[] = { u"NORMAL", u"NIT" };

// Transponder dialog. %1 is the satellite's name.
inline constexpr std::u16string_view kTpEditCaption = QUILLON_TR("DialogTexts", "TP Edit - %1");
inline constexpr std::u16string_view kTpNewCaption = QUILLON_TR("DialogTexts", "TP New - %1");
inline constexpr std::u16string_view kPolarItems[]
    = { QUILLON_TR("DialogTexts", "Vertical"), QUILLON_TR("DialogTexts", "Horizontal") };
inline constexpr std::u16string_view kFecItems[] = { u"1/2", u"2/3", u"3/4", u"5/6", u"6/7", u"7/8", u"Auto" };

// The prompt with %1 replaced by a and %2 by b.
UiText fillPrompt(std::u16string_view prompt, long long a, long long b = 0);

} // namespace quillon::dialogs
