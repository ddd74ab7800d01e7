// Name fields of the image: satellite names (16 bytes), channel names (32 bytes) and
// favourite-list names (16 bytes). A field holds either the 0x11 form (0x11, then UCS-2
// big-endian) or code-page text. Display text is UTF-16.
//
// The code page stands in for the system's ANSI code page: the one the user chose
// (setCodePage), else on Windows CP_ACP and elsewhere defaultCodePage (CodePage.h):
// QUILLON_CODEPAGE (when it can hold names), else the code page of the user's language.
// Elsewhere iconv converts.
// Both directions always use the same one, in every thread. In CP1252 the five bytes that iconv
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls U+0081 ...
// U+009D, as on the receiver's home platform, so every stored byte survives a round trip.
#pragma once

#include "UiText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Swaps the byte pairs (1,2), (3,4), ... while i < length - 2, when buf starts with 0x11.
void swapNamePairs(std::uint8_t* buf, std::size_t length);

// The display text of an L-byte name field (L = 16 or 32). Bytes the code page cannot
// convert become U+FFFD.
std::u16string decodeName(const std::uint8_t* field, std::size_t length);

// The text a list, a menu, a dialog or an export shows for a name field: decodeName, but
// an erased field (every byte 0xFF, as after New) shows as empty text. The bytes stay.
std::u16string displayName(const std::uint8_t* field, std::size_t length);

// Writes text in the 0x11 form into a 32-byte channel-name field. nBytes is twice the
// number of code units. At most 15 code units are stored; nothing is written beyond the
// field, and bytes after the terminator keep their contents.
void encodeName(std::uint8_t* field, const char16_t* text, std::size_t nBytes);

// Writes text as code-page bytes into satName of the satellite record at satRecord:
// at most 15 text bytes, never half a double-byte character, byte 16 of the record forced
// to 0; bytes after the terminator keep their contents. Characters the code page has no
// byte for become '?'.
void encodeCodePageName(std::uint8_t* satRecord, std::u16string_view text);

// The first character of text (one code unit, or a surrogate pair) that the code page has
// no bytes for, which encodeCodePageName would store as '?'; empty when it holds them all.
std::u16string unheldCharacter(std::u16string_view text);

// The name of the code page in use ("CP1251"; for messages, menus and tests).
std::string codePageName();
// The one in use when none is chosen: CP_ACP's on Windows, else defaultCodePage.
std::string automaticCodePageName();

// Whether a code page can hold names. Only one in which ASCII is itself will do: each byte
// 0 to 0x7F stands alone for the same character, both ways (the single- and double-byte code
// pages of the receiver's platform, and UTF-8). Names are stored ended by a zero byte and
// matched and cut by their ASCII; UTF-16, UTF-32, EBCDIC or a code page that shifts state
// would store them mangled.
enum class CodePageFit { Usable, Unknown, NotAscii };
CodePageFit codePageFit(std::string_view name);
// Why a code page is refused ("unknown code page 'X'", or not one in which ASCII is itself,
// naming the kind that is); empty when it is usable.
UiText codePageRefusal(std::string_view name);
// When QUILLON_CODEPAGE names a code page that is refused: why, and that the code page of
// the user's language is used instead. Empty otherwise (and on Windows, which has CP_ACP).
UiText codePageVariableRefusal();

// Chooses the code page for every thread from now on ("CP1251", "1251", or any name iconv
// knows; on Windows "CPnnnn" of an installed code page); empty returns to the default.
// Names already shown are decoded again when shown next. False, and nothing changes, when
// the code page is not known or cannot hold names (codePageFit).
bool setCodePage(std::string_view name);

// UTF-8 <-> UTF-16 for the command line and the GUI-free tests.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

} // namespace quillon
