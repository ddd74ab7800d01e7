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
#include <QMessageBox>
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
// how the transfer ended (three lines).
constexpr int kDialogWidth = 216;
constexpr int kDialogHeight = 94;
constexpr int kVerifyRowHeight = 30;
// The progress bar's steps over a whole transfer.
constexpr int kProgressSteps = 1000;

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
    QString text; // what the box shows
    QString port; // what Connect opens
    QString tip;
};

constexpr int kComPorts = 4;

// COM1 to COM4, and the ports present on this machine as `quillon-tool ports` lists them,
// by their stable name where they have one (it survives a replug). Each port is offered
// once: off Windows COMn names its device ("COM1 (/dev/ttyS0)"), which is then not listed
// again.
std::vector<PortItem> portItems()
{
    std::vector<PortItem> items;
    const PortLookupRoots roots = portLookupRoots();
    const std::vector<SerialPortInfo> present = listSerialPorts(roots);
    for (int n = 1; n <= kComPorts; ++n) {
        const std::string name = "COM" + std::to_string(n);
#ifdef _WIN32
        items.push_back({ QString::fromStdString(name), QString::fromStdString(name), {} });
#else
        const std::string device = SerialPort::deviceName(name);
        const std::string found = roots.dev + device.substr(std::string("/dev").size());
        QString tip;
        for (const SerialPortInfo& port : present)
            if (port.device == found)
                tip = trText(port.kind.c_str());
        items.push_back({ QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), QString::fromStdString(device)),
            QString::fromStdString(name), tip });
#endif
    }
    for (const SerialPortInfo& port : present) {
        const QString device = QString::fromStdString(port.device);
        bool isCom = false;
        for (int n = 1; n <= kComPorts; ++n)
            isCom = isCom || port.device == roots.dev + "/ttyS" + std::to_string(n - 1);
#ifdef _WIN32
        isCom = isCom || std::any_of(items.begin(), items.end(), [&](const PortItem& p) { return p.port == device; });
#endif
        if (isCom)
            continue;
        const QString kind = trText(port.kind.c_str());
        if (port.stableName.empty())
            items.push_back({ device, device, kind });
        else
            items.push_back({ QString::fromStdString(port.stableName), QString::fromStdString(port.stableName),
                QStringLiteral("%1 (%2)").arg(device, kind) });
    }
    return items;
}

