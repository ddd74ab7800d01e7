// The recent-file list: up to four paths, most recent first, kept in the user's settings
// (organisation "Local AppWizard-Generated Applications", application "Quillon", group
// "Recent File List", keys File1..File4). Every change is written at once.
#pragma once

#include <QStringList>

namespace quillon {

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
