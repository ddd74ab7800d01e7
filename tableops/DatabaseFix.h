// The database check's fixes: each fixable kind of finding repaired in the working tables
// (and, for the image-only kinds, in the image they were loaded from), with one line for
// the user per change. Shared by the editor and quillon-tool; no GUI.
#pragma once

#include "DatabaseCheck.h"
#include "UiText.h"

#include <span>
#include <string>
#include <vector>

namespace quillon {

// Applies the fixes of the chosen kinds (the fixable ones among them; the others are
// ignored) until nothing more changes, and returns one line for each change made.
std::vector<UiText> fixDatabaseTexts(EditorTables& tables, std::span<const CheckKind> kinds);
// The same lines in English (quillon-tool).
std::vector<std::string> fixDatabase(EditorTables& tables, std::span<const CheckKind> kinds);
// All fixable kinds.
std::vector<std::string> fixDatabase(EditorTables& tables);

} // namespace quillon
