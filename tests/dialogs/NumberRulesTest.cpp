// The number check of the go-to and move-to dialogs, and the find dialog's text limit.
#include "NumberRules.h"
#include "FindRules.h"

#include <gtest/gtest.h>

namespace quillon::dialogs {
namespace {

// Runs one table of typed texts through both number dialogs, checking the message, the control it
// points at and the stored number, then checks the opening text and the length limit of the find
// text.
struct NumberCase {
    std::u16string text;
    std::u16string prompt; // empty: accepted
    std::uint32_t number;
};

TEST(NumberDialog, AcceptsOneToFiveThousandOnly)
{
    // The digits are read before the range is checked: 4294967296 is one more than 32 bits hold
    // and gets the "positive integer" message, while 0 and 5001 read well and get the range
    // message. Spaces around 42 are accepted.
    const NumberCase cases[] = {
        { u"0", u"Enter an integer between 1 and 5000.", 0 },
        { u"1", u"", 1 },
        { u"5000", u"", 5000 },
        { u"5001", u"Enter an integer between 1 and 5000.", 0 },
        { u" 42 ", u"", 42 },
        { u"4294967296", u"Enter a positive integer.", 0 },
        { u"-1", u"Enter a positive integer.", 0 },
        { u"abc", u"Enter a positive integer.", 0 },
        { u"", u"Enter a positive integer.", 0 },
        { u"12a", u"Enter a positive integer.", 0 },
    };
    for (const NumberDialog dialog : { NumberDialog::GoTo, NumberDialog::MoveTo })
        for (const NumberCase& k : cases) {
            // A fresh record starting at 0 for each case lets the refused ones show that nothing
            // was stored.
            NumberData data { dialog, 0 };
            const auto error = acceptNumberDialog(data, NumberFields { k.text });
            if (k.prompt.empty()) {
                EXPECT_FALSE(error) << std::string(k.text.begin(), k.text.end());
                EXPECT_EQ(data.number, k.number);
            } else {
                // ASSERT rather than EXPECT, because the next lines dereference the error.
                ASSERT_TRUE(error) << std::string(k.text.begin(), k.text.end());
                EXPECT_EQ(error->message, k.prompt);
                EXPECT_EQ(error->controlId, dialog == NumberDialog::GoTo ? kGoToNumberBox : kMoveToNumberBox);
                EXPECT_EQ(data.number, 0u);
            }
        }
}

TEST(NumberDialog, OpensWithZero)
{
    EXPECT_EQ(openNumberDialog(NumberData {}).text, u"0");
}

TEST(FindDialog, RefusesMoreThanTwentyCharacters)
{
    EXPECT_FALSE(checkFindText(u""));
    EXPECT_FALSE(checkFindText(std::u16string(20, u'a')));
    const auto error = checkFindText(std::u16string(21, u'a'));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, u"Enter no more than 20 characters.");
    EXPECT_EQ(error->controlId, kFindTextBox);
}

} // namespace
} // namespace quillon::dialogs
