// Which code page satellite names use when the user has not chosen one: the code page the
// receiver's home platform would use as its ANSI code page for the user's language. That
// platform ties the ANSI code page to the language (Russian: 1251, Polish: 1250, Turkish:
// 1254, ...), so a database written there holds names in that code page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillon {

// Reads an environment variable: null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The code page for the language of a locale name such as "ru_RU.UTF-8", "sr_RS@latin",
// "zh_TW" or "pl": "CP1251", "CP1250", ... ; "CP1252" for the Western languages, for a
// language it does not know, and for "C", "POSIX" and the empty name.
std::string codePageForLocale(std::string_view locale);

// The locale that names the user's language: the first entry of LANGUAGE (a colon-separated
// list of languages in order of preference), else LC_ALL, else LC_MESSAGES, else LANG; the
// first one that is set and not empty. Empty when none is. The language of messages is
// asked, not LC_CTYPE: the code page follows the language the user reads and writes.
std::string userLocale(const EnvLookup& env);

// The default code page: QUILLON_CODEPAGE when set (any iconv name), else the one for the
// user's language.
std::string defaultCodePage(const EnvLookup& env);

// The usual spelling of a code page name: "1251", "cp1251" and "Windows-1251" become
// "CP1251"; other names are returned as given, without surrounding blanks.
std::string codePageSpelling(std::string_view name);

} // namespace quillon
