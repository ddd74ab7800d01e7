// The two modal number dialogs of channel navigation: CGoToX (template 145, "Go to Line")
// and CMoveToDlg (template 146, "Channel Move"). Each collects one channel number from
// 1 to 5000; the view acts on it. Qt side of the dialogs layer.
#pragma once

#include "FieldText.h"

#include <QDialog>

#include <cstdint>
#include <optional>

namespace quillon::dialogs {

inline constexpr std::uint32_t kLineNumberMin = 1;
inline constexpr std::uint32_t kLineNumberMax = 5000;

// The check both dialogs make when their number is read back: an unsigned integer from 1
// to 5000. On success number holds it.
std::optional<FieldError> acceptLineNumber(std::u16string_view text, int controlId, std::uint32_t& number);

class NumberDialog : public QDialog {
    Q_OBJECT
public:
    std::uint32_t number() const { return number_; }
    // Sets the number the edit box shows (0 when the dialog is made).
    void setNumber(std::uint32_t n);

public slots:
    // Closes with OK when the number passes the check; otherwise the warning, and the
    // dialog stays open.
    void accept() override;

protected:
    NumberDialog(QWidget* parent, int editId);

private:
    int editId_;
    std::uint32_t number_ = 0;
};

class CGoToX : public NumberDialog {
    Q_OBJECT
public:
    enum : int { kNumberBox = 1018, kGoButton = 1019, kExitButton = 1016 };
    explicit CGoToX(QWidget* parent = nullptr);
};

class CMoveToDlg : public NumberDialog {
    Q_OBJECT
public:
    enum : int { kNumberBox = 1019 };
    explicit CMoveToDlg(QWidget* parent = nullptr);
};

} // namespace quillon::dialogs
