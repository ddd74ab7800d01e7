/*
 * Converts names between their stored bytes, UTF-16 and UTF-8. A stored name is either UTF-16
 * behind a 0x11 byte, with its byte pairs swapped, or text in a code page; decodeName tells them
 * apart by that first byte, and each form has its own encoder. The code page is the one given to
 * setCodePage, or else an automatic one. Each thread caches its converters and compares their
 * generation number with the shared counter, so a change of code page takes effect at the next
 * conversion.
 */
#include "NameText.h"

#include "CodePage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace quillon {

// Swapping twice restores the field, because byte 0 is never moved; reading and writing can
// therefore share this method.
void swapNamePairs(std::uint8_t* buf, std::size_t length)
{
    if (length == 0 || buf[0] != 0x11)
        return;
    // The bound leaves at least one byte after the last pair. In a 32-byte field the pairs are
    // bytes 1-2 to 29-30, and byte 31 stays where it is.
    for (std::size_t i = 1; i + 2 < length; i += 2)
        std::swap(buf[i], buf[i + 1]);
}

namespace {

// The user's choice of code page, empty for the default. Each change counts up the
// generation, which tells the per-thread converters to open again.
std::mutex g_choiceMutex;
std::string g_choice;
// Starts at 1 while the per-thread caches start at 0, so the first use in a thread counts as a
// change.
std::atomic<unsigned> g_generation { 1 };

std::string chosenCodePage()
{
    // The string is copied under the lock, so a caller's copy stays valid while another thread
    // sets a new choice.
    const std::lock_guard<std::mutex> lock(g_choiceMutex);
    return g_choice;
}

} // namespace

std::string codePageName()
{
    std::string chosen = chosenCodePage();
    return chosen.empty() ? automaticCodePageName() : chosen;
}

std::string automaticCodePageName()
{
#ifdef _WIN32
    return "CP" + std::to_string(GetACP());
#else
    // The environment is read once: the process's locale does not change while it runs. A
    // QUILLON_CODEPAGE that cannot hold names gives way to the language's code page.
    static const std::string fallback = [] {
        const EnvLookup env = [](const char* name) { return std::getenv(name); };
        std::string cp = defaultCodePage(env);
        return codePageFit(cp) == CodePageFit::Usable ? cp : codePageForLocale(userLocale(env));
    }();
    return fallback;
#endif
}

