// The Channel menu's "Sort..." dialog: the key (name; satellite, then frequency, then name;
// service id), the whole list or only the selected channels, ascending or descending.
#pragma once

#include "ChannelSort.h"

#include <QDialog>

class QComboBox;
class QCheckBox;
class QRadioButton;

namespace quillon {

class SortDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with request's values; selectionAllowed is false when fewer than two channels are
    // selected (then only the whole list can be sorted).
    SortDialog(const SortRequest& request, bool selectionAllowed, QWidget* parent = nullptr);
    // The user's choice (valid after Accepted).
    SortRequest request() const;

private:
    QComboBox* key_;
    QRadioButton* wholeList_;
    QRadioButton* selectionOnly_;
    QCheckBox* descending_;
};

} // namespace quillon
