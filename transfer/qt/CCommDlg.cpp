#include "CCommDlg.h"

#include "AppSettings.h"
#include "DialogUnits.h"
#include "NameText.h"
#include "QtDialogSupport.h"
#include "SerialPortList.h"
#include "TransferMessages.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <vector>

namespace quillon {

namespace {

// The template's size in dialog units, and the row below it for the "Verify" tick box and
// what the check found (two lines).
constexpr int kDialogWidth = 216;
constexpr int kDialogHeight = 94;
constexpr int kVerifyRowHeight = 22;

// The longest port name the port box shows whole.
constexpr const char* kWidestPort = "/dev/ttyUSB0";
// Where the last port that connected is remembered.
constexpr const char* kSettingsGroup = "Serial Connection";
constexpr const char* kPortKey = "Port";
constexpr const char* kVerifyKey = "Verify";

QString settingsKey(const char* key)
{
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(kSettingsGroup), QString::fromLatin1(key));
}

// The width an editable combo box needs to show text whole, with its frame, its arrow and
// a character's room before the arrow.
int portBoxWidthFor(const QComboBox& box, const QString& text)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    const QFontMetrics& fm = box.fontMetrics();
    const QSize contents(fm.horizontalAdvance(text) + fm.averageCharWidth(), fm.height());
    return box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &box).width();
}

struct PortItem {
    QString text; // what the box offers and Connect opens
    QString tip;
};

// Ports offered besides COM1 to COM4: those present on this machine, as `quillon-tool ports`
// lists them, by their stable name where they have one (it survives a replug).
std::vector<PortItem> presentPorts()
{
    std::vector<PortItem> items;
    for (const SerialPortInfo& port : listSerialPorts()) {
        const QString device = QString::fromStdString(port.device);
        const QString kind = trText(port.kind.c_str());
        if (port.stableName.empty())
            items.push_back({ device, kind });
        else
            items.push_back({ QString::fromStdString(port.stableName), QStringLiteral("%1 (%2)").arg(device, kind) });
    }
    return items;
}

} // namespace

