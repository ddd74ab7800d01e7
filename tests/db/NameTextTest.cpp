/*
 * Checks the conversion between stored name bytes and UTF-16 text, and the choice of the code page
 * it depends on. A field that starts with 0x11 holds 16-bit units, high byte first; other fields
 * hold code page bytes up to a zero. The code page is shared state: setCodePage changes it, and
 * decodeName and encodeCodePageName use it without being passed it. Tests therefore pick one
 * through a scoped CodePage object, after which the earlier choice is back, so that one test's
 * page does not leak into the next.
 */
#include "NameText.h"
#include "ChosenCodePage.h"
#include "CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

using namespace quillon;

using CodePage = ChosenCodePage;

TEST(SwapNamePairs, SwapsPairsBeforeTheLastTwoBytes)
{
    std::array<std::uint8_t, 32> buf;
    for (std::size_t i = 0; i < buf.size(); ++i)
        buf[i] = static_cast<std::uint8_t>(i);
    buf[0] = 0x11;
    // A first byte of 0x11 turns the swap on, and pairs start at byte 1: 1 with 2, up to 29 with
    // 30. Byte 31 has no partner within the 32 bytes and stays.
    swapNamePairs(buf.data(), 32);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(buf[2], 1);
    EXPECT_EQ(buf[29], 30);
    EXPECT_EQ(buf[30], 29);
    EXPECT_EQ(buf[31], 31);

    buf[0] = 0x12;
    const auto before = buf;
    swapNamePairs(buf.data(), 32);
    EXPECT_EQ(buf, before);
}

TEST(DecodeName, Cases)
{
    struct Case {
        const char* what;
        std::array<std::uint8_t, 32> field;
        std::size_t length;
        std::u16string expected;
    };
    // Traced: 0x11 selects units, 0x0041 is A, 0x0042 is B, 0x0000 ends the name.
    std::array<std::uint8_t, 32> ab { 0x11, 0x00, 0x41, 0x00, 0x42, 0x00, 0x00 };
    ab[8] = 0x77; // anything after the terminator
    std::array<std::uint8_t, 32> abc { 'A', 'B', 'C' };
    std::array<std::uint8_t, 32> sixteen {};
    std::memcpy(sixteen.data(), "ABCDEFGHIJKLMNOP", 16);
    std::array<std::uint8_t, 32> zero {};
    std::array<std::uint8_t, 32> wideEmpty { 0x11 };
    wideEmpty[3] = 'X';
    // With no terminator the length sets the limit: after the lead byte, 31 / 2 = 15 units fit in
    // 32 bytes and 15 / 2 = 7 in 16. The odd byte at the end is ignored.
    std::array<std::uint8_t, 32> noTerminator;
    noTerminator.fill(0x41);
    noTerminator[0] = 0x11;
    const Case cases[] = {
        { "0x11 form", ab, 32, u"AB" },
        { "code page up to zero", abc, 16, u"ABC" },
        { "sixteen letters", sixteen, 16, u"ABCDEFGHIJKLMNOP" },
        { "all zero", zero, 32, u"" },
        { "0x11 with zero first unit", wideEmpty, 32, u"" },
        { "0x11 without terminator, 32 bytes", noTerminator, 32, std::u16string(15, u'\x4141') },
        { "0x11 without terminator, 16 bytes", noTerminator, 16, std::u16string(7, u'\x4141') },
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeName(c.field.data(), c.length), c.expected) << c.what;
}

TEST(DecodeName, ErasedFieldInCodePages)
{
    std::array<std::uint8_t, 32> erased;
    erased.fill(0xFF);
    {
        CodePage cp("CP1252");
        // 0xFF is a letter in CP1252 and no zero follows, so decoding runs to the given length.
        EXPECT_EQ(decodeName(erased.data(), 16), std::u16string(16, u'\u00FF'));
        EXPECT_EQ(decodeName(erased.data(), 32), std::u16string(32, u'\u00FF'));
    }
    {
        // 0xFF is no lead byte in Shift-JIS: every byte is invalid and replaced.
        CodePage cp("CP932");
        const std::u16string text = decodeName(erased.data(), 16);
        EXPECT_LE(text.size(), 16u);
        EXPECT_FALSE(text.empty());
    }
}

