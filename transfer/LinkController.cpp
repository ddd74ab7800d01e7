#include "LinkController.h"

#include "ImageLayout.h"

namespace quillon {

LinkController::LinkController(LinkOwner& owner, TransferTiming timing)
    : owner_(owner)
{
    // The engine's callbacks run on the receive thread: each one posts its work.
    TransferCallbacks callbacks;
    callbacks.status = [this](const char* text) { post([this, s = std::string(text)] { owner_.showStatus(s); }); };
    callbacks.position = [this](const TransferPosition& at) {
        post([this, at] {
            sequence_.moved(at);
            owner_.showProgress(sequence_.progress());
        });
    };
    callbacks.setResendTimer = [this](int ms) { post([this, ms] { owner_.startResendTimer(ms); }); };
    callbacks.killResendTimer = [this] { post([this] { owner_.stopResendTimer(); }); };
    callbacks.completed = [this](TransferDirection) { post([this] { finishTransfer(); }); };
    callbacks.linkLost = [this] {
        post([this] {
            if (!connected_)
                return;
            if (transferring_) {
                endTransfer(TransferEnd::LinkLost);
                return;
            }
            disconnect();
            owner_.linkLost();
        });
    };
    engine_ = std::make_unique<TransferEngine>(port_, std::move(callbacks), timing);
}

LinkController::~LinkController()
{
    // The receive thread uses this object: it ends before anything else goes.
    stopTransfer();
    if (connected_)
        port_.Close();
}

void LinkController::post(std::function<void()> fn)
{
    const unsigned generation = generation_.load();
    owner_.post([this, generation, fn = std::move(fn)] {
        if (generation == generation_.load())
            fn();
    });
}

// Stops the receive thread (waiting for it is safe: it never waits for the owner) and the
// resend timer; updates it posted before it ended are dropped.
void LinkController::stopTransfer()
{
    engine_->stop();
    ++generation_;
    owner_.stopResendTimer();
}

bool LinkController::connect(const std::string& portName)
{
    if (connected_ || !openLink(port_, portName))
        return false;
    connected_ = true;
    return true;
}

void LinkController::disconnect()
{
    stopTransfer();
    transferring_ = false;
    engine_->releaseImage();
    if (connected_)
        port_.Close();
    connected_ = false;
}

void LinkController::startUpload(const std::vector<std::uint8_t>& builtImage, bool verify)
{
    if (!connected_ || builtImage.size() != kImageSize)
        return;
    stopTransfer();
    transferring_ = true;
    sequence_.begin(TransferDirection::Upload, builtImage.data(), verify);
    engine_->startUpload(builtImage.data());
}

void LinkController::startDownload(bool verify)
{
    if (!connected_)
        return;
    stopTransfer();
    transferring_ = true;
    sequence_.begin(TransferDirection::Download, nullptr, verify);
    engine_->startDownload();
}

void LinkController::resendTick()
{
    if (engine_->stopRequested()) {
        owner_.stopResendTimer();
        return;
    }
    engine_->resend();
}

void LinkController::abandonTransfer()
{
    if (transferring_)
        endTransfer(TransferEnd::Stopped);
}

void LinkController::finishTransfer()
{
    stopTransfer(); // the thread is already on its way out
    static const std::vector<std::uint8_t> kNone;
    const bool received = engine_->completed() && engine_->imageReceived();
    if (sequence_.passCompleted(received ? engine_->transferImage() : kNone)) {
        // The transfer is done; its check reads the receiver's database over the same line.
        owner_.verifyReadStarted(sequence_.direction());
        engine_->startDownload();
        return;
    }
    endTransfer(TransferEnd::Completed);
}

void LinkController::endTransfer(TransferEnd end)
{
    TransferResult result = sequence_.result(end);
    disconnect();
    owner_.transferFinished(result);
}

} // namespace quillon
