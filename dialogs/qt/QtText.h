// Text between the GUI-free layers, which hold UTF-16 (std::u16string), and Qt, for every
// Qt part of the editor.
#pragma once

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

} // namespace quillon
