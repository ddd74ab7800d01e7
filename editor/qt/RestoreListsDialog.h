// File > Import Channel Order... with a database: the preview of restoring the user's lists
// from it (RestoreLists.h). The user chooses what to carry (favourite lists, locks, names,
// satellites) and where new channels go, sees the counts and the channels matched, new,
// gone and renamed, and applies it.
#pragma once

#include "RestoreLists.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace quillon {

class RestoreListsDialog : public QDialog {
    Q_OBJECT
public:
    // tables and reference must outlive the dialog; fileName says what reference is.
    RestoreListsDialog(
        const EditorTables& tables, const EditorTables& reference, const QString& fileName, QWidget* parent = nullptr);
    // What the restore does, computed once when the dialog opens.
    const RestorePreview& preview() const { return preview_; }
    // The choices on show.
    RestoreOptions options() const;

private:
    RestorePreview preview_;
    QCheckBox* favourites_;
    QCheckBox* locks_;
    QCheckBox* names_;
    QCheckBox* satellites_;
    QComboBox* newChannels_;
};

} // namespace quillon