// m:ss of a duration in milliseconds.
QString minutesAndSeconds(qint64 ms)
{
    const qint64 s = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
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
    std::vector<PortItem> ports = portItems();
    std::sort(ports.begin(), ports.end(), [](const PortItem& a, const PortItem& b) { return a.text < b.text; });
    int widestItem = 0;
    for (const PortItem& item : ports) {
        portCombo_->addItem(item.text, item.port);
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
    progressBar_->setRange(0, kProgressSteps);
    progressBar_->setValue(0);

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
    silenceTick_.setInterval(250);
    connect(&silenceTick_, &QTimer::timeout, this, &CCommDlg::checkSilence);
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
    // Ticked the first time: a fault the checksum cannot see otherwise completes wrong.
    verifyBox_->setChecked(settings.value(settingsKey(kVerifyKey), true).toBool());
    const QString last = settings.value(settingsKey(kPortKey)).toString();
    int item = portCombo_->findData(last.isEmpty() ? QStringLiteral("COM1") : last);
    if (item < 0)
        item = portCombo_->findText(last);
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

// The port of the item shown, or the text typed.
QString CCommDlg::portToOpen() const
{
    const int item = portCombo_->currentIndex();
    const QString text = portCombo_->currentText().trimmed();
    if (item >= 0 && portCombo_->itemText(item) == portCombo_->currentText())
        return portCombo_->itemData(item).toString();
    return text;
}

void CCommDlg::OnConnect()
{
    if (!link_->connected()) {
        // "COMn" or a device path; one that does not open says why below the tick box.
        const QString port = portToOpen();
        if (!link_->connect(port.toStdString())) {
            const QString device = QString::fromStdString(SerialPort::deviceName(port.toStdString()));
            const QString shown = device.isEmpty() || device == port ? port : QStringLiteral("%1 (%2)").arg(port, device);
            const QString group = QString::fromStdString(deviceGroup(device.toStdString()));
            if (!link_->connectDenied())
                setLine(trText(transfer_text::kPortFailed).arg(shown));
            else if (group.isEmpty())
                setLine(trText(transfer_text::kPortDeniedNoGroup).arg(shown));
            else
                setLine(trText(transfer_text::kPortDenied).arg(shown, group));
            return;
        }
        appSettings().setValue(settingsKey(kPortKey), port);
        port_ = port;
        setLine({});
        enableTransferButtons(true);
        connectButton_->setText(trText(transfer_text::kDisconnect));
        return;
    }
    // Disconnect in the middle of a transfer ends it as stopped, and says so.
    link_->abandonTransfer();
    link_->disconnect();
    showDisconnected();
}

void CCommDlg::OnUpload()
{
    if (hooks_.confirmUpload && !hooks_.confirmUpload())
        return;
    enableTransferButtons(false);
    verifying_ = verifyBox_->isChecked();
    transferStarted();
    if (hooks_.buildUploadImage) {
        sent_ = hooks_.buildUploadImage();
        link_->startUpload(sent_, verifying_);
    }
}

void CCommDlg::OnDownload()
{
    enableTransferButtons(false);
    verifying_ = verifyBox_->isChecked();
    transferStarted();
    link_->startDownload(verifying_);
}

void CCommDlg::transferStarted()
{
    setLine({});
    resultText_.clear();
    stoppedForSilence_ = false;
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    started_.start();
    lastHeard_.start();
    silenceTick_.start();
}

void CCommDlg::setPatience(int showWaitingMs, int askAfterMs)
{
    showWaitingMs_ = showWaitingMs;
    askAfterMs_ = askAfterMs;
}

void CCommDlg::setLine(const QString& text)
{
    lineText_ = text;
    verifyResult_->setText(text);
}

void CCommDlg::heard()
{
    lastHeard_.start();
    if (verifyResult_->text() != lineText_)
        verifyResult_->setText(lineText_); // no longer waiting
}

// The receiver's silence, counted while a transfer runs: shown after a moment, asked about
// after a longer one. Stopping ends the transfer as a failure.
void CCommDlg::checkSilence()
{
    if (!link_->transferring()) {
        silenceTick_.stop();
        return;
    }
    const qint64 silent = lastHeard_.elapsed();
    if (silent >= showWaitingMs_)
        verifyResult_->setText(trText(transfer_text::kWaiting).arg(silent / 1000));
    if (silent < askAfterMs_ || asking_)
        return;
    asking_ = true;
    QMessageBox box(QMessageBox::Question, windowTitle(), trText(transfer_text::kSilenceQuestion).arg(silent / 1000),
        QMessageBox::NoButton, this);
    QPushButton* keep = box.addButton(trText(transfer_text::kKeepWaiting), QMessageBox::AcceptRole);
    QPushButton* stop = box.addButton(trText(transfer_text::kStop), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepWaiting"));
    stop->setObjectName(QStringLiteral("stop"));
    box.setDefaultButton(keep);
    box.exec();
    asking_ = false;
    if (box.clickedButton() == stop && link_->transferring()) {
        stoppedForSilence_ = true;
        link_->abandonTransfer();
        return;
    }
    lastHeard_.start(); // asked again after another stretch of silence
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
    heard();
    status_->setText(trText(text.c_str()));
}

void CCommDlg::showProgress(const TransferProgress& progress)
{
    heard();
    const double share = progress.share();
    progressBar_->setValue(static_cast<int>(share * kProgressSteps));
    // The time left, from the pace so far, once there is a pace to go by.
    const qint64 elapsed = started_.elapsed();
    if (share > 0.01 && elapsed > 1000) {
        const auto left = static_cast<qint64>(static_cast<double>(elapsed) * (1.0 - share) / share);
        progressBar_->setFormat(QStringLiteral("%p%  ") + trText(transfer_text::kTimeLeft).arg(minutesAndSeconds(left)));
        progressBar_->setTextVisible(true);
    }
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
    heard();
    const bool upload = direction == TransferDirection::Upload;
    setLine(trText(upload ? transfer_text::kReadingBack : transfer_text::kReadingAgain));
}

QString CCommDlg::endText(const TransferResult& result) const
{
    namespace tt = transfer_text;
    const bool upload = result.direction == TransferDirection::Upload;
    switch (result.end) {
    case TransferEnd::Completed:
        if (upload)
            return trText(result.verify ? tt::kUploadCompleteVerified : tt::kUploadComplete);
        return trText(result.verify ? tt::kDownloadCompleteVerified : tt::kDownloadComplete)
            .arg(result.tvCount)
            .arg(result.radioCount);
    case TransferEnd::VerifyFailed:
        return trText(upload ? tt::kUploadDiffers : tt::kDownloadDiffers).arg(trText(tt::kRegionNames[result.differingRegion]));
    case TransferEnd::Stopped:
    case TransferEnd::LinkLost:
        break;
    }
    const bool lost = result.end == TransferEnd::LinkLost;
    if (!result.moved)
        return trText(lost ? tt::kLostBeforeAnswer : stoppedForSilence_ ? tt::kNeverAnswered : tt::kStoppedBeforeAnswer);
    const char* text = lost  ? (upload ? tt::kLostUpload : tt::kLostDownload)
        : stoppedForSilence_ ? (upload ? tt::kSilentUpload : tt::kSilentDownload)
                             : (upload ? tt::kStoppedUpload : tt::kStoppedDownload);
    const TransferPosition& at = result.last.at;
    QString where = trText(tt::kRegionsDuring[std::clamp(at.region, 0, kRegionCount - 1)]);
    if (result.last.checkRead)
        where = trText(tt::kDuringCheck).arg(where);
    return trText(text).arg(where).arg(at.block).arg(at.blockCount);
}

void CCommDlg::transferFinished(const TransferResult& result)
{
    silenceTick_.stop();
    progressBar_->setTextVisible(false); // no time left to show
    resultText_ = endText(result);
    const bool received = result.end == TransferEnd::Completed && result.direction == TransferDirection::Download;
    imageReceived_ = received;
    if (result.end == TransferEnd::Completed && hooks_.transferCompleted)
        hooks_.transferCompleted(result.direction, received ? result.image : sent_, port_, result.verify);
    if (received && hooks_.imageDownloaded)
        hooks_.imageDownloaded(result.image);
    // A transfer without Verify that completed ends the dialog as Cancel does; every other
    // end stays on show, disconnected.
    if (!verifying_ && result.end == TransferEnd::Completed) {
        QDialog::reject();
        return;
    }
    verifying_ = false;
    setLine(resultText_);
    showDisconnected();
}

// The line went away (an adapter unplugged) while no transfer ran: back to disconnected.
void CCommDlg::linkLost()
{
    showDisconnected();
}

void CCommDlg::reject()
{
    // Cancel in the middle of a transfer stops it; its result goes to the status bar.
    link_->abandonTransfer();
    link_->disconnect();
    QDialog::reject();
}

void CCommDlg::accept()
{
    link_->abandonTransfer();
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
