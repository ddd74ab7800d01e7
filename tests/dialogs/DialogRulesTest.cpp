// Opening looks and OK processing of the channel, satellite and transponder dialogs.
#include "ChEditRules.h"
#include "ChosenCodePage.h"
#include "DialogTexts.h"
#include "SatEditRules.h"
#include "TpEditRules.h"

#include <gtest/gtest.h>

namespace quillon::dialogs {
namespace {

// The unsigned reader reports text it cannot take as no value, whereas the signed one gives 0. A
// signed 0 can therefore mean either a typed 0 or unreadable text.
TEST(FieldText, UnsignedAndSignedReading)
{
    struct Case {
        std::u16string text;
        std::optional<std::uint32_t> asUnsigned;
        std::int32_t asSigned;
    };
    // Surrounding blanks and a leading plus are allowed. 4294967295 is the largest unsigned value
    // but too big for the signed reader, which gives 0; one more is refused by both.
    const Case cases[] = {
        { u"0", 0u, 0 },
        { u" 42 ", 42u, 42 },
        { u"+7", 7u, 7 },
        { u"-5", std::nullopt, -5 },
        { u"", std::nullopt, 0 },
        { u"12a", std::nullopt, 0 },
        { u"abc", std::nullopt, 0 },
        { u"4294967295", 4294967295u, 0 },
        { u"4294967296", std::nullopt, 0 },
        { u"-2147483648", std::nullopt, INT32_MIN },
    };
    for (const Case& k : cases) {
        EXPECT_EQ(parseUnsignedField(k.text), k.asUnsigned);
        EXPECT_EQ(readSignedField(k.text), k.asSigned);
    }
    EXPECT_EQ(fillPrompt(kPromptIntegerBetween, 0, 8190), u"Enter an integer between 0 and 8190.");
    EXPECT_EQ(fillPrompt(kPromptMaxCharacters, 15), u"Enter no more than 15 characters.");
}

TEST(ChEditRules, OpeningLook)
{
    ChEditData d;
    d.chName = u"News";
    // One above the 8190 that an enabled box accepts, so the OK below can pass only because the
    // disabled box is not checked.
    d.videoPid = 8191;
    d.isRadio = 1;
    d.codecs = 0x0401; // audio 4: no item; video 1: H264
    d.locked = 3;
    const ChEditLook look = openChEdit(d);
    EXPECT_EQ(look.caption, u"Edit Channel");
    EXPECT_FALSE(look.videoPidEnabled);
    EXPECT_EQ(look.videoPid, u"8191");
    // -1 means that no item is selected, which is how a stored codec without a list entry opens.
    EXPECT_EQ(look.audioCodecItem, -1);
    EXPECT_EQ(look.videoCodecItem, 1);
    EXPECT_TRUE(look.lockChecked);
    EXPECT_EQ(look.nameBoxLimit, 15); // what the record stores
    EXPECT_EQ(look.providerBoxLimit, 20);

    // Untouched OK: the disabled Video PID box is not checked; codecs normalised.
    EXPECT_FALSE(acceptChEdit(d, fieldsOf(look)));
    // The high byte is audio and the low byte video. Audio had no item selected and becomes 0;
    // video 1 opened as H264, item 1, and that item is written back as 2, so 0x0401 turns into
    // 0x0002.
    EXPECT_EQ(d.codecs, 0x0002);
    EXPECT_EQ(d.videoPid, 8191u);
    // Any stored value other than 0 is meant to show as a tick, here 3, and a tick is stored as 1.
    EXPECT_EQ(d.locked, 1);

    d.codecs = 0x0200;
    EXPECT_EQ(openChEdit(d).audioCodecItem, 2);
    EXPECT_EQ(openChEdit(d).videoCodecItem, 0);
}

// Each row starts from a dialog that would pass and changes one box, or two in the last row. The
// pairs at the limits, such as names of 15 and 16 characters, pin down the exact boundary.
TEST(ChEditRules, FieldChecksInControlOrder)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*edit)(ChEditFields&);
        int control; // 0: accepted
        std::u16string message;
    };
    const Case cases[] = {
        { "all valid", [](ChEditFields&) {}, 0, u"" },
        { "pid 8190", [](ChEditFields& f) { f.videoPid = u"8190"; }, 0, u"" },
        { "name of 15", [](ChEditFields& f) { f.chName = u"123456789012345"; }, 0, u"" },
        { "name of 16", [](ChEditFields& f) { f.chName = u"1234567890123456"; }, kChNameBox,
            u"Enter no more than 15 characters." },
        { "video 8191", [](ChEditFields& f) { f.videoPid = u"8191"; }, kVideoPidBox, u"Enter an integer between 0 and 8190." },
        { "video letters", [](ChEditFields& f) { f.videoPid = u"x"; }, kVideoPidBox, u"Enter a positive integer." },
        { "audio negative", [](ChEditFields& f) { f.audioPid = u"-1"; }, kAudioPidBox, u"Enter a positive integer." },
        { "pcr empty", [](ChEditFields& f) { f.pcrPid = u""; }, kPcrPidBox, u"Enter a positive integer." },
        { "provider of 21", [](ChEditFields& f) { f.provider = std::u16string(21, u'p'); }, kProviderBox,
            u"Enter no more than 20 characters." },
        { "service id 65537", [](ChEditFields& f) { f.serviceId = u"65537"; }, kServiceIdText,
            u"Enter an integer between 0 and 65536." },
        { "name before pids",
            [](ChEditFields& f) {
                // Both boxes are wrong and the name is the one reported, so the checks stop at the
                // first failure.
                f.chName = std::u16string(16, u'n');
                f.videoPid = u"x";
            },
            kChNameBox, u"Enter no more than 15 characters." },
    };
    for (const Case& k : cases) {
        ChEditData d;
        d.chName = u"CH-";
        ChEditFields f = fieldsOf(openChEdit(d));
        k.edit(f);
        const auto error = acceptChEdit(d, f);
        if (k.control == 0) {
            EXPECT_FALSE(error) << k.name;
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below dereference the error.
        ASSERT_TRUE(error) << k.name;
        EXPECT_EQ(error->controlId, k.control) << k.name;
        EXPECT_EQ(error->message, k.message) << k.name;
    }
}

