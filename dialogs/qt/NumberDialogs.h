// The two modal number dialogs of channel navigation: CGoToX (template 145, "Go to Line")
// and CMoveToDlg (template 146, "Channel Move"). Each shows the number of NumberRules and
// runs its check (1 to 5000) when "Go" / "Move" or Enter is pressed; the view acts on the
// number after OK. Qt side of the dialogs layer.
#pragma once

#include "NumberRules.h"

#include <QDialog>

namespace quillon::dialogs {

class NumberDialogBase : public QDialog {
    Q_OBJECT
public:
    // Closes with OK when the number passes the check; otherwise the warning, and the
    // dialog stays open.
    void accept() override;

protected:
    NumberDialogBase(NumberData& data, int editId, QWidget* parent);
    // Builds the template's controls; the OK button has okId ("Go" is 1019 in the go-to
    // dialog, the usual 1 in the move-to dialog), "Exit" exitId.
    void build(int height, std::u16string_view caption, std::u16string_view label, std::u16string_view okText, int okId,
        int exitId, int exitY);

private:
    NumberData& data_;
    int editId_;
};

class CGoToX : public NumberDialogBase {
    Q_OBJECT
public:
    enum : int { kGoButton = 1019, kExitButton = 1016 };
    explicit CGoToX(NumberData& data, QWidget* parent = nullptr);
};

class CMoveToDlg : public NumberDialogBase {
    Q_OBJECT
public:
    explicit CMoveToDlg(NumberData& data, QWidget* parent = nullptr);
};

} // namespace quillon::dialogs
