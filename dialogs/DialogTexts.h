// The texts the edit dialogs show: captions, item texts and the standard field-check
// prompts. Kept together so the Qt dialogs and the rules use the same words.
// The Qt dialogs read these; they do not copy them.
#pragma once

#include "TuningText.h"

#include <string>
#include <string_view>

namespace quillon::dialogs {

// Standard field-check prompts. %1 and %2 are filled by fillPrompt.
inline constexpr std::u16string_view kPromptPositiveInteger = u"Enter a positive integer.";
inline constexpr std::u16string_view kPromptIntegerBetween = u"Enter an integer between %1 and %2.";
inline constexpr std::u16string_view kPromptMaxCharacters = u"Enter no more than %1 characters.";

// Channel dialog.
inline constexpr std::u16string_view kChEditCaption = u"Edit Channel";
inline constexpr std::u16string_view kVideoCodecItems[] = { u"MPEG2", u"H264" };
inline constexpr std::u16string_view kAudioCodecItems[] = { u"MPEG2", u"MP3", u"Dolby Digital" };

// Satellite dialog.
inline constexpr std::u16string_view kSatAddCaption = u"Add New Satellite";
inline constexpr std::u16string_view kSatEditCaption = u"Satellite Edit";
inline constexpr std::u16string_view kLnbTypeItems[] = { u"STANDARD", u"UNIVERSAL" };
inline constexpr const auto& kDiseqcItems = kDiseqcTexts;
inline constexpr std::u16string_view kOffOnItems[] = { u"OFF", u"ON" };
inline constexpr std::u16string_view kSearchModeItems[] = { u"NORMAL", u"NIT" };

// A typed satellite name with a character the code page has none for. %1: the character
// set's title, %2: the character.
inline constexpr std::u16string_view kPromptNameCodePage
    = u"The character set %1 has no \"%2\": the receiver would show \"?\" in its place. Change the name, or choose "
      u"another character set under View > Character Set.";

// The character sets a user can choose for satellite names (View > Character Set), by
// code page, in the order the menu lists them.
struct CharacterSet {
    const char* codePage;
    std::u16string_view title;
};
inline constexpr CharacterSet kCharacterSets[] = {
    { "CP1256", u"Arabic (Windows-1256)" },
    { "CP1257", u"Baltic (Windows-1257)" },
    { "CP1250", u"Central European (Windows-1250)" },
    { "CP936", u"Chinese Simplified (GBK, 936)" },
    { "CP950", u"Chinese Traditional (Big5, 950)" },
    { "CP1251", u"Cyrillic (Windows-1251)" },
    { "CP1253", u"Greek (Windows-1253)" },
    { "CP1255", u"Hebrew (Windows-1255)" },
    { "CP932", u"Japanese (Shift-JIS, 932)" },
    { "CP949", u"Korean (949)" },
    { "CP874", u"Thai (Windows-874)" },
    { "CP1254", u"Turkish (Windows-1254)" },
    { "CP1258", u"Vietnamese (Windows-1258)" },
    { "CP1252", u"Western European (Windows-1252)" },
};

// Transponder dialog. %s is the satellite's name.
inline constexpr std::u16string_view kTpEditCaption = u"TP Edit - %s";
inline constexpr std::u16string_view kTpNewCaption = u"TP New - %s";
inline constexpr std::u16string_view kPolarItems[] = { u"Vertical", u"Horizontal" };
inline constexpr std::u16string_view kFecItems[] = { u"1/2", u"2/3", u"3/4", u"5/6", u"6/7", u"7/8", u"Auto" };

// The prompt with %1 replaced by a and %2 by b (each once, as the platform does).
std::u16string fillPrompt(std::u16string_view prompt, long long a, long long b = 0);
// The same with texts.
std::u16string fillPrompt(std::u16string_view prompt, std::u16string_view a, std::u16string_view b);

// The title of a code page from kCharacterSets ("CP1251": "Cyrillic (Windows-1251)"), or
// its name when the list has none.
std::u16string characterSetTitle(std::string_view codePage);

} // namespace quillon::dialogs
