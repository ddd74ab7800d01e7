#include "CCommDlg.h"

#include "AppSettings.h"
#include "DialogUnits.h"
#include "ImageLayout.h"
#include "QtDialogSupport.h"
#include "TransferFrame.h"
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
    setFont(dialogs::navDialogFont()); // template 150's font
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

    // Group boxes first, so that the controls inside them lie above them.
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
    connect(&resendTimer_, &QTimer::timeout, this, &CCommDlg::OnTimer);

    // The engine's callbacks run on the receive thread: each one posts its work.
    TransferCallbacks callbacks;
    callbacks.status = [this](const char* text) {
        const QString s = QString::fromUtf8(text);
        post([this, s] { status_->setText(s); });
    };
    callbacks.progress = [this](int position, int maximum) {
        post([this, position, maximum] {
            progressBar_->setRange(0, maximum);
            progressBar_->setValue(std::clamp(position, 0, maximum));
        });
    };
    callbacks.setResendTimer = [this](int ms) { post([this, ms] { resendTimer_.start(ms); }); };
    callbacks.killResendTimer = [this] { post([this] { resendTimer_.stop(); }); };
    callbacks.completed = [this](TransferDirection) { post([this] { finishTransfer(); }); };
    // The line went away (an adapter unplugged): back to disconnected, as after Disconnect.
    callbacks.linkLost = [this] {
        post([this] {
            if (connected_)
                OnConnect();
        });
    };
    engine_ = std::make_unique<TransferEngine>(port_, std::move(callbacks), timing);

    OnInitDialog();
}

CCommDlg::~CCommDlg()
{
    // The receive thread uses the dialog: it ends before anything else goes.
    stopTransfer();
    closePort();
}

QWidget* CCommDlg::control(int id) const
{
    return findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
}

void CCommDlg::post(std::function<void()> fn)
{
    const unsigned generation = generation_.load();
    QMetaObject::invokeMethod(
        this,
        [this, generation, fn = std::move(fn)] {
            if (generation == generation_.load())
                fn();
        },
        Qt::QueuedConnection);
}

void CCommDlg::OnInitDialog()
{
    enableTransferButtons(false);
    connected_ = false;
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

// Stops the receive thread (waiting for it is safe: it never waits for this thread) and
// the resend timer; updates it posted before it ended are dropped.
void CCommDlg::stopTransfer()
{
    engine_->stop();
    ++generation_;
    resendTimer_.stop();
}

void CCommDlg::closePort()
{
    if (connected_)
        port_.Close();
    connected_ = false;
}

void CCommDlg::OnConnect()
{
    if (!connected_) {
        // "COMn" or a device path; an empty or unknown port fails without a message.
        if (!port_.Open(portCombo_->currentText().trimmed().toStdString()))
            return;
        connected_ = true;
        appSettings().setValue(QStringLiteral("%1/%2").arg(kSettingsGroup, kPortKey), portCombo_->currentText().trimmed());
        enableTransferButtons(true);
        connectButton_->setText(QString::fromUtf8(transfer_text::kDisconnect));
        port_.Write(&kConnectByte, 1);
        return;
    }
    connectButton_->setText(QString::fromUtf8(transfer_text::kConnect));
    stopTransfer();
    closePort();
    enableTransferButtons(false);
}

void CCommDlg::OnUpload()
{
    enableTransferButtons(false);
    if (!hooks_.buildUploadImage)
        return;
    const std::vector<std::uint8_t> image = hooks_.buildUploadImage();
    if (image.size() != kImageSize)
        return;
    stopTransfer();
    engine_->startUpload(image.data());
}

void CCommDlg::OnDownload()
{
    enableTransferButtons(false);
    stopTransfer();
    engine_->startDownload();
}

void CCommDlg::OnTimer()
{
    if (engine_->stopRequested()) {
        resendTimer_.stop();
        return;
    }
    engine_->resend();
}

void CCommDlg::finishTransfer()
{
    stopTransfer(); // the thread is already on its way out
    // Only a download that received every block hands its image to the editor; an upload
    // never does.
    imageReceived_ = engine_->completed() && engine_->imageReceived();
    if (imageReceived_ && hooks_.imageDownloaded)
        hooks_.imageDownloaded(engine_->transferImage());
    engine_->releaseImage();
    closePort();
    QDialog::reject(); // a completed transfer ends the dialog as Cancel does
}

void CCommDlg::reject()
{
    stopTransfer();
    engine_->releaseImage();
    closePort();
    QDialog::reject();
}

void CCommDlg::accept()
{
    stopTransfer();
    engine_->releaseImage();
    closePort();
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
