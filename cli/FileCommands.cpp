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
    allowShortFiles(allowShort);
    auto tables = openDatabaseToRebuild(in, out);
    if (!tables)
        return 1;
    return saveDatabase(*tables, out);
}

} // namespace quillon::cli
