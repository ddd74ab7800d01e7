// The application's title: the caption of its message boxes and field-check warnings, and
// the name its settings are kept under.
#pragma once

#include <string_view>

namespace quillon {

inline constexpr std::u16string_view kAppTitle = u"Quillon";

} // namespace quillon