TEST(SatEditRules, AddLookAndItsOk)
{
    SatEditData d;
    // A tone burst without miniDiseqc set does not select a MINI item: the box still opens on Off.
    d.toneBurst = 2;
    const SatEditLook look = openSatEdit(d);
    // The name is empty when first opened, and that is what makes this the Add dialog.
    EXPECT_EQ(look.caption, u"Add New Satellite");
    EXPECT_EQ(look.lnbTypeItem, kLnbUniversal);
    EXPECT_FALSE(look.lnbFreqEnabled);
    EXPECT_EQ(look.lnbFreq, u"0");
    EXPECT_EQ(look.diseqcItem, kDiseqcOff);
    EXPECT_EQ(look.lnbPowerItem + look.tone22kItem + look.switch12vItem + look.searchModeItem, 0);
    SatEditFields f = fieldsOf(look);
    f.satName = u"Nova";
    EXPECT_FALSE(acceptSatEdit(d, f));
    // The disabled frequency box shows 0, yet the stored pair is 9750/10600: for the universal
    // type the values come from the type and not from the box.
    EXPECT_EQ(d.lnbLowFreq, 9750);
    EXPECT_EQ(d.lnbHighFreq, 10600);
    EXPECT_EQ(d.miniDiseqc, 0);
    EXPECT_EQ(d.diseqcPort, 0);
    EXPECT_EQ(d.lnbPower + d.tone22k + d.switch12v, 0);
    EXPECT_EQ(d.satName, u"Nova");
}

