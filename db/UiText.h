// Texts the user reads, kept translatable without Qt in the GUI-free layers.
//
// QUILLON_TR marks an English text so that lupdate finds it, under a context that groups it
// for the translators (lupdate -tr-function-alias
// QT_TRANSLATE_NOOP+=QUILLON_TR,QT_TRANSLATE_NOOP+=QUILLON_TR8). It expands to the UTF-16
// literal; QUILLON_TR8 to the plain (UTF-8) one. The marked text stays the English text
// the core uses; a front end that translates looks it up when it shows it.
//
// A text built from parts is a UiText: a marked template with %1..%9 and its arguments,
// so that a translation can put the arguments in its own order. english() is the text as
// the core showed it before; a translating front end translates the template and each
// argument that is itself a marked text, then fills the template the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#define QUILLON_TR(context, text) u"" text
#define QUILLON_TR8(context, text) text

namespace quillon {

struct UiText {
    std::u16string source; // a marked text or template, or a value shown as it is
    std::vector<UiText> args; // what fills %1, %2, ... in order
    bool marked = true; // false: a value (a name, a number) that is never translated

    UiText() = default;
    UiText(std::u16string_view text)
        : source(text)
    {
    }
    UiText(std::u16string_view tmpl, std::vector<UiText> arguments)
        : source(tmpl)
        , args(std::move(arguments))
    {
    }
    // A value shown as it is.
    static UiText value(std::u16string_view text);
    static UiText number(long long n);
    // A UTF-8 value (names in the check's findings).
    static UiText utf8Value(std::string_view text);

    std::u16string english() const;
    std::string englishUtf8() const;

    // Compares the English text (what tests and the core's callers check).
    friend bool operator==(const UiText& a, std::u16string_view b) { return a.english() == b; }
};

// The texts one below the other (at most nine).
UiText joinLines(std::vector<UiText> lines);

// tmpl with each %1..%9 replaced by the argument of that number (a marker without an
// argument stays as it is).
std::u16string fillArgs(std::u16string_view tmpl, const std::vector<std::u16string>& args);

} // namespace quillon
