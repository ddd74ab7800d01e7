// CCommDlg: the modal "Serial Connection" dialog (template 150). The user picks a port,
// connects, and uploads the editor's database to the receiver or downloads the receiver's;
// a progress bar over the whole transfer (with the time left) and a status line follow
// it, on the engine's receive thread. The dialog closes itself (rejected, like Cancel)
// when a transfer without Verify completes; every other end (a verified transfer, a
// failure, a stop) leaves it open with the result below the tick box. resultText() holds
// how the last transfer ended, for the opener's status bar.
//
// A silent receiver is waited for without limit: after a moment the result line counts the
// seconds ("Waiting for the receiver... 8 s"), and after 30 s the dialog asks whether to
// keep waiting or stop (which ends the transfer as a failure).
//
// Opening it (the main window's serial-transfer command, cmd::SerialTransfer):
//     CCommDlg dlg(this, {
//         [view] {                                                    // image to upload
//             std::vector<std::uint8_t> image(kImageSize);
//             view->rebuildImage(image.data());
//             return image;
//         },
//         [view](const std::vector<std::uint8_t>& image) { ... },     // completed download
//     });
//     dlg.exec();
// The download hook runs on the user-interface thread before the dialog closes; it gets
// the received image (kImageSize bytes), not yet decoded: the opener copies it into the
// view's image, runs loadTables and marks the document modified.
//
// Every completed transfer also goes to Hooks::transferCompleted (the opener keeps it in the
// receiver's history), before the download hook.
//
// The port, the transfers and their threads are LinkController's; the dialog is its owner:
// the widgets, the resend timer (a QTimer) and queued calls onto the user-interface thread.
//
// Below the template's controls, a "Verify" tick box (ticked the first time, then
// remembered in the user's settings) makes each transfer read again: an upload reads the receiver's database back, a download
// reads it twice. A verified transfer leaves the dialog open, disconnected, with what the
// check found beside the tick box; a download is handed over only when its reads agree.
#pragma once

#include "LinkController.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quillon {

class CCommDlg : public QDialog, private LinkOwner {
    Q_OBJECT

public:
    struct Hooks {
        // Builds the image to upload (rebuildImage of the editor's tables, kImageSize bytes).
        std::function<std::vector<std::uint8_t>()> buildUploadImage;
        // Receives the image of a completed download.
        std::function<void(const std::vector<std::uint8_t>& image)> imageDownloaded;
        // Asked before an upload starts; false: no upload (empty: always upload).
        std::function<bool()> confirmUpload;
        // Every completed transfer, before imageDownloaded: its direction, the image sent or
        // received, the port as the user chose it and whether it was verified.
        std::function<void(
            TransferDirection direction, const std::vector<std::uint8_t>& image, const QString& port, bool verified)>
            transferCompleted;
    };

    // Control ids of the connection dialog's controls (template 150).
    enum ControlId {
        IdCancel = 2,
        IdPortCombo = 1023,
        IdUpload = 1025,
        IdDownload = 1017,
        IdConnect = 1018,
        IdProgress = 1024,
        IdTransferGroup = 1026,
        IdStatus = 1027,
    };

    CCommDlg(QWidget* parent, Hooks hooks, TransferTiming timing = {});
    ~CCommDlg() override;

    // True after a completed download (the image went to Hooks::imageDownloaded).
    bool imageReceived() const { return imageReceived_; }
    bool connected() const { return link_->connected(); }
    bool resendTimerActive() const { return resendTimer_.isActive(); }
    // The "Verify" tick box and the line below it: what the check found, the waiting, how
    // the transfer ended.
    QCheckBox* verifyBox() const { return verifyBox_; }
    QString verifyText() const;
    // How the last transfer ended; empty when none ended.
    QString resultText() const { return resultText_; }
    // After how long a silent receiver is counted in the result line, and asked about.
    void setPatience(int showWaitingMs, int askAfterMs);
    // The widget of a control id (for the opener's tests); nullptr for an unknown id.
    QWidget* control(int id) const;

public slots:
    void reject() override; // Cancel, Escape, the close box: ends any transfer first
    void accept() override; // Enter: the same, then ends with Accepted

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void OnConnect();
    void OnUpload();
    void OnDownload();
    void showDisconnected();
    void enableTransferButtons(bool on);
    void transferStarted();
    void checkSilence();
    void heard();
    void setLine(const QString& text);
    QString portToOpen() const;
    QString endText(const TransferResult& result) const;

    // LinkOwner
    void post(std::function<void()> fn) override;
    void showStatus(const std::string& text) override;
    void showProgress(const TransferProgress& progress) override;
    void startResendTimer(int milliseconds) override;
    void stopResendTimer() override;
    void verifyReadStarted(TransferDirection direction) override;
    void transferFinished(const TransferResult& result) override;
    void linkLost() override;

    Hooks hooks_;
    QString port_; // the port connected
    std::vector<std::uint8_t> sent_; // the image of the upload under way
    bool imageReceived_ = false;
    bool verifying_ = false; // the transfer running is a verified one
    QTimer resendTimer_;
    // The receiver's silence: when it was last heard, the tick that counts it, and whether
    // the user chose to stop waiting.
    QElapsedTimer started_;
    QElapsedTimer lastHeard_;
    QTimer silenceTick_;
    int showWaitingMs_ = 2000;
    int askAfterMs_ = 30000;
    bool asking_ = false;
    bool stoppedForSilence_ = false;
    QString lineText_; // what the result line shows while the receiver answers
    QString resultText_;
    std::unique_ptr<LinkController> link_; // after the timer: its end stops the timer

    QComboBox* portCombo_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* connectButton_ = nullptr;
    QPushButton* uploadButton_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* verifyBox_ = nullptr;
    QLabel* verifyResult_ = nullptr;
};

} // namespace quillon