// A name that was typed or changed must fit the chosen code page, while one left as it was opened
// passes even if it does not. Otherwise a satellite with an unreadable name could not have its
// other settings edited.
TEST(SatEditRules, RefusesATypedNameTheCodePageCannotHold)
{
    const std::u16string sputnik = u"\u0421\u043F\u0443\u0442\u043D\u0438\u043A"; // in Cyrillic letters
    struct Case {
        const char* codePage;
        std::u16string opened; // the name the dialog opened with
        std::u16string typed;
        std::u16string message; // empty: accepted
    };
    // The message names the first character that does not fit: the capital letter that starts the
    // Cyrillic word, or the u with two dots in the second refusal. In the last row the added "2"
    // is harmless in itself, but it makes the name a changed one, so its U+FFFD is refused.
    const Case cases[] = {
        { "CP1252", u"", sputnik,
            u"The character set Western European (Windows-1252) has no \"\u0421\": the receiver would show \"?\" in its "
            u"place. Change the name, or choose another character set under View > Character Set." },
        { "CP1251", u"", sputnik, u"" },
        { "CP1251", u"Astra", u"T\u00FCrksat",
            u"The character set Cyrillic (Windows-1251) has no \"\u00FC\": the receiver would show \"?\" in its place. "
            u"Change the name, or choose another character set under View > Character Set." },
        { "CP1252", u"T\u00FCrksat", u"T\u00FCrksat", u"" },
        // A name read from the file that the code page cannot write back is left as it is.
        { "CP1252", u"Sat \uFFFD", u"Sat \uFFFD", u"" },
        { "CP1252", u"Sat \uFFFD", u"Sat \uFFFD2", u"\uFFFD" },
    };
    for (const Case& k : cases) {
        // Several rows share a code page, so the row index is added. The subtraction works because
        // k is a reference into the array.
        const std::string what = std::string(k.codePage) + " " + std::to_string(&k - cases);
        // Set before the dialog opens and kept alive past acceptSatEdit, whose answer depends on
        // it: the same word is refused under CP1252 and taken under CP1251.
        ChosenCodePage cp(k.codePage);
        SatEditData d;
        d.satName = k.opened;
        SatEditFields f = fieldsOf(openSatEdit(d));
        f.satName = k.typed;
        const auto error = acceptSatEdit(d, f);
        if (k.message.empty()) {
            EXPECT_FALSE(error) << what;
            EXPECT_EQ(d.satName, k.typed) << what;
            continue;
        }
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(error->controlId, kSatNameBox) << what;
        // A message of one character is no full text but a character to look for in the English
        // message.
        if (k.message.size() == 1)
            EXPECT_NE(error->message.english().find(k.message), std::u16string::npos) << what;
        else
            EXPECT_EQ(error->message, k.message) << what;
        EXPECT_EQ(d.satName, k.opened) << what << ": the refused name is not taken";
    }
}

TEST(SatEditRules, EditLookFromTheValues)
{
    struct Case {
        const char* name;
        std::uint16_t low, high;
        std::uint8_t mini, burst, port;
        int lnbType;
        std::u16string lnbFreq;
        int diseqc;
    };
    // Universal needs both 9750 and 10600; either frequency with another partner is standard and
    // shows the low one. For DiSEqC a port comes first, then the burst if miniDiseqc is set, and
    // port 5, which has no item, falls back to Off.
    const Case cases[] = {
        { "universal", 9750, 10600, 0, 0, 0, kLnbUniversal, u"0", kDiseqcOff },
        { "9750 with other high is standard", 9750, 11300, 0, 0, 0, kLnbStandard, u"9750", kDiseqcOff },
        { "port wins over burst", 5150, 0, 1, 1, 2, kLnbStandard, u"5150", kDiseqcLnb1 + 1 },
        { "burst 1 is MINI A", 5150, 0, 1, 1, 0, kLnbStandard, u"5150", kDiseqcMiniA },
        { "burst 3 is MINI B", 5150, 0, 1, 3, 0, kLnbStandard, u"5150", kDiseqcMiniB },
        { "port 5 is no port", 5150, 0, 0, 0, 5, kLnbStandard, u"5150", kDiseqcOff },
    };
    for (const Case& k : cases) {
        SatEditData d;
        d.satName = u"S";
        d.lnbLowFreq = k.low;
        d.lnbHighFreq = k.high;
        d.miniDiseqc = k.mini;
        d.toneBurst = k.burst;
        d.diseqcPort = k.port;
        const SatEditLook look = openSatEdit(d);
        EXPECT_EQ(look.caption, u"Satellite Edit") << k.name;
        EXPECT_EQ(look.lnbTypeItem, k.lnbType) << k.name;
        EXPECT_EQ(look.lnbFreqEnabled, k.lnbType == kLnbStandard) << k.name;
        EXPECT_EQ(look.lnbFreq, k.lnbFreq) << k.name;
        EXPECT_EQ(look.diseqcItem, k.diseqc) << k.name;
    }
}

