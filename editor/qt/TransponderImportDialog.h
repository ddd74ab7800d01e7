// Satellite > Import Transponders...: the preview of what a transponder list does to the
// selected satellite. The user picks the list's satellite (satellites.xml holds many; shown
// with position and count), chooses "remove missing", sees every row the merge plans
// (added, updated, unchanged, removed, kept, skipped) with the counts, and applies it.
#pragma once

#include "TransponderImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quillon {

class TransponderImportDialog : public QDialog {
    Q_OBJECT
public:
    // tables and source must outlive the dialog; satRow is the database satellite.
    TransponderImportDialog(const EditorTables& tables, int satRow, const TransponderSource& source, const QString& fileName,
        QWidget* parent = nullptr);
    // The plan for the choices on show (valid after Accepted).
    const TpImportPlan& plan() const { return plan_; }

private:
    void replan();

    const EditorTables& tables_;
    int satRow_;
    const TransponderSource& source_;
    TpImportPlan plan_;
    QComboBox* sourceSatellite_;
    QCheckBox* removeMissing_;
    QLabel* summary_;
    QTableWidget* preview_;
    QPushButton* apply_;
};

} // namespace quillon
