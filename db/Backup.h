// The backup a save keeps of the file it replaces: NAME.bak beside NAME, written through the
// same durable save as the database, so a failed backup never leaves half a file.
#pragma once

#include <string>

namespace quillon {

// Where the backup of path lives: path with ".bak" appended ("demo.cdb.bak").
std::string backupPath(const std::string& path);

// Copies the file at path, as it is now, to backupPath(path). Nothing to do, and true, when
// there is no regular file at path. False with the reason in error when the file cannot be
// read or the backup cannot be written; an older backup then stays as it was.
bool keepBackup(const std::string& path, std::string* error);

} // namespace quillon
