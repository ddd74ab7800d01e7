/*
 * Checks that numbered markers in a template are filled from an argument list, and that a text
 * built from nested parts comes out as one English string.
 */
#include "UiText.h"

#include "NameText.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(UiText, FillsEachMarkerWithItsArgument)
{
    struct Case {
        const char16_t* tmpl;
        std::vector<std::u16string> args;
        const char16_t* filled;
    };
    // Filling is a single pass over the template, so "50%2" put in for %1 keeps its own %2. A
    // percent sign without a number is plain text.
    const Case cases[] = {
        { u"%1 have %2 channel(s)", { u"Hotbird", u"3" }, u"Hotbird have 3 channel(s)" },
        { u"%2 before %1", { u"a", u"b" }, u"b before a" }, // a translation's own order
        { u"%1 and %1", { u"x" }, u"x and x" },
        { u"%1 of %3", { u"a" }, u"a of %3" }, // no argument: the marker stays
        { u"100% sure, %1", { u"50%2" }, u"100% sure, 50%2" }, // an argument is not filled again
        { u"no markers", {}, u"no markers" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillArgs(c.tmpl, c.args), c.filled) << toUtf8(c.filled);
}

TEST(UiText, EnglishOfNestedPartsAndLines)
{
    // The label is itself a template and becomes argument %1 of the line, so english() has to fill
    // the inner text as well.
    const UiText label(u"Satellite %1 \"%2\"", { UiText::number(4), UiText::utf8Value("Türksat") });
    const UiText line(u"%1: id %2 is above 127", { label, UiText::number(200) });
    EXPECT_EQ(line.english(), u"Satellite 4 \"Türksat\": id 200 is above 127");
    EXPECT_TRUE(line.marked);
    EXPECT_FALSE(UiText::value(u"Hotbird").marked);
    // The line break goes between parts, so a single part gets none.
    EXPECT_EQ(joinLines({ line, UiText(u"Two") }).english(), u"Satellite 4 \"Türksat\": id 200 is above 127\nTwo");
    EXPECT_EQ(joinLines({ UiText(u"Only") }).english(), u"Only");
    EXPECT_EQ(line, u"Satellite 4 \"Türksat\": id 200 is above 127");
}

} // namespace
} // namespace quillon
