#include "SearchFold.h"

#include "QtText.h"

namespace quillon {

std::u16string foldForSearch(std::u16string_view text)
{
    // toCaseFolded is simple folding: one character for one. Upper-casing first applies the
    // full mappings ("ß" to "SS", ligatures to their letters); the dotted capital I has no
    // folding at all, and becomes the "i" users type for it.
    QString s = toQString(text).toUpper().toCaseFolded();
    s.replace(QChar(0x0130), QChar(u'i'));
    return fromQString(s);
}

} // namespace quillon