TEST(DecodeName, InvalidBytesBecomeReplacementCharacters)
{
    // 0x81 is no character in Shift-JIS's single bytes, and a lead byte without its
    // second byte.
    CodePage cp("CP932");
    std::array<std::uint8_t, 16> field { 'A', 0x80, 'B' };
    // The bad byte costs one U+FFFD and decoding resumes at the next byte, so B is kept.
    EXPECT_EQ(decodeName(field.data(), 16), u"A\uFFFDB");
}

TEST(CodePage1252, TheFiveUndefinedBytesAreTheC1ControlsOfTheirValue)
{
    for (const char* name : { "CP1252", "windows-1252" }) {
        SCOPED_TRACE(name);
        CodePage cp(name);
        std::array<std::uint8_t, 16> field { 'A', 0x81, 0x8D, 0x8F, 0x90, 0x9D, 'B' };
        EXPECT_EQ(decodeName(field.data(), 16), u"A\u0081\u008D\u008F\u0090\u009DB");
        // encodeCodePageName takes the start of a record and puts the name at byte 1, which is why
        // the results are read from there and not from byte 0.
        std::array<std::uint8_t, 436> rec {};
        encodeCodePageName(rec.data(), u"A\u0081\u008D\u008F\u0090\u009DB");
        EXPECT_TRUE(std::equal(field.begin(), field.begin() + 8, rec.begin() + 1));
    }
    // Another code page keeps its own table: a byte that it leaves undefined is replaced.
    CodePage other("CP1251");
    std::array<std::uint8_t, 16> field { 'A', 0x98, 'B' }; // undefined in CP1251
    EXPECT_EQ(decodeName(field.data(), 16), u"A\uFFFDB");
}

TEST(CodePage1252, EveryStoredByteSurvivesDecodeAndEncode)
{
    CodePage cp("CP1252");
    for (int b = 1; b < 256; ++b) {
        // The byte behind a first letter (a leading 0x11 would select the wide form), and
        // as the whole fifteen-byte name.
        std::array<std::uint8_t, 16> field {};
        field[0] = 'A';
        // Byte 15 stays zero: one letter and fourteen copies fill the fifteen usable bytes, and
        // the comparison of all sixteen covers the terminator too.
        std::fill(field.begin() + 1, field.begin() + 15, static_cast<std::uint8_t>(b));
        std::array<std::uint8_t, 436> rec {};
        encodeCodePageName(rec.data(), decodeName(field.data(), 16));
        EXPECT_TRUE(std::equal(field.begin(), field.end(), rec.begin() + 1)) << "byte " << b;
    }
}

TEST(EncodeName, WritesWideFormAndKeepsTheTail)
{
    std::array<std::uint8_t, 32> field;
    field.fill(0xEE);
    // The last argument is a length in bytes, so two units are 4. Written are 1 + 4 + 2 = 7 bytes:
    // lead byte, units and a two-byte terminator.
    encodeName(field.data(), u"AB", 4);
    const std::array<std::uint8_t, 7> head { 0x11, 0x00, 0x41, 0x00, 0x42, 0x00, 0x00 };
    EXPECT_TRUE(std::equal(head.begin(), head.end(), field.begin()));
    for (std::size_t i = 7; i < 32; ++i)
        EXPECT_EQ(field[i], 0xEE) << i;
    EXPECT_EQ(decodeName(field.data(), 32), u"AB");
}

TEST(EncodeName, LongNamesStayInsideTheField)
{
    struct Case {
        std::u16string text;
        std::u16string decoded;
        std::uint8_t byte31;
    };
    // Fourteen units take 1 + 28 + 2 = 31 bytes. Fifteen take 31 without a terminator, which
    // leaves room for one zero byte; further units are cut off.
    const Case cases[] = {
        { u"ABCDEFGHIJKLMN", u"ABCDEFGHIJKLMN", 0xEE }, // 14 units: bytes 0-30, byte 31 kept
        { u"ABCDEFGHIJKLMNO", u"ABCDEFGHIJKLMNO", 0x00 }, // 15 units: first terminator byte only
        { u"ABCDEFGHIJKLMNOPQRST", u"ABCDEFGHIJKLMNO", 0x00 },
    };
    for (const Case& c : cases) {
        // Eight bytes beyond the 32-byte field hold 0xEE, so a write past its end shows up.
        std::array<std::uint8_t, 40> buf;
        buf.fill(0xEE);
        encodeName(buf.data(), c.text.data(), 2 * c.text.size());
        EXPECT_EQ(decodeName(buf.data(), 32), c.decoded);
        EXPECT_EQ(buf[31], c.byte31);
        for (std::size_t i = 32; i < buf.size(); ++i)
            EXPECT_EQ(buf[i], 0xEE);
    }
}

