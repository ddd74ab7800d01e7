/*
 * Converts edit-box text to 32-bit numbers and back, and builds the prompts for refused fields.
 * Both readers trim blanks, take an optional sign and pass the rest to one bounded digit parser.
 * They differ on bad input: the unsigned reader returns nothing, the signed one returns 0. No
 * state is kept between calls.
 */
#include "FieldText.h"

#include "CodePage.h"
#include "DialogTexts.h"
#include "NameText.h"

namespace quillon::dialogs {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Digits only, at least one; nothing on overflow past limit.
std::optional<std::uint64_t> digitsValue(std::u16string_view digits, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        // Tested after each digit, so value never exceeds limit when the next digit arrives; with
        // the 32-bit limits passed here, value * 10 + 9 cannot wrap 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::uint32_t> parseUnsignedField(std::u16string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == u'+')
        text.remove_prefix(1);
    const auto value = digitsValue(text, 0xFFFFFFFFull);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::int32_t readSignedField(std::u16string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // The negative side reaches one further: "-2147483648" is accepted, while "2147483648" is over
    // its limit and reads as 0.
    const auto value = digitsValue(text, negative ? 0x80000000ull : 0x7FFFFFFFull);
    if (!value)
        return 0;
    // Negated in 64 bits, because the magnitude 2147483648 does not fit a signed 32-bit integer.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(*value)) : static_cast<std::int32_t>(*value);
}

std::u16string decimalText(long long value)
{
    const std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

UiText fillPrompt(std::u16string_view prompt, long long a, long long b)
{
    return UiText(prompt, { UiText::number(a), UiText::number(b) });
}

UiText fillPrompt(std::u16string_view prompt, UiText a, UiText b)
{
    return UiText(prompt, { std::move(a), std::move(b) });
}

std::u16string characterSetTitle(std::string_view codePage)
{
    const std::string name = codePageSpelling(codePage);
    for (const CharacterSet& set : kCharacterSets) {
        if (name == set.codePage)
            return std::u16string(set.title);
    }
    // A code page absent from the table is shown under its own name.
    return fromUtf8(name);
}

} // namespace quillon::dialogs
