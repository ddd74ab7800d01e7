// The recent-file list: up to four paths, most recent first, kept in the user's settings
// (organisation "Local AppWizard-Generated Applications", application "Quillon", group
// "Recent File List", keys File1..File4). Every change is written at once.
#pragma once

#include <QStringList>

namespace quillon {

// The File menu's entry for the recent file at index (0 for the newest): "&1 /home/a/x.cdb",
// the path as the platform writes it. In a right-to-left window the path is isolated as
// left-to-right text (U+2066 ... U+2069), so that "/home/a/x.cdb" does not read
// "home/a/x.cdb/" and the number stays before it.
QString recentFileEntry(int index, const QString& path, bool rightToLeft);

class RecentFileList {
public:
    explicit RecentFileList(int size);

    const QStringList& files() const { return files_; }
    // Puts path first (as an absolute path), dropping an older entry for the same file
    // and the oldest beyond the list's size.
    void add(const QString& path);
    void remove(int index);

    void read();
    void write() const;

private:
    int size_;
    QStringList files_;
};

} // namespace quillon
