/*
 * Turns texts built from templates and arguments into plain English strings. english() resolves
 * the nested arguments first, then fillArgs puts the finished strings into the template. joinLines
 * builds such a nested text, so each line keeps its own marked flag.
 */
#include "UiText.h"

#include "NameText.h"

namespace quillon {

UiText UiText::value(std::u16string_view text)
{
    UiText t(text);
    t.marked = false;
    return t;
}

UiText UiText::number(long long n)
{
    const std::string s = std::to_string(n);
    return value(std::u16string(s.begin(), s.end()));
}

UiText UiText::utf8Value(std::string_view text)
{
    return value(fromUtf8(text));
}

std::u16string UiText::english() const
{
    if (args.empty())
        return source;
    std::vector<std::u16string> filled;
    filled.reserve(args.size());
    for (const UiText& a : args)
        filled.push_back(a.english());
    return fillArgs(source, filled);
}

std::string UiText::englishUtf8() const
{
    return toUtf8(english());
}

UiText joinLines(std::vector<UiText> lines)
{
    if (lines.size() == 1)
        return std::move(lines.front());
    std::u16string glue;
    // Two lines give the template "%1\n%2"; a marker has one digit, hence the limit of nine.
    for (std::size_t i = 0; i < lines.size(); ++i)
        glue += (i ? u"\n%" : u"%") + std::u16string(1, static_cast<char16_t>(u'1' + i));
    UiText all = UiText::value(glue);
    all.args = std::move(lines);
    return all;
}

std::u16string fillArgs(std::u16string_view tmpl, const std::vector<std::u16string>& args)
{
    std::u16string out;
    out.reserve(tmpl.size());
    // A single pass: inserted text is not scanned again, so an argument containing "%2" stays
    // literal. "%10" reads as %1 followed by "0".
    for (std::size_t i = 0; i < tmpl.size(); ++i) {
        const char16_t c = tmpl[i];
        if (c == u'%' && i + 1 < tmpl.size() && tmpl[i + 1] >= u'1' && tmpl[i + 1] <= u'9') {
            const std::size_t n = static_cast<std::size_t>(tmpl[i + 1] - u'1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace quillon
