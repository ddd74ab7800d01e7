/*
 * Keeps an in-memory list of paths in step with numbered keys in the settings. The constructor
 * loads the list; add and remove change it, then write every slot back. List positions count from
 * 0, keys from 1.
 */
#include "RecentFileList.h"

#include "AppMessages.h"
#include "AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quillon {

namespace {

QString entryKey(int n)
{
    return QString::fromLatin1(msg::kRecentFileEntry).arg(n);
}

} // namespace

QString recentFileEntry(int index, const QString& path, bool rightToLeft)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (rightToLeft)
        shown = QChar(0x2066) + shown + QChar(0x2069);
    // The path goes in last, so a "%1" within a file name is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

RecentFileList::RecentFileList(int size)
    : size_(size)
{
    read();
}

void RecentFileList::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Reopening the newest file changes nothing: spare the settings file a write (and
    // its sync to disk) on that common start-up path.
    if (!files_.isEmpty() && files_.first() == absolute)
        return;
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > size_)
        files_.removeLast();
    write();
}

void RecentFileList::remove(int index)
{
    if (index < 0 || index >= files_.size())
        return;
    files_.removeAt(index);
    write();
}

void RecentFileList::read()
{
    QSettings s = appSettings();
    s.beginGroup(QString::fromLatin1(msg::kRecentFileSection));
    files_.clear();
    for (int n = 1; n <= size_; ++n) {
        const QString path = s.value(entryKey(n)).toString();
        // Empty slots are skipped: with only File1 and File3 set, they load as positions 0 and 1.
        if (!path.isEmpty())
            files_.append(path);
    }
}

void RecentFileList::write() const
{
    QSettings s = appSettings();
    s.beginGroup(QString::fromLatin1(msg::kRecentFileSection));
    // Runs to size_, not files_.size(), so that keys left from a longer list are removed.
    for (int n = 1; n <= size_; ++n) {
        if (n <= files_.size())
            s.setValue(entryKey(n), files_.at(n - 1));
        else
            s.remove(entryKey(n));
    }
}

} // namespace quillon