// The same fields are accepted three times on the same data, so each step also shows what the
// earlier choice leaves behind.
TEST(SatEditRules, OkReadsStandardFrequencyAndDiseqc)
{
    SatEditData d;
    d.satName = u"S";
    d.lnbLowFreq = 9750;
    d.lnbHighFreq = 11300;
    d.miniDiseqc = 1;
    d.diseqcPort = 2;
    SatEditFields f = fieldsOf(openSatEdit(d));
    EXPECT_FALSE(acceptSatEdit(d, f));
    EXPECT_EQ(d.lnbLowFreq, 9750);
    // The standard type has one frequency, so the high one is cleared: 9750/11300 becomes 9750/0.
    EXPECT_EQ(d.lnbHighFreq, 0);
    EXPECT_EQ(d.diseqcPort, 2); // LNB2: the burst settings stay
    EXPECT_EQ(d.miniDiseqc, 1);

    f.diseqcItem = kDiseqcMiniA;
    EXPECT_FALSE(acceptSatEdit(d, f));
    // The port must be cleared here. A port wins over a burst when the dialog opens, so a port 2
    // left in place would bring back LNB2 instead of MINI A.
    EXPECT_EQ(d.diseqcPort, 0);
    EXPECT_EQ(d.miniDiseqc, 1);
    EXPECT_EQ(d.toneBurst, 1);
    EXPECT_EQ(openSatEdit(d).diseqcItem, kDiseqcMiniA);

    f.diseqcItem = kDiseqcMiniB;
    EXPECT_FALSE(acceptSatEdit(d, f));
    // MINI B is written as burst 2, though a stored 3 opens as MINI B as well.
    EXPECT_EQ(d.toneBurst, 2);
}

// An empty name is accepted by the dialog and refused later by the command, which shows the dialog
// again with the same data. By then the name is empty in both rows, so the caption has to follow
// the first opening rather than the current name.
TEST(SatEditRules, ShownAgainKeepsItsLookAndTheEnteredValues)
{
    struct Case {
        const char* name;
        std::u16string firstName; // empty: Add
        std::u16string caption;
    };
    const Case cases[] = {
        { "add", u"", u"Add New Satellite" },
        { "edit with the name cleared", u"Astra", u"Satellite Edit" },
    };
    for (const Case& k : cases) {
        SatEditData d;
        d.satName = k.firstName;
        // Starting as universal makes the switch to standard below a real change that must survive
        // the reopening.
        d.lnbLowFreq = kUniversalLow;
        d.lnbHighFreq = kUniversalHigh;
        SatEditFields f = fieldsOf(openSatEdit(d));
        // The user empties the name and sets every other box; the command refuses the name.
        f.satName.clear();
        f.lnbTypeItem = kLnbStandard;
        f.lnbFreq = u"10750";
        f.diseqcItem = kDiseqcMiniB;
        f.tone22kItem = f.switch12vItem = f.lnbPowerItem = 1;
        ASSERT_FALSE(acceptSatEdit(d, f)) << k.name;
        // Stands in for the command, which points at the box it refused before the dialog opens
        // again.
        d.focusControl = kSatNameBox;
        const SatEditLook again = openSatEdit(d);
        EXPECT_EQ(again.caption, k.caption) << k.name;
        EXPECT_EQ(again.satName, u"") << k.name;
        EXPECT_EQ(again.lnbTypeItem, kLnbStandard) << k.name;
        EXPECT_TRUE(again.lnbFreqEnabled) << k.name;
        EXPECT_EQ(again.lnbFreq, u"10750") << k.name;
        EXPECT_EQ(again.diseqcItem, kDiseqcMiniB) << k.name;
        EXPECT_EQ(again.tone22kItem + again.switch12vItem + again.lnbPowerItem, 3) << k.name;
        EXPECT_EQ(again.focusControl, kSatNameBox) << k.name;
        // Untouched OK on the dialog shown again stores the same values.
        const SatEditData before = d;
        // Opening and accepting must undo each other: the standard type with 10750 gives 10750
        // again, and MINI B gives burst 2.
        EXPECT_FALSE(acceptSatEdit(d, fieldsOf(again))) << k.name;
        EXPECT_EQ(d.lnbLowFreq, before.lnbLowFreq) << k.name;
        EXPECT_EQ(d.toneBurst, 2) << k.name;
    }
}

