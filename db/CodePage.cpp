/*
 * Picks the code page name for satellite names, from an explicit setting or else from the user's
 * locale. defaultCodePage asks the environment first for an override, which codePageSpelling
 * normalises; without one, userLocale finds a locale name and codePageForLocale splits it and
 * looks its language up in a fixed table. Nothing here keeps state: the environment is reached
 * through the lookup passed in, and an unmatched language ends at CP1252.
 */
#include "CodePage.h"

#include <algorithm>
#include <cctype>

namespace quillon {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char other than EOF.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A locale name's parts: language_TERRITORY.codeset@modifier (a '-' also ends the language,
// as in "zh-TW").
struct LocaleParts {
    std::string language, territory, modifier;
};

LocaleParts splitLocale(std::string_view locale)
{
    // The modifier is cut off before the codeset, because it comes after it: "sr_RS.UTF-8@latin"
    // gives modifier "latin", then "sr_RS", then "sr" and "rs". All parts are lower case, as the
    // comparisons below expect.
    LocaleParts p;
    const std::size_t at = locale.find('@');
    if (at != std::string_view::npos) {
        p.modifier = lower(locale.substr(at + 1));
        locale = locale.substr(0, at);
    }
    locale = locale.substr(0, locale.find('.'));
    const std::size_t sep = locale.find_first_of("_-");
    p.language = lower(locale.substr(0, sep));
    if (sep != std::string_view::npos)
        p.territory = lower(locale.substr(sep + 1));
    return p;
}

struct LanguageCodePage {
    const char* languages; // blank-separated language codes
    const char* codePage;
};

// The ANSI code page of each language on the receiver's home platform.
constexpr LanguageCodePage kLanguageCodePages[] = {
    { "ru uk be bg sr mk kk ky tt mn tg ba", "CP1251" },
    { "pl cs sk hu sl hr ro sq bs", "CP1250" },
    { "tr az uz", "CP1254" },
    { "ar fa ur ps ug ckb", "CP1256" },
    { "el", "CP1253" },
    { "he iw yi", "CP1255" },
    { "lt lv et", "CP1257" },
    { "vi", "CP1258" },
    { "th", "CP874" },
    { "ja", "CP932" },
    { "ko", "CP949" },
};

// Compares whole words, so part of a code never matches. The lists need single blanks, or an empty
// language would match the gap.
bool listed(std::string_view list, std::string_view word)
{
    while (!list.empty()) {
        const std::size_t blank = list.find(' ');
        if (list.substr(0, blank) == word)
            return true;
        if (blank == std::string_view::npos)
            break;
        list.remove_prefix(blank + 1);
    }
    return false;
}

} // namespace

std::string codePageForLocale(std::string_view locale)
{
    const LocaleParts p = splitLocale(locale);
    if (p.language == "zh") // Traditional where the territory writes it, else Simplified
        return p.territory == "tw" || p.territory == "hk" || p.territory == "mo" ? "CP950" : "CP936";
    // Serbian in Latin letters uses the Central European code page; Uzbek and Azerbaijani
    // in Cyrillic letters the Cyrillic one.
    if (p.modifier == "latin" && p.language == "sr")
        return "CP1250";
    if (p.modifier == "cyrillic" && (p.language == "uz" || p.language == "az"))
        return "CP1251";
    // The modifier checks must stay above this loop, since the table also lists sr, uz and az
    // under their default scripts.
    for (const LanguageCodePage& l : kLanguageCodePages) {
        if (listed(l.languages, p.language))
            return l.codePage;
    }
    return "CP1252";
}

std::string userLocale(const EnvLookup& env)
{
    if (const char* languages = env("LANGUAGE")) {
        std::string_view list(languages);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // Empty entries at the front are skipped: "::de:en" gives "de". A list of colons alone
            // falls through to the variables below.
            if (colon != 0)
                return std::string(list.substr(0, colon));
            list.remove_prefix(1);
        }
    }
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = env(name);
        if (value && *value)
            return value;
    }
    return {};
}

std::string defaultCodePage(const EnvLookup& env)
{
    const char* chosen = env("QUILLON_CODEPAGE");
    if (chosen && *chosen)
        return codePageSpelling(chosen);
    return codePageForLocale(userLocale(env));
}

std::string codePageSpelling(std::string_view name)
{
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front())))
        name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.remove_suffix(1);
    const std::string l = lower(name);
    // A view into l, which must outlive it.
    std::string_view digits = l;
    for (const std::string_view prefix : { "windows-", "cp" }) {
        if (digits.substr(0, prefix.size()) == prefix) {
            digits.remove_prefix(prefix.size());
            break;
        }
    }
    // all_of is true for an empty range, so a bare "cp" needs the first test to be returned as
    // given.
    const bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    return number ? "CP" + std::string(digits) : std::string(name);
}

} // namespace quillon