CCommDlg::CCommDlg(QWidget* parent, Hooks hooks, TransferTiming timing)
    : QDialog(parent)
    , hooks_(std::move(hooks))
{
    setWindowTitle(trText(transfer_text::kDialogCaption));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    setFont(dialogs::navDialogFont()); // the connection dialog's font (template 150)
    const dialogs::DialogUnits du(font());

    // A drop-down with an edit field: COM1 to COM4, the devices present, or a typed path.
    portCombo_ = new QComboBox(this);
    portCombo_->setObjectName(QStringLiteral("ctl%1").arg(IdPortCombo));
    portCombo_->setEditable(true);
    portCombo_->setInsertPolicy(QComboBox::NoInsert);
    std::vector<PortItem> ports = { { "COM1", {} }, { "COM2", {} }, { "COM3", {} }, { "COM4", {} } };
    for (PortItem& item : presentPorts())
        if (std::none_of(ports.begin(), ports.end(), [&](const PortItem& p) { return p.text == item.text; }))
            ports.push_back(std::move(item));
    std::sort(ports.begin(), ports.end(), [](const PortItem& a, const PortItem& b) { return a.text < b.text; });
    int widestItem = 0;
    for (const PortItem& item : ports) {
        portCombo_->addItem(item.text);
        portCombo_->setItemData(portCombo_->count() - 1, item.tip, Qt::ToolTipRole);
        widestItem = std::max(widestItem, portCombo_->fontMetrics().horizontalAdvance(item.text));
    }
    // The list shows long stable names whole, however narrow the box.
    portCombo_->view()->setMinimumWidth(widestItem + 4 * portCombo_->fontMetrics().averageCharWidth());
    // The template's port box is too narrow for a device path: the box, and with it the
    // left column, grows by what such a path needs; the right column moves over.
    const QRect comboRect = du.rect(12, 18, 56, 45);
    const int extra = std::max(0, portBoxWidthFor(*portCombo_, QString::fromLatin1(kWidestPort)) - comboRect.width());
    portCombo_->setGeometry(comboRect.x(), comboRect.y(), comboRect.width() + extra, portCombo_->sizeHint().height());
    setFixedSize(du.x(kDialogWidth) + extra, du.y(kDialogHeight + kVerifyRowHeight));
    const QPoint right(extra, 0);

    // Group boxes lie beneath the controls inside them.
    auto group = [&](const char* text, QRect r, int id) {
        auto* g = new QGroupBox(trText(text), this);
        dialogs::setSourceText(g, fromUtf8(text));
        g->setGeometry(r);
        g->lower();
        if (id >= 0)
            g->setObjectName(QStringLiteral("ctl%1").arg(id));
    };
    group(transfer_text::kDataTransferGroup, du.rect(133, 7, 76, 80).translated(right), IdTransferGroup);
    group(transfer_text::kSerialPortGroup, du.rect(7, 7, 119, 32).adjusted(0, 0, extra, 0), -1);
    group(transfer_text::kStatusGroup, du.rect(7, 40, 120, 46).adjusted(0, 0, extra, 0), -1);

    auto button = [&](const char* text, QRect r, int id) {
        auto* b = new QPushButton(trText(text), this);
        dialogs::setSourceText(b, fromUtf8(text));
        b->setGeometry(r);
        b->setObjectName(QStringLiteral("ctl%1").arg(id));
        b->setAutoDefault(false); // Enter ends the dialog, as the template has no default button
        return b;
    };
    cancelButton_ = button(transfer_text::kCancel, du.rect(138, 69, 66, 16).translated(right), IdCancel);
    uploadButton_ = button(transfer_text::kUploadButton, du.rect(138, 21, 66, 16).translated(right), IdUpload);
    downloadButton_ = button(transfer_text::kDownloadButton, du.rect(138, 45, 66, 16).translated(right), IdDownload);
    connectButton_ = button(transfer_text::kConnect, du.rect(71, 18, 52, 12).translated(right), IdConnect);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ctl%1").arg(IdProgress));
    progressBar_->setGeometry(du.rect(9, 64, 115, 17).adjusted(0, 0, extra, 0));
    progressBar_->setTextVisible(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ctl%1").arg(IdStatus));
    status_->setGeometry(du.rect(13, 51, 106, 10).adjusted(0, 0, extra, 0));

    verifyBox_ = new QCheckBox(trText(transfer_text::kVerifyBox), this);
    verifyBox_->setObjectName(QStringLiteral("verifyBox"));
    dialogs::setSourceText(verifyBox_, fromUtf8(transfer_text::kVerifyBox));
    verifyBox_->setGeometry(du.rect(12, kDialogHeight - 2, 40, 12));
    verifyResult_ = new QLabel(this);
    verifyResult_->setObjectName(QStringLiteral("verifyResult"));
    verifyResult_->setWordWrap(true);
    verifyResult_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verifyResult_->setGeometry(du.rect(56, kDialogHeight - 1, kDialogWidth - 63, kVerifyRowHeight - 2).adjusted(0, 0, extra, 0));

    connect(connectButton_, &QPushButton::clicked, this, &CCommDlg::OnConnect);
    connect(uploadButton_, &QPushButton::clicked, this, &CCommDlg::OnUpload);
    connect(downloadButton_, &QPushButton::clicked, this, &CCommDlg::OnDownload);
    connect(cancelButton_, &QPushButton::clicked, this, &CCommDlg::reject);
    connect(&resendTimer_, &QTimer::timeout, this, [this] { link_->resendTick(); });
    connect(verifyBox_, &QCheckBox::toggled, this, [](bool on) { appSettings().setValue(settingsKey(kVerifyKey), on); });

    // Translated texts wider than the template's controls, and a right-to-left language.
    dialogs::fitTemplate(*this);

    link_ = std::make_unique<LinkController>(static_cast<LinkOwner&>(*this), timing);
    OnInitDialog();
}

CCommDlg::~CCommDlg()
{
    // The receive thread posts to the dialog: it ends before anything else goes.
    link_->disconnect();
}

QWidget* CCommDlg::control(int id) const
{
    return findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
}

void CCommDlg::OnInitDialog()
{
    enableTransferButtons(false);
    imageReceived_ = false;
    // The port that last connected, an item or a typed path; COM1 the first time.
    QSettings settings = appSettings();
    verifyBox_->setChecked(settings.value(settingsKey(kVerifyKey), false).toBool());
    const QString last = settings.value(settingsKey(kPortKey)).toString();
    const int item = portCombo_->findText(last.isEmpty() ? QStringLiteral("COM1") : last);
    if (item >= 0)
        portCombo_->setCurrentIndex(item);
    else
        portCombo_->setEditText(last);
}

void CCommDlg::enableTransferButtons(bool on)
{
    uploadButton_->setEnabled(on);
    downloadButton_->setEnabled(on);
}

void CCommDlg::showDisconnected()
{
    connectButton_->setText(trText(transfer_text::kConnect));
    enableTransferButtons(false);
}

void CCommDlg::OnConnect()
{
    if (!link_->connected()) {
        // "COMn" or a device path; an empty or unknown port fails without a message.
        if (!link_->connect(portCombo_->currentText().trimmed().toStdString()))
            return;
        appSettings().setValue(settingsKey(kPortKey), portCombo_->currentText().trimmed());
        enableTransferButtons(true);
        connectButton_->setText(trText(transfer_text::kDisconnect));
        return;
    }
    link_->disconnect();
    if (verifying_)
        verifyResult_->clear(); // a check cut short by the user found nothing
    verifying_ = false;
    showDisconnected();
}

void CCommDlg::OnUpload()
{
    enableTransferButtons(false);
    verifying_ = verifyBox_->isChecked();
    verifyResult_->clear();
    if (hooks_.buildUploadImage)
        link_->startUpload(hooks_.buildUploadImage(), verifying_);
}

void CCommDlg::OnDownload()
{
    enableTransferButtons(false);
    verifying_ = verifyBox_->isChecked();
    verifyResult_->clear();
    link_->startDownload(verifying_);
}

QString CCommDlg::verifyText() const
{
    return verifyResult_->text();
}

void CCommDlg::post(std::function<void()> fn)
{
    // Queued onto this dialog's thread; dropped by Qt if the dialog is gone by then.
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void CCommDlg::showStatus(const std::string& text)
{
    status_->setText(trText(text.c_str()));
}

void CCommDlg::showProgress(int position, int maximum)
{
    progressBar_->setRange(0, maximum);
    progressBar_->setValue(std::clamp(position, 0, maximum));
}

void CCommDlg::startResendTimer(int milliseconds)
{
    resendTimer_.start(milliseconds);
}

void CCommDlg::stopResendTimer()
{
    resendTimer_.stop();
}

void CCommDlg::verifyReadStarted(TransferDirection direction)
{
    const bool upload = direction == TransferDirection::Upload;
    verifyResult_->setText(trText(upload ? transfer_text::kReadingBack : transfer_text::kReadingAgain));
}

void CCommDlg::verifyFinished(TransferDirection direction, int differingRegion)
{
    const bool upload = direction == TransferDirection::Upload;
    if (differingRegion < 0) {
        verifyResult_->setText(trText(upload ? transfer_text::kUploadVerified : transfer_text::kDownloadVerified));
        return;
    }
    const QString region = trText(transfer_text::kRegionNames[differingRegion]);
    verifyResult_->setText(trText(upload ? transfer_text::kUploadDiffers : transfer_text::kDownloadDiffers).arg(region));
}

void CCommDlg::transferFinished(const std::vector<std::uint8_t>* image)
{
    imageReceived_ = image != nullptr;
    if (image && hooks_.imageDownloaded)
        hooks_.imageDownloaded(*image);
    if (verifying_) {
        // What the check found stays on show; the port is closed, as after any transfer.
        verifying_ = false;
        showDisconnected();
        return;
    }
    QDialog::reject(); // a completed transfer ends the dialog as Cancel does
}

// The line went away (an adapter unplugged): back to disconnected, as after Disconnect.
void CCommDlg::linkLost()
{
    if (verifying_)
        verifyResult_->setText(trText(transfer_text::kVerifyCut));
    verifying_ = false;
    showDisconnected();
}

void CCommDlg::reject()
{
    link_->disconnect();
    QDialog::reject();
}

void CCommDlg::accept()
{
    link_->disconnect();
    QDialog::accept();
}

void CCommDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quillon