// With no control set, the focus falls on the name box, or on the frequency box for a transponder.
// A control set in the data takes its place.
TEST(DialogRules, RefusedControlHasTheFocusWhenShownAgain)
{
    ChEditData ch;
    EXPECT_EQ(openChEdit(ch).focusControl, kChNameBox);
    ch.focusControl = kPcrPidBox;
    EXPECT_EQ(openChEdit(ch).focusControl, kPcrPidBox);
    SatEditData sat;
    EXPECT_EQ(openSatEdit(sat).focusControl, kSatNameBox);
    EXPECT_EQ(openSatEdit(sat).nameBoxLimit, 15); // what the record stores
    TpEditData tp;
    EXPECT_EQ(openTpEdit(tp).focusControl, kFrequencyBox);
    tp.focusControl = kFecBox;
    EXPECT_EQ(openTpEdit(tp).focusControl, kFecBox);
}

TEST(SatEditRules, LnbTypeSwitchAndBoxChecks)
{
    SatEditData d;
    d.satName = u"S";
    SatEditLook look = openSatEdit(d);
    // The switch changes the look and the data together, so both are compared after each call.
    // Standard brings in 5150 as its starting frequency.
    changeLnbType(d, look, kLnbStandard);
    EXPECT_TRUE(look.lnbFreqEnabled);
    EXPECT_EQ(look.lnbFreq, u"5150");
    EXPECT_EQ(d.lnbLowFreq, 5150);
    changeLnbType(d, look, kLnbUniversal);
    EXPECT_FALSE(look.lnbFreqEnabled);
    // After a switch back, the disabled box shows the low frequency 9750, whereas a dialog opened
    // as universal shows 0.
    EXPECT_EQ(look.lnbFreq, u"9750");
    EXPECT_EQ(d.lnbHighFreq, 10600);

    struct Case {
        int lnbType;
        std::u16string name, freq, message;
        int control;
    };
    // The frequency text is checked for both types, so -3 is refused even under universal, where
    // the box is disabled and its number is not used.
    const Case cases[] = {
        { kLnbStandard, u"S", u"50000", u"", 0 },
        { kLnbStandard, u"S", u"50001", u"Enter an integer between 0 and 50000.", kLnbFreqBox },
        { kLnbStandard, u"S", u"abc", u"Enter a positive integer.", kLnbFreqBox },
        { kLnbUniversal, u"S", u"-3", u"Enter a positive integer.", kLnbFreqBox }, // checked while disabled too
        { kLnbUniversal, std::u16string(129, u'n'), u"0", u"Enter no more than 128 characters.", kSatNameBox },
        { kLnbUniversal, u"", u"0", u"", 0 }, // an empty name is the command's to refuse
    };
    // The fields are built afresh from the look for each row, so a refused entry does not carry
    // over to the next one.
    for (const Case& k : cases) {
        SatEditFields f = fieldsOf(look);
        f.lnbTypeItem = k.lnbType;
        f.satName = k.name;
        f.lnbFreq = k.freq;
        const auto error = acceptSatEdit(d, f);
        if (k.control == 0) {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->controlId, k.control);
        EXPECT_EQ(error->message, k.message);
    }
}

TEST(TpEditRules, CaptionsItemsAndReading)
{
    TpEditData d;
    d.satNameText = u"Hotbird";
    // There is no list item for 9, so the box opens with nothing selected.
    d.fec = 9;
    d.polarization = 1;
    d.frequency = 11000;
    TpEditLook look = openTpEdit(d);
    EXPECT_EQ(look.caption, u"TP New - Hotbird");
    EXPECT_EQ(look.fecItem, -1);
    EXPECT_EQ(look.polarItem, 1);
    EXPECT_EQ(look.frequency, u"11000");
    // Between these two openings the caption depends on isEdit alone; the satellite name is added
    // to both forms.
    d.isEdit = 1;
    EXPECT_EQ(openTpEdit(d).caption, u"TP Edit - Hotbird");

    // These fields come from the look opened above, so fecItem is still -1 without being set here.
    TpEditFields f = fieldsOf(look);
    f.frequency = u"letters";
    f.symbolRate = u"-5";
    f.polarItem = -1;
    // Nothing here is refused. A box without a selection stores 255, unreadable text is read as 0,
    // and a negative symbol rate is kept, as the signed reader gives it.
    acceptTpEdit(d, f);
    EXPECT_EQ(d.fec, 255);
    EXPECT_EQ(d.polarization, 255);
    EXPECT_EQ(d.frequency, 0);
    EXPECT_EQ(d.symbolRate, -5);
}

} // namespace
} // namespace quillon::dialogs
