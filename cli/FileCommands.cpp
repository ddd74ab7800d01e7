// new and normalize: what the editor writes for New then Save, and for Open then Save.
#include "Commands.h"

#include "DbFile.h"

namespace quillon::cli {

int cmdNew(const std::string& out)
{
    auto tables = std::make_unique<EditorTables>();
    eraseImage(tables->image.data());
    tables->loadTables();
    return saveDatabase(*tables, out);
}

int cmdNormalize(const std::string& in, const std::string& out, bool allowShort)
{
    std::size_t missing = 0;
    auto tables = openDatabase(in, &missing);
    if (!tables)
        return 1;
    // The saved file would hold erased bytes where IN has none: only when asked for.
    if (missing > 0 && !allowShort)
        return fail(in + " is short; give --allow-short to write " + out + " with the missing tail erased (nothing was written)");
    return saveDatabase(*tables, out);
}

} // namespace quillon::cli
