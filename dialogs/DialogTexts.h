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
inline constexpr std::u16string_view kLnbTypeItems[]
    = { QUILLON_TR("DialogTexts", "STANDARD"), QUILLON_TR("DialogTexts", "UNIVERSAL") };
inline constexpr const auto& kDiseqcItems = kDiseqcTexts;
inline constexpr std::u16string_view kOffOnItems[] = { QUILLON_TR("DialogTexts", "OFF"), QUILLON_TR("DialogTexts", "ON") };
inline constexpr std::u16string_view kSearchModeItems[] = { u"NORMAL", u"NIT" };

// A typed satellite name with a character the code page has none for. %1: the character
// set's title, %2: the character.
inline constexpr std::u16string_view kPromptNameCodePage = QUILLON_TR("DialogTexts",
    "The character set %1 has no \"%2\": the receiver would show \"?\" in its place. Change the name, or choose "
    "another character set under View > Character Set.");

// The character sets a user can choose for satellite names (View > Character Set), by
// code page, in the order the menu lists them.
struct CharacterSet {
    const char* codePage;
    std::u16string_view title;
};
inline constexpr CharacterSet kCharacterSets[] = {
    { "CP1256", QUILLON_TR("DialogTexts", "Arabic (Windows-1256)") },
    { "CP1257", QUILLON_TR("DialogTexts", "Baltic (Windows-1257)") },
    { "CP1250", QUILLON_TR("DialogTexts", "Central European (Windows-1250)") },
    { "CP936", QUILLON_TR("DialogTexts", "Chinese Simplified (GBK, 936)") },
    { "CP950", QUILLON_TR("DialogTexts", "Chinese Traditional (Big5, 950)") },
    { "CP1251", QUILLON_TR("DialogTexts", "Cyrillic (Windows-1251)") },
    { "CP1253", QUILLON_TR("DialogTexts", "Greek (Windows-1253)") },
    { "CP1255", QUILLON_TR("DialogTexts", "Hebrew (Windows-1255)") },
    { "CP932", QUILLON_TR("DialogTexts", "Japanese (Shift-JIS, 932)") },
    { "CP949", QUILLON_TR("DialogTexts", "Korean (949)") },
    { "CP874", QUILLON_TR("DialogTexts", "Thai (Windows-874)") },
    { "CP1254", QUILLON_TR("DialogTexts", "Turkish (Windows-1254)") },
    { "CP1258", QUILLON_TR("DialogTexts", "Vietnamese (Windows-1258)") },
    { "CP1252", QUILLON_TR("DialogTexts", "Western European (Windows-1252)") },
};

// Transponder dialog. %1 is the satellite's name.
inline constexpr std::u16string_view kTpEditCaption = QUILLON_TR("DialogTexts", "TP Edit - %1");
inline constexpr std::u16string_view kTpNewCaption = QUILLON_TR("DialogTexts", "TP New - %1");
inline constexpr std::u16string_view kPolarItems[]
    = { QUILLON_TR("DialogTexts", "Vertical"), QUILLON_TR("DialogTexts", "Horizontal") };
inline constexpr std::u16string_view kFecItems[] = { u"1/2", u"2/3", u"3/4", u"5/6", u"6/7", u"7/8", u"Auto" };

// The prompt with %1 replaced by a and %2 by b.
UiText fillPrompt(std::u16string_view prompt, long long a, long long b = 0);
// The same with texts (a marked text is translated with the prompt).
UiText fillPrompt(std::u16string_view prompt, UiText a, UiText b);

// The title of a code page from kCharacterSets ("CP1251": "Cyrillic (Windows-1251)", a
// marked text), or its name when the list has none.
std::u16string characterSetTitle(std::string_view codePage);

} // namespace quillon::dialogs