namespace {

bool isSurrogatePair(char16_t high, char16_t low)
{
    return high >= 0xD800 && high < 0xDC00 && low >= 0xDC00 && low < 0xE000;
}

#ifndef _WIN32
// One iconv conversion descriptor for the lifetime of a call.
class Iconv {
public:
    Iconv(const char* to, const char* from)
        : cd_(iconv_open(to, from))
    {
    }
    ~Iconv()
    {
        if (ok())
            iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Both directions must open, as decoding and encoding use separate descriptors. The temporaries
// close them again at once.
bool iconvKnows(const std::string& cp)
{
    return Iconv("UTF-16LE", cp.c_str()).ok() && Iconv(cp.c_str(), "UTF-16LE").ok();
}

// Converts in whole through a fresh descriptor; nothing when iconv refuses any of it.
std::optional<std::string> convertAll(const char* to, const char* from, std::string_view in)
{
    Iconv cd(to, from);
    if (!cd.ok())
        return std::nullopt;
    char* inp = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    // Room for the single characters codePageFit passes in. Output that does not fit makes iconv
    // fail, and the result is then nothing rather than a cut string.
    char out[32];
    char* outp = out;
    std::size_t outLeft = sizeof out;
    // The second call writes out any closing shift sequence, so that such bytes count as part of
    // the result.
    if (iconv(cd.get(), &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)
        || iconv(cd.get(), nullptr, nullptr, &outp, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, sizeof out - outLeft);
}

// The code page to use; an unknown name (from QUILLON_CODEPAGE) falls back to CP1252 so
// names still show.
std::string usableCodePage()
{
    std::string cp = codePageName();
    return iconvKnows(cp) ? cp : "CP1252";
}

// The five bytes that iconv's CP1252 table leaves undefined. The receiver's home platform
// maps them to the C1 controls of the same value, both ways; so do we, so that every
// stored byte survives a decode and an encode.
bool isCp1252Gap(unsigned v)
{
    return v == 0x81 || v == 0x8D || v == 0x8F || v == 0x90 || v == 0x9D;
}

// Compares the accepted spellings without regard to ASCII case. The answer decides whether the
// five gap bytes are mapped by hand, so a spelling missing here would lose them.
bool namesCp1252(const std::string& cp)
{
    std::string upper;
    for (const char ch : cp)
        upper.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
    return upper == "CP1252" || upper == "WINDOWS-1252" || upper == "MS-ANSI";
}

// The per-thread converter for one direction, opened again only when the code page changes.
struct Converter {
    unsigned generation = 0; // of the choice it was opened for
    std::unique_ptr<Iconv> cd;
    bool cp1252 = false; // the code page in use is CP1252
};

Converter& cachedConverter(bool toUtf16)
{
    // Slot 1 decodes and slot 0 encodes. They are per thread because an iconv descriptor carries
    // conversion state and must not be used by two threads at once.
    static thread_local Converter caches[2];
    Converter& c = caches[toUtf16 ? 1 : 0];
    // The generation is read before the name. If the choice changes in between, the converter is
    // tagged with the older number and simply opened again next time; the other order could keep
    // an outdated converter.
    const unsigned generation = g_generation.load(std::memory_order_acquire);
    // A descriptor that failed to open is cached too, and is not tried again until the generation
    // changes.
    if (!c.cd || c.generation != generation) {
        const std::string use = usableCodePage();
        c.cd = toUtf16 ? std::make_unique<Iconv>("UTF-16LE", use.c_str()) : std::make_unique<Iconv>(use.c_str(), "UTF-16LE");
        c.generation = generation;
        c.cp1252 = namesCp1252(use);
    }
    return c;
}
#else
// The Win32 code page in use: the chosen one's number, else the system's ANSI code page.
UINT activeCodePage()
{
    static thread_local unsigned cachedGeneration = 0;
    static thread_local UINT cached = CP_ACP;
    const unsigned generation = g_generation.load(std::memory_order_acquire);
    if (cachedGeneration != generation) {
        const std::string chosen = chosenCodePage();
        // Drops the "CP" prefix, so "CP1251" gives 1251.
        cached = chosen.size() > 2 ? static_cast<UINT>(std::stoul(chosen.substr(2))) : CP_ACP;
        cachedGeneration = generation;
    }
    return cached;
}
#endif

// Code-page bytes to UTF-16, converting every byte (zeros included).
std::u16string codePageToUtf16(const std::uint8_t* bytes, std::size_t length)
{
    std::u16string out;
#ifdef _WIN32
    const UINT cp = activeCodePage();
    int n = MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(length), nullptr, 0);
    out.resize(static_cast<std::size_t>(n));
    MultiByteToWideChar(
        cp, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(length), reinterpret_cast<wchar_t*>(out.data()), n);
#else
    Converter& conv = cachedConverter(true);
    Iconv& cd = *conv.cd;
    if (!cd.ok())
        return out;
    // The descriptor is reused between calls, so shift state left by an earlier name must be
    // cleared first.
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
    std::size_t inLeft = length;
    std::vector<char> buf(length * 4 + 8);
    while (inLeft > 0) {
        char* outp = buf.data();
        std::size_t outLeft = buf.size();
        std::size_t r = iconv(cd.get(), &in, &inLeft, &outp, &outLeft);
        const std::size_t produced = buf.size() - outLeft;
        // Output is collected before the error is looked at, so the characters ahead of a bad byte
        // are kept, as are those of a full buffer. Each unit is put together low byte first,
        // whatever the machine's own byte order.
        for (std::size_t i = 0; i + 1 < produced; i += 2)
            out.push_back(
                static_cast<char16_t>(static_cast<std::uint8_t>(buf[i]) | (static_cast<std::uint8_t>(buf[i + 1]) << 8)));
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // An invalid byte (EILSEQ) is replaced and skipped; an incomplete sequence at the
        // end of the field (EINVAL) is replaced and ends the text.
        const auto byte = static_cast<std::uint8_t>(*in);
        // Under CP1252 the byte 0x81 becomes U+0081; any other byte that cannot be converted
        // becomes U+FFFD.
        out.push_back(conv.cp1252 && errno == EILSEQ && isCp1252Gap(byte) ? static_cast<char16_t>(byte) : u'\uFFFD');
        if (errno == EINVAL)
            break;
        // Steps over just the one bad byte and resets the state, so that the following bytes are
        // tried afresh. Without the step the loop would meet the same byte for ever.
        ++in;
        --inLeft;
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
#endif
    return out;
}

// One character (one code unit, or a surrogate pair) in the code page; '?' when the code
// page has no bytes for it, and then held is set to false.
std::string codePageChar(std::u16string_view ch, bool& held)
{
    held = true;
#ifdef _WIN32
    char buf[16];
    BOOL usedDefault = FALSE;
    const UINT cp = activeCodePage();
    int n = WideCharToMultiByte(
        cp, 0, reinterpret_cast<const wchar_t*>(ch.data()), static_cast<int>(ch.size()), buf, sizeof buf, nullptr, &usedDefault);
    // Without the best-fit table, to learn whether the character itself has bytes.
    BOOL lost = FALSE;
    char exact[16];
    held = WideCharToMultiByte(cp, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(ch.data()), static_cast<int>(ch.size()),
               exact, sizeof exact, nullptr, &lost)
            > 0
        && !lost;
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("?");
#else
    Converter& conv = cachedConverter(false);
    if (conv.cp1252 && ch.size() == 1 && isCp1252Gap(ch[0]))
        return std::string(1, static_cast<char>(ch[0]));
    Iconv& cd = *conv.cd;
    // Stays false until the conversion has succeeded, so both early returns of "?" report the
    // character as not held.
    held = false;
    if (!cd.ok())
        return "?";
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    // Holds two code units, so ch must be one unit or one surrogate pair.
    char inBuf[4];
    for (std::size_t i = 0; i < ch.size(); ++i) {
        inBuf[2 * i] = static_cast<char>(ch[i] & 0xFF);
        inBuf[2 * i + 1] = static_cast<char>(ch[i] >> 8);
    }
    char* in = inBuf;
    std::size_t inLeft = 2 * ch.size();
    char outBuf[16];
    char* outp = outBuf;
    std::size_t outLeft = sizeof outBuf;
    if (iconv(cd.get(), &in, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1))
        return "?";
    // Flush any shift state so stateful code pages end cleanly.
    iconv(cd.get(), nullptr, nullptr, &outp, &outLeft);
    held = true;
    return std::string(outBuf, sizeof outBuf - outLeft);
#endif
}

} // namespace

std::u16string decodeName(const std::uint8_t* field, std::size_t length)
{
    if (length == 0)
        return {};
    if (field[0] == 0x11) {
        // The swap works in place and the field is read-only, so it is done on a copy of at most
        // 32 bytes.
        std::uint8_t scratch[32];
        const std::size_t l = std::min(length, sizeof scratch);
        std::memcpy(scratch, field, l);
        swapNamePairs(scratch, l);
        std::u16string text;
        const std::size_t maxUnits = (l - 2) / 2;
        for (std::size_t k = 0; k < maxUnits; ++k) {
            // After the swap the low byte comes first: stored bytes 11 00 41 become 11 41 00,
            // which reads as 0x0041, the letter A.
            const char16_t unit = static_cast<char16_t>(scratch[1 + 2 * k] | (scratch[2 + 2 * k] << 8));
            if (unit == 0)
                break;
            text.push_back(unit);
        }
        return text;
    }
    std::u16string text = codePageToUtf16(field, length);
    // The whole field has been converted, leftovers behind the terminator included; cutting at the
    // first zero drops them. A field without a zero is used to its end.
    const std::size_t zero = text.find(u'\0');
    if (zero != std::u16string::npos)
        text.resize(zero);
    return text;
}

std::u16string displayName(const std::uint8_t* field, std::size_t length)
{
    // An erased field would otherwise show as text: in CP1252 each 0xFF is the letter ÿ. An empty
    // field also passes this test and gives an empty name.
    if (std::all_of(field, field + length, [](std::uint8_t b) { return b == 0xFF; }))
        return {};
    return decodeName(field, length);
}

// nBytes is the size of the text in bytes, not characters, and an odd last byte is ignored. The
// field must have 32 bytes; those behind the terminator keep their old values.
void encodeName(std::uint8_t* field, const char16_t* text, std::size_t nBytes)
{
    // The 32-byte field holds 15 code units at most (bytes 1 to 30).
    const std::size_t units = std::min<std::size_t>(nBytes / 2, 15);
    const std::size_t n = 2 * units;
    field[0] = 0x11;
    for (std::size_t k = 0; k < units; ++k) {
        field[1 + 2 * k] = static_cast<std::uint8_t>(text[k] & 0xFF);
        field[2 + 2 * k] = static_cast<std::uint8_t>(text[k] >> 8);
    }
    // The length is n + 3 because the swap stops short of the end. For one character n is 2, and
    // length 5 swaps bytes 1-2 and nothing more.
    swapNamePairs(field, n + 3);
    field[n + 1] = 0;
    // With 15 units n is 30: byte 31 takes the zero above, and byte 32 would lie outside the
    // field.
    if (n + 2 < 32)
        field[n + 2] = 0;
}

// Takes the start of the satellite record, not of the name: the name fills bytes 1 to 15 and byte
// 16 is kept zero. A character the code page lacks is stored as its substitute without notice;
// unheldCharacter finds such characters beforehand.
void encodeCodePageName(std::uint8_t* satRecord, std::u16string_view text)
{
    std::uint8_t* name = satRecord + 1;
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = i + 1 < text.size() && isSurrogatePair(text[i], text[i + 1]) ? 2 : 1;
        bool held = true;
        const std::string bytes = codePageChar(text.substr(i, len), held);
        i += len;
        if (bytes.empty() || (bytes.size() == 1 && bytes[0] == '\0'))
            break; // an embedded zero ends the text as the terminator would
        // With 14 bytes used, a two-byte character would need 16, so the name ends at 14.
        if (used + bytes.size() > 15)
            break; // never store part of a character
        std::memcpy(name + used, bytes.data(), bytes.size());
        used += bytes.size();
    }
    name[used] = 0;
    satRecord[16] = 0;
}

// Returns the first character the code page cannot hold, or nothing when it holds them all. It
// walks the whole text, so it also reports characters beyond the 15 bytes that encodeCodePageName
// can store.
std::u16string unheldCharacter(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = i + 1 < text.size() && isSurrogatePair(text[i], text[i + 1]) ? 2 : 1;
        bool held = true;
        codePageChar(text.substr(i, len), held);
        if (!held)
            return std::u16string(text.substr(i, len));
        i += len;
    }
    return {};
}

CodePageFit codePageFit(std::string_view name)
{
    const std::string cp = codePageSpelling(name);
#ifdef _WIN32
    // The size limit allows at most five digits, so std::stoul cannot overflow, and it runs only
    // once all of them are known to be digits.
    const bool number = cp.size() > 2 && cp.compare(0, 2, "CP") == 0
        && std::all_of(cp.begin() + 2, cp.end(), [](char c) { return c >= '0' && c <= '9'; }) && cp.size() < 8;
    if (!number || !IsValidCodePage(static_cast<UINT>(std::stoul(cp.substr(2)))))
        return CodePageFit::Unknown;
    const UINT id = static_cast<UINT>(std::stoul(cp.substr(2)));
    for (int b = 0; b < 0x80; ++b) {
        const char byte = static_cast<char>(b);
        wchar_t wide[4];
        char back[8];
        if (MultiByteToWideChar(id, 0, &byte, 1, wide, 4) != 1 || wide[0] != static_cast<wchar_t>(b)
            || WideCharToMultiByte(id, 0, wide, 1, back, sizeof back, nullptr, nullptr) != 1 || back[0] != byte)
            return CodePageFit::NotAscii;
    }
#else
    if (!iconvKnows(cp))
        return CodePageFit::Unknown;
    // Each of the 128 ASCII values must convert to itself in both directions: 'A' is 41, then 41
    // 00 in UTF-16LE, then 41 again. UTF-16 as a code page fails, because a lone byte is
    // incomplete and convertAll returns nothing, which differs from any string.
    for (int b = 0; b < 0x80; ++b) {
        const char byte = static_cast<char>(b);
        const char wide[2] = { byte, 0 };
        if (convertAll("UTF-16LE", cp.c_str(), std::string_view(&byte, 1)) != std::string(wide, 2)
            || convertAll(cp.c_str(), "UTF-16LE", std::string_view(wide, 2)) != std::string(1, byte))
            return CodePageFit::NotAscii;
    }
#endif
    return CodePageFit::Usable;
}

// An empty result means the name is usable; codePageVariableRefusal tests for that through the
// empty source.
UiText codePageRefusal(std::string_view name)
{
    const UiText shown = UiText::utf8Value(name);
    switch (codePageFit(name)) {
    case CodePageFit::Usable:
        return {};
    case CodePageFit::Unknown:
        return UiText(QUILLON_TR("CodePage", "unknown code page '%1'"), { shown });
    case CodePageFit::NotAscii:
        break;
    }
    return UiText(QUILLON_TR("CodePage",
                      "'%1' is not a code page in which ASCII is itself; use a single- or double-byte code page (such as "
                      "CP1252, CP1251 or CP932) or UTF-8"),
        { shown });
}

UiText codePageVariableRefusal()
{
#ifdef _WIN32
    return {};
#else
    const char* chosen = std::getenv("QUILLON_CODEPAGE");
    // A variable set to nothing counts as not set.
    if (!chosen || !*chosen)
        return {};
    UiText why = codePageRefusal(chosen);
    if (why.source.empty())
        return {};
    // The second value is the page really in use, since automaticCodePageName has already passed
    // over the refused one.
    return UiText(QUILLON_TR("CodePage", "QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2"),
        { std::move(why), UiText::utf8Value(automaticCodePageName()) });
#endif
}

bool setCodePage(std::string_view name)
{
    const std::string cp = name.empty() ? std::string() : codePageSpelling(name);
    // A refused name returns before anything is changed, so the former choice stays in force. An
    // empty name skips the test and restores the automatic code page.
    if (!cp.empty() && codePageFit(cp) != CodePageFit::Usable)
        return false;
    {
        const std::lock_guard<std::mutex> lock(g_choiceMutex);
        g_choice = cp;
    }
    // Counted up only after the new name is stored, so a thread that sees the new number also
    // reads the new name.
    g_generation.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra step of i
            // skips its second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Half a pair on its own has no valid UTF-8 form, so it is written as U+FFFD, the
            // bytes EF BF BD.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        // This value stands for a byte that cannot start a sequence, such as a stray continuation
        // byte; it is replaced and skipped alone.
        std::uint32_t c = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
        }
        if (len > 1) {
            if (i + len > text.size()) {
                // A sequence cut off by the end of the text gives up only its first byte here; the
                // bytes after it are then examined one by one.
                len = 1;
            } else {
                // Keeps the payload bits of the first byte: the mask is 0x1F for two bytes, 0x0F
                // for three and 0x07 for four.
                c = b & (0x7F >> len);
                for (std::size_t k = 1; k < len; ++k) {
                    const auto cb = static_cast<std::uint8_t>(text[i + k]);
                    if ((cb & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        // Only the bytes before the wrong one are used up. E2 82 41 gives one
                        // U+FFFD and then the letter A, which would be lost if all three were
                        // skipped.
                        len = k;
                        break;
                    }
                    c = (c << 6) | (cb & 0x3F);
                }
            }
        }
        i += len;
        // 0x1F600 less 0x10000 is 0xF600, which splits into D83D and DE00. Values above 0x10FFFF
        // have no pair and become U+FFFD below.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c > 0xFFFF ? 0xFFFD : c));
        }
    }
    return out;
}

} // namespace quillon
