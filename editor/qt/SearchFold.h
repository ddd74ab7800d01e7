// The case folding the editor's Find uses: every script Qt knows, with the full foldings a
// search is expected to honour ("strasse" finds "Straße", "istanbul" finds "İSTANBUL").
#pragma once

#include <string>
#include <string_view>

namespace quillon {

std::u16string foldForSearch(std::u16string_view text);

} // namespace quillon