TEST(EncodeCodePageName, FiveCharactersKeepTheRestOfTheField)
{
    std::array<std::uint8_t, 436> rec;
    rec.fill(0xCC);
    // Two zeros are written: one directly behind the text at byte 6, and one in the field's last
    // byte, 16. Bytes 7 to 15 between them are not touched.
    encodeCodePageName(rec.data(), u"Hotbd");
    EXPECT_EQ(std::memcmp(rec.data() + 1, "Hotbd", 5), 0);
    EXPECT_EQ(rec[6], 0);
    for (int i = 7; i <= 15; ++i)
        EXPECT_EQ(rec[i], 0xCC) << i;
    EXPECT_EQ(rec[16], 0);
    EXPECT_EQ(rec[0], 0xCC);
    EXPECT_EQ(rec[17], 0xCC);
}

TEST(EncodeCodePageName, CutsAtFifteenBytesNeverInsideACharacter)
{
    std::array<std::uint8_t, 436> rec {};
    encodeCodePageName(rec.data(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(decodeName(rec.data() + 1, 16), u"ABCDEFGHIJKLMNO");

    CodePage cp("CP932");
    // Fourteen single bytes, then a double-byte character that would need bytes 15 and 16.
    std::array<std::uint8_t, 436> jp {};
    // 14 + 2 = 16 bytes exceed the limit of fifteen, so the whole character is dropped; a lead
    // byte stored alone would not decode to it.
    encodeCodePageName(jp.data(), u"ABCDEFGHIJKLMN\u65E5");
    EXPECT_EQ(decodeName(jp.data() + 1, 16), u"ABCDEFGHIJKLMN");
    // The shorter name overwrites the longer one, whose last letters stay in the field; decoding
    // stops at the zero behind the four new bytes.
    encodeCodePageName(jp.data(), u"\u65E5\u672C");
    EXPECT_EQ(decodeName(jp.data() + 1, 16), u"\u65E5\u672C");
}

TEST(EncodeCodePageName, RoundTripsThroughDecode)
{
    CodePage cp("CP1252");
    std::array<std::uint8_t, 436> rec {};
    encodeCodePageName(rec.data(), u"T\u00FCrksat \u20AC");
    EXPECT_EQ(decodeName(rec.data() + 1, 16), u"T\u00FCrksat \u20AC");
    // An unmappable character is stored as a question mark, so the original text cannot be
    // recovered from the record; unheldCharacter finds such a character beforehand.
    encodeCodePageName(rec.data(), u"\u65E5"); // no CP1252 byte for it
    EXPECT_EQ(decodeName(rec.data() + 1, 16), u"?");
}

TEST(Utf8, RoundTrip)
{
    // The last character lies outside the Basic Multilingual Plane, so it is two UTF-16 units and
    // four UTF-8 bytes.
    const std::u16string text = u"Caf\u00E9 \u65E5 \U0001F600";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(fromUtf8("\xFF"), u"\uFFFD");
}

TEST(CodePageForLocale, TheHomePlatformsCodePageOfTheLanguage)
{
    struct Case {
        const char* locale;
        const char* codePage;
    };
    // The language decides, and the encoding suffix does not: ja_JP.eucJP gives CP932. Region
    // matters for zh, where TW and HK differ from CN, and the latin modifier for sr. Case and a
    // hyphen instead of the underscore make no difference, and an unknown language falls back to
    // CP1252.
    const Case cases[] = {
        { "ru_RU.UTF-8", "CP1251" },
        { "uk_UA", "CP1251" },
        { "bg", "CP1251" },
        { "pl_PL.UTF-8", "CP1250" },
        { "cs_CZ.ISO-8859-2", "CP1250" },
        { "sr_RS.UTF-8", "CP1251" },
        { "sr_RS.UTF-8@latin", "CP1250" },
        { "tr_TR.UTF-8", "CP1254" },
        { "ar_EG.UTF-8", "CP1256" },
        { "fa_IR", "CP1256" },
        { "el_GR.UTF-8", "CP1253" },
        { "he_IL.UTF-8", "CP1255" },
        { "lt_LT", "CP1257" },
        { "vi_VN", "CP1258" },
        { "th_TH.UTF-8", "CP874" },
        { "ja_JP.eucJP", "CP932" },
        { "ko_KR.UTF-8", "CP949" },
        { "zh_CN.UTF-8", "CP936" },
        { "zh_TW.UTF-8", "CP950" },
        { "zh_HK", "CP950" },
        { "zh-TW", "CP950" },
        { "de_DE.UTF-8@euro", "CP1252" },
        { "en_US.UTF-8", "CP1252" },
        { "C", "CP1252" },
        { "C.UTF-8", "CP1252" },
        { "POSIX", "CP1252" },
        { "", "CP1252" },
        { "xx_YY", "CP1252" },
        { "RU_ru", "CP1251" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(codePageForLocale(c.locale), c.codePage) << c.locale;
}

TEST(CodePageForLocale, TheUsersLanguageComesFromTheEnvironmentInOrder)
{
    using Env = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        Env env;
        const char* codePage;
    };
    // Order of precedence: QUILLON_CODEPAGE, LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An empty value
    // counts as unset, but C is a real answer: LC_ALL=C gives CP1252 even with a Russian LANG.
    const Case cases[] = {
        { "nothing set", {}, "CP1252" },
        { "LANG", { { "LANG", "ru_RU.UTF-8" } }, "CP1251" },
        { "LC_ALL over LANG", { { "LC_ALL", "pl_PL.UTF-8" }, { "LANG", "ru_RU.UTF-8" } }, "CP1250" },
        { "LC_MESSAGES over LANG", { { "LC_MESSAGES", "tr_TR" }, { "LANG", "en_US" } }, "CP1254" },
        { "LC_ALL over LC_MESSAGES", { { "LC_ALL", "el_GR" }, { "LC_MESSAGES", "tr_TR" } }, "CP1253" },
        { "LC_CTYPE is not the language", { { "LC_CTYPE", "ru_RU.UTF-8" }, { "LANG", "en_GB" } }, "CP1252" },
        { "first of LANGUAGE", { { "LANGUAGE", "uk:de:en" }, { "LC_ALL", "fr_FR" } }, "CP1251" },
        { "LANGUAGE skips empty entries", { { "LANGUAGE", "::ar_EG" }, { "LANG", "ru_RU" } }, "CP1256" },
        { "empty LANGUAGE", { { "LANGUAGE", "" }, { "LANG", "ru_RU" } }, "CP1251" },
        { "empty LC_ALL", { { "LC_ALL", "" }, { "LANG", "ru_RU" } }, "CP1251" },
        { "C locale", { { "LC_ALL", "C" }, { "LANG", "ru_RU" } }, "CP1252" },
        { "QUILLON_CODEPAGE over the locale", { { "QUILLON_CODEPAGE", "CP932" }, { "LANG", "ru_RU" } }, "CP932" },
        { "QUILLON_CODEPAGE by number", { { "QUILLON_CODEPAGE", "1250" } }, "CP1250" },
        { "empty QUILLON_CODEPAGE", { { "QUILLON_CODEPAGE", "" }, { "LANG", "he_IL" } }, "CP1255" },
    };
    for (const Case& c : cases) {
        // Behaves like getenv: null for an unset name, otherwise a pointer into the string held by
        // c.env, which outlives the call. An empty string and an unset name thus stay distinct
        // inputs.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(defaultCodePage(lookup), c.codePage) << c.what;
    }
}

TEST(SetCodePage, ChoosesByNameOrNumberRefusesTheUnknownAndGoesBack)
{
    const std::string automatic = codePageName();
    // Holds only while no page chosen by an earlier test remains in force.
    EXPECT_EQ(automatic, automaticCodePageName());
    std::array<std::uint8_t, 436> rec {};
    {
        // A bare number is taken as a CP name, and windows-1251 below is reported as CP1251 too.
        CodePage cp("1251");
        EXPECT_EQ(codePageName(), "CP1251");
        EXPECT_FALSE(setCodePage("no-such-code-page"));
        EXPECT_EQ(codePageName(), "CP1251") << "a refused name changes nothing";
        encodeCodePageName(rec.data(), u"\u0421\u043F\u0443\u0442\u043D\u0438\u043A"); // "Sputnik" in Cyrillic
        EXPECT_EQ(rec[1], 0xD1);
        EXPECT_TRUE(setCodePage("windows-1251"));
        EXPECT_EQ(codePageName(), "CP1251");
    }
    EXPECT_EQ(codePageName(), automatic);
    // The same bytes read in CP1252 are Latin letters.
    CodePage latin("CP1252");
    EXPECT_EQ(decodeName(rec.data() + 1, 16), u"\u00D1\u00EF\u00F3\u00F2\u00ED\u00E8\u00EA");
}

// Names end in a zero byte and are cut and matched by their ASCII: only a code page in which
// each byte 0 to 0x7F is that character alone, both ways, can hold them.
TEST(SetCodePage, TakesOnlyCodePagesInWhichAsciiIsItself)
{
    // UTF-16 and UTF-32 put zero bytes into ASCII letters, which would end a name early, and
    // IBM037 gives letters other byte values.
    const std::pair<const char*, CodePageFit> cases[] = {
        { "CP1252", CodePageFit::Usable },
        { "1251", CodePageFit::Usable },
        { "CP932", CodePageFit::Usable },
        { "CP936", CodePageFit::Usable },
        { "UTF-8", CodePageFit::Usable },
        { "UTF-16", CodePageFit::NotAscii },
        { "UTF-16LE", CodePageFit::NotAscii },
        { "UTF-32", CodePageFit::NotAscii },
        { "IBM037", CodePageFit::NotAscii },
        { "UTF-7", CodePageFit::NotAscii }, // '+' opens a shifted run
        { "ISO-2022-JP", CodePageFit::NotAscii }, // ESC shifts state
        { "no-such-code-page", CodePageFit::Unknown },
    };
    CodePage cp("CP1251");
    for (const auto& [name, fit] : cases) {
        EXPECT_EQ(codePageFit(name), fit) << name;
        EXPECT_EQ(setCodePage(name), fit == CodePageFit::Usable) << name;
        EXPECT_EQ(codePageRefusal(name).source.empty(), fit == CodePageFit::Usable) << name;
        // Resets the page so that each case starts from CP1251; UTF-8, for example, was accepted
        // just above.
        setCodePage("CP1251");
    }
    EXPECT_FALSE(setCodePage("UTF-16"));
    EXPECT_EQ(codePageName(), "CP1251") << "a refused code page changes nothing";
    EXPECT_EQ(codePageRefusal("UTF-16").englishUtf8(),
        "'UTF-16' is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, "
        "CP1251 or CP932) or UTF-8");
    EXPECT_EQ(codePageRefusal("nope").englishUtf8(), "unknown code page 'nope'");
}

TEST(UnheldCharacter, TheFirstCharacterTheCodePageHasNoBytesFor)
{
    struct Case {
        const char* codePage;
        std::u16string text;
        std::u16string unheld;
    };
    // An empty result means that the page can hold the whole text. Otherwise only the first
    // missing character is returned, as in the CP1252 case with seven Cyrillic letters that yields
    // just U+0421.
    const Case cases[] = {
        { "CP1252", u"Astra 19.2E", u"" },
        { "CP1252", u"T\u00FCrksat \u20AC", u"" },
        { "CP1252", u"A\u0081\u009D", u"" }, // the C1 controls of the five undefined bytes
        { "CP1252", u"Sat \u0421\u043F\u0443\u0442\u043D\u0438\u043A", u"\u0421" },
        { "CP1251", u"\u0421\u043F\u0443\u0442\u043D\u0438\u043A", u"" },
        { "CP1251", u"\u0421\u043F\u0443\u0442\u043D\u0438\u043A T\u00FCrk", u"\u00FC" },
        { "CP1251", u"Sat \U0001F600", u"\U0001F600" }, // a surrogate pair, whole
        { "CP932", u"\u65E5\u672C", u"" },
    };
    for (const Case& c : cases) {
        CodePage cp(c.codePage);
        EXPECT_EQ(unheldCharacter(c.text), c.unheld) << c.codePage << " " << toUtf8(c.text);
    }
}
