#include "CCommDlg.h"

#include "AppSettings.h"
#include "DialogUnits.h"
#include "QtDialogSupport.h"
#include "TransferMessages.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace quillon {

namespace {

// The template's size in dialog units.
constexpr int kDialogWidth = 216;
constexpr int kDialogHeight = 94;

// The longest port name the port box shows whole.
constexpr const char* kWidestPort = "/dev/ttyUSB0";
// Where the last port that connected is remembered.
constexpr const char* kSettingsGroup = "Serial Connection";
constexpr const char* kPortKey = "Port";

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

// Ports offered besides COM1 to COM4: the serial adapters present on this machine.
QStringList presentSerialDevices()
{
    QStringList devices;
#ifndef _WIN32
    const QDir dev(QStringLiteral("/dev"));
    for (const QString& name : dev.entryList({ "ttyUSB*", "ttyACM*", "ttyAMA*", "rfcomm*", "cu.*" }, QDir::System | QDir::Files))
        devices << dev.absoluteFilePath(name);
#endif
    return devices;
}

} // namespace

CCommDlg::CCommDlg(QWidget* parent, Hooks hooks, TransferTiming timing)
    : QDialog(parent)
    , hooks_(std::move(hooks))
{
    setWindowTitle(QString::fromUtf8(transfer_text::kDialogCaption));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    setFont(dialogs::navDialogFont()); // the connection dialog's font (template 150)
    const dialogs::DialogUnits du(font());

    // A drop-down with an edit field: COM1 to COM4, the devices present, or a typed path.
    portCombo_ = new QComboBox(this);
    portCombo_->setObjectName(QStringLiteral("ctl%1").arg(IdPortCombo));
    portCombo_->setEditable(true);
    portCombo_->setInsertPolicy(QComboBox::NoInsert);
    QStringList ports = { "COM1", "COM2", "COM3", "COM4" };
    ports << presentSerialDevices();
    std::sort(ports.begin(), ports.end());
    portCombo_->addItems(ports);
    // The template's port box is too narrow for a device path: the box, and with it the
    // left column, grows by what such a path needs; the right column moves over.
    const QRect comboRect = du.rect(12, 18, 56, 45);
    const int extra = std::max(0, portBoxWidthFor(*portCombo_, QString::fromLatin1(kWidestPort)) - comboRect.width());
    portCombo_->setGeometry(comboRect.x(), comboRect.y(), comboRect.width() + extra, portCombo_->sizeHint().height());
    setFixedSize(du.x(kDialogWidth) + extra, du.y(kDialogHeight));
    const QPoint right(extra, 0);

    // Group boxes lie beneath the controls inside them.
    auto group = [&](const char* text, QRect r, int id) {
        auto* g = new QGroupBox(QString::fromUtf8(text), this);
        g->setGeometry(r);
        g->lower();
        if (id >= 0)
            g->setObjectName(QStringLiteral("ctl%1").arg(id));
    };
    group(transfer_text::kDataTransferGroup, du.rect(133, 7, 76, 80).translated(right), IdTransferGroup);
    group(transfer_text::kSerialPortGroup, du.rect(7, 7, 119, 32).adjusted(0, 0, extra, 0), -1);
    group(transfer_text::kStatusGroup, du.rect(7, 40, 120, 46).adjusted(0, 0, extra, 0), -1);

    auto button = [&](const char* text, QRect r, int id) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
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

    connect(connectButton_, &QPushButton::clicked, this, &CCommDlg::OnConnect);
    connect(uploadButton_, &QPushButton::clicked, this, &CCommDlg::OnUpload);
    connect(downloadButton_, &QPushButton::clicked, this, &CCommDlg::OnDownload);
    connect(cancelButton_, &QPushButton::clicked, this, &CCommDlg::reject);
    connect(&resendTimer_, &QTimer::timeout, this, [this] { link_->resendTick(); });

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
    const QString last = settings.value(QStringLiteral("%1/%2").arg(kSettingsGroup, kPortKey)).toString();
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
    connectButton_->setText(QString::fromUtf8(transfer_text::kConnect));
    enableTransferButtons(false);
}

void CCommDlg::OnConnect()
{
    if (!link_->connected()) {
        // "COMn" or a device path; an empty or unknown port fails without a message.
        if (!link_->connect(portCombo_->currentText().trimmed().toStdString()))
            return;
        appSettings().setValue(QStringLiteral("%1/%2").arg(kSettingsGroup, kPortKey), portCombo_->currentText().trimmed());
        enableTransferButtons(true);
        connectButton_->setText(QString::fromUtf8(transfer_text::kDisconnect));
        return;
    }
    link_->disconnect();
    showDisconnected();
}

void CCommDlg::OnUpload()
{
    enableTransferButtons(false);
    if (hooks_.buildUploadImage)
        link_->startUpload(hooks_.buildUploadImage());
}

void CCommDlg::OnDownload()
{
    enableTransferButtons(false);
    link_->startDownload();
}

void CCommDlg::post(std::function<void()> fn)
{
    // Queued onto this dialog's thread; dropped by Qt if the dialog is gone by then.
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void CCommDlg::showStatus(const std::string& text)
{
    status_->setText(QString::fromStdString(text));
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

void CCommDlg::transferFinished(const std::vector<std::uint8_t>* image)
{
    imageReceived_ = image != nullptr;
    if (image && hooks_.imageDownloaded)
        hooks_.imageDownloaded(*image);
    QDialog::reject(); // a completed transfer ends the dialog as Cancel does
}

// The line went away (an adapter unplugged): back to disconnected, as after Disconnect.
void CCommDlg::linkLost()
{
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
