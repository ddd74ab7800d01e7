// The serial connection dialog's work without its widgets: the port, Connect and
// Disconnect, the two transfers, and the hand-over of the engine's callbacks from the
// receive thread to the owner's thread. The Qt dialog (qt/CCommDlg) is its owner; the
// transfer tests drive it with a plain event queue, so its threads run under
// ThreadSanitizer too.
//
// The transfer's steps (a verified one's check read included) and its result are
// TransferSequence's (TransferDriver.h), the same that quillon-tool runs through
// runTransfer.
//
// Threads: the owner's thread calls every member and gets every LinkOwner call except
// post(). The receive thread only posts; an update posted by a transfer that has been
// stopped since is dropped when it comes to run. The receive thread never waits for the
// owner's thread, so Disconnect, Cancel and the transfer starts may wait for it to end.
#pragma once

#include "SerialPort.h"
#include "TransferDriver.h"
#include "TransferEngine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

class LinkOwner {
public:
    virtual ~LinkOwner() = default;
    // Runs fn on the owner's thread later; called from any thread.
    virtual void post(std::function<void()> fn) = 0;
    virtual void showStatus(const std::string& text) = 0; // a region opened
    virtual void showProgress(const TransferProgress& progress) = 0; // a block went or came
    // The periodic resend timer: (re)start it with this period, or stop it. When it fires
    // the owner calls LinkController::resendTick().
    virtual void startResendTimer(int milliseconds) = 0;
    virtual void stopResendTimer() = 0;
    // A verified transfer completed and its check's read starts: the read-back after an
    // upload, the second read of a download.
    virtual void verifyReadStarted(TransferDirection direction) = 0;
    // A transfer ended, however it ended (a completed one, a check that differs, stopped
    // by abandonTransfer(), the line gone), and the port is closed again. The image of a
    // completed download (verified: both reads agree) is in result.image.
    virtual void transferFinished(const TransferResult& result) = 0;
    // The line went away while connected and no transfer ran; the controller is
    // disconnected again.
    virtual void linkLost() = 0;
};

class LinkController {
public:
    explicit LinkController(LinkOwner& owner, TransferTiming timing = {});
    // Ends any transfer and closes the port.
    ~LinkController();
    LinkController(const LinkController&) = delete;
    LinkController& operator=(const LinkController&) = delete;

    // Opens the port ("COMn" or a device path) and sends the connect byte; false, and
    // still disconnected, when it does not open.
    bool connect(const std::string& portName);
    // After a connect that failed: whether the port refused the user (permission).
    bool connectDenied() const { return port_.openDenied(); }
    // Ends any transfer and closes the port; the transfer ends without a result.
    void disconnect();
    bool connected() const { return connected_; }
    bool transferring() const { return transferring_; }
    // Ends the transfer running, if any, closes the port and reports it as stopped.
    void abandonTransfer();

    // Start a transfer over the open port; any transfer running is stopped first. With
    // verify, the transfer is followed by its check's read.
    void startUpload(const std::vector<std::uint8_t>& builtImage, bool verify = false);
    void startDownload(bool verify = false);
    // The owner's resend timer fired.
    void resendTick();

private:
    void stopTransfer();
    void finishTransfer();
    void endTransfer(TransferEnd end);
    // Posts fn to the owner's thread, to run only if no transfer was stopped meanwhile.
    void post(std::function<void()> fn);

    LinkOwner& owner_;
    SerialPort port_;
    bool connected_ = false;
    std::atomic<unsigned> generation_ { 0 }; // bumped whenever a receive thread has been stopped
    std::unique_ptr<TransferEngine> engine_;
    bool transferring_ = false;
    TransferSequence sequence_;
};

} // namespace quillon
