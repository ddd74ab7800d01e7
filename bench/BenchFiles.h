// For benchmarks that start from database files on disk, as quillon-tool does: loading one
// into working tables (read, then decoded).
#pragma once

#include "DbFile.h"
#include "EditorTables.h"

#include <memory>
#include <string>

namespace quillon::bench {

inline std::unique_ptr<EditorTables> loadDatabaseFile(const std::string& path)
{
    auto t = std::make_unique<EditorTables>();
    readDatabase(path, t->image);
    t->loadTables();
    return t;
}

} // namespace quillon::bench
