// Text between the GUI-free layers, which hold UTF-16 (std::u16string), and Qt, for every
// Qt part of the editor; and the one door where a text those layers marked (UiText.h) is
// translated on its way to the screen.
#pragma once

#include "UiText.h"

#include <QString>

#include <string>
#include <string_view>

namespace quillon {

inline QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

inline std::u16string fromQString(const QString& s)
{
    return s.toStdU16String();
}

// The translation of a text marked in the GUI-free layers (QUILLON_TR), looked up in their
// contexts in turn; the text itself when no translation holds it (English, or a value).
QString trText(std::u16string_view english);
QString trText(const char* english);
// The same, looked up in context first: for a word that means one thing there and another
// elsewhere (the column "Lock" beside the command "Lock").
QString trText(std::u16string_view english, const char* context);
// A built text: its template translated, then filled with its arguments, each translated
// the same way when it is a marked text.
QString trText(const UiText& text);

} // namespace quillon
