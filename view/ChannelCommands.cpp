#include "EditorCore.h"

namespace quillon {
} // namespace quillon
