/*
 * Runs the channel edit dialog: it creates the controls, fills them from a look and hands their
 * contents to the OK check. The constructor gets the look from openChEdit(), builds the widgets
 * and then calls showLook(). On OK, accept() gathers the boxes through fields() and passes them to
 * acceptChEdit() together with data_. Controls are found by id throughout, so each must be created
 * before showLook() or fields() runs.
 */
#include "CChEditDlg.h"

#include "DialogTexts.h"
#include "QtDialogSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillon::dialogs {

CChEditDlg::CChEditDlg(ChEditData& data, QWidget* parent)
    : QDialog(parent)
    , data_(data)
{
    // Fetched before any widget is made because the window setup needs its caption; the same look
    // fills the controls at the end.
    const ChEditLook look = openChEdit(data_);
    setUpTemplate(*this, editDialogFont(), 142, 172, look.caption);

    addStatic(*this, QUILLON_TR("DialogTexts", "Channel Name :"), 7, 7, 52, 8);
    addEdit(*this, kChNameBox, 60, 7, 75, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "Video PID :"), 7, 25, 52, 8);
    addEdit(*this, kVideoPidBox, 60, 24, 75, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "Audio PID :"), 7, 43, 52, 8);
    addEdit(*this, kAudioPidBox, 60, 41, 75, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "PCR PID :"), 7, 61, 52, 8);
    addEdit(*this, kPcrPidBox, 60, 58, 75, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "VIDEO CODEC:"), 7, 79, 53, 8);
    addCombo(*this, kVideoCodecBox, kVideoCodecItems, 61, 75, 74);
    addStatic(*this, QUILLON_TR("DialogTexts", "AUDIO CODEC:"), 7, 97, 53, 8);
    addCombo(*this, kAudioCodecBox, kAudioCodecItems, 61, 92, 74);
    addStatic(*this, QUILLON_TR("DialogTexts", "Service ID:"), 7, 109, 52, 8);
    // Created empty; showLook() sets the text, and fields() reads it back from the label.
    addStatic(*this, u"", 63, 108, 72, 10, kServiceIdText);
    // The provider box exists but is never shown or used.
    QLabel* providerLabel = addStatic(*this, QUILLON_TR("DialogTexts", "Provider :"), 7, 121, 52, 8);
    // Though hidden, the box still carries the provider text from showLook() to fields(), so it
    // has to be created.
    providerLabel->setVisible(false);
    providerLabel->setEnabled(false);
    QLineEdit* provider = addEdit(*this, kProviderBox, 60, 121, 75, 12);
    provider->setVisible(false);
    provider->setEnabled(false);
    addStatic(*this, QUILLON_TR("DialogTexts", "Parent Lock"), 7, 135, 50, 8);
    QRadioButton* lock = addRadio(*this, kLockButton, QUILLON_TR("DialogTexts", "Lock"), 60, 135, 32, 10);
    QRadioButton* unlock = addRadio(*this, kUnlockButton, QUILLON_TR("DialogTexts", "UnLock"), 101, 135, 34, 9);
    // The lock state goes into data_ at the click, before OK is pressed. The setChecked() call in
    // showLook() does not trigger this, since Qt emits clicked only for user clicks and click().
    connect(lock, &QRadioButton::clicked, this, [this] { data_.locked = 1; });
    connect(unlock, &QRadioButton::clicked, this, [this] { data_.locked = 0; });
    QPushButton* ok = addButton(*this, kOkButton, QUILLON_TR("DialogTexts", "OK"), 17, 151, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = addButton(*this, kCancelButton, QUILLON_TR("DialogTexts", "Cancel"), 74, 151, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CChEditDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CChEditDlg::reject);

    fitTemplate(*this);
    showLook(look);
}

void CChEditDlg::showLook(const ChEditLook& look)
{
    auto* name = control<QLineEdit>(*this, kChNameBox);
    // The limit applies to text set by the program as well: a longer name is cut to it, and
    // fields() then returns the shortened one.
    name->setMaxLength(look.nameBoxLimit);
    name->setText(toQString(look.chName));
    control<QLineEdit>(*this, kProviderBox)->setMaxLength(look.providerBoxLimit);
    control<QLineEdit>(*this, kProviderBox)->setText(toQString(look.provider));
    auto* video = control<QLineEdit>(*this, kVideoPidBox);
    video->setText(toQString(look.videoPid));
    // Disabling only stops the user from editing; fields() still reads this box.
    video->setEnabled(look.videoPidEnabled);
    control<QLineEdit>(*this, kAudioPidBox)->setText(toQString(look.audioPid));
    control<QLineEdit>(*this, kPcrPidBox)->setText(toQString(look.pcrPid));
    control<QLabel>(*this, kServiceIdText)->setText(toQString(look.serviceId));
    control<QComboBox>(*this, kVideoCodecBox)->setCurrentIndex(look.videoCodecItem);
    control<QComboBox>(*this, kAudioCodecBox)->setCurrentIndex(look.audioCodecItem);
    control<QRadioButton>(*this, look.lockChecked ? kLockButton : kUnlockButton)->setChecked(true);
    // Comes last because QLineEdit::setText() would drop a selection made earlier.
    focusAndSelect(*this, look.focusControl);
}

ChEditFields CChEditDlg::fields() const
{
    // Collects raw texts and item indexes without checking them; a combo box with no selection
    // gives -1.
    ChEditFields f;
    f.chName = fromQString(control<QLineEdit>(*this, kChNameBox)->text());
    f.videoPid = fromQString(control<QLineEdit>(*this, kVideoPidBox)->text());
    f.audioPid = fromQString(control<QLineEdit>(*this, kAudioPidBox)->text());
    f.pcrPid = fromQString(control<QLineEdit>(*this, kPcrPidBox)->text());
    f.provider = fromQString(control<QLineEdit>(*this, kProviderBox)->text());
    f.serviceId = fromQString(control<QLabel>(*this, kServiceIdText)->text());
    f.videoCodecItem = control<QComboBox>(*this, kVideoCodecBox)->currentIndex();
    f.audioCodecItem = control<QComboBox>(*this, kAudioCodecBox)->currentIndex();
    f.lockChecked = control<QRadioButton>(*this, kLockButton)->isChecked();
    return f;
}

void CChEditDlg::accept()
{
    // On failure the boxes are not refilled, so the user's entries stay while the dialog remains
    // open.
    if (const auto error = acceptChEdit(data_, fields())) {
        showFieldError(*this, *error);
        return;
    }
    QDialog::accept();
}

} // namespace quillon::dialogs
