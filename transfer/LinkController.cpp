#include "LinkController.h"

#include "ImageLayout.h"
#include "TransferFrame.h"
#include "TransferImage.h"
#include "TransferVerify.h"

namespace quillon {

LinkController::LinkController(LinkOwner& owner, TransferTiming timing)
    : owner_(owner)
{
    // The engine's callbacks run on the receive thread: each one posts its work.
    TransferCallbacks callbacks;
    callbacks.status = [this](const char* text) { post([this, s = std::string(text)] { owner_.showStatus(s); }); };
    callbacks.progress
        = [this](int position, int maximum) { post([this, position, maximum] { owner_.showProgress(position, maximum); }); };
    callbacks.setResendTimer = [this](int ms) { post([this, ms] { owner_.startResendTimer(ms); }); };
    callbacks.killResendTimer = [this] { post([this] { owner_.stopResendTimer(); }); };
    callbacks.completed = [this](TransferDirection) { post([this] { finishTransfer(); }); };
    callbacks.linkLost = [this] {
        post([this] {
            if (!connected_)
                return;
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
    if (connected_ || !port_.Open(portName))
        return false;
    connected_ = true;
    port_.Write(&kConnectByte, 1);
    return true;
}

void LinkController::disconnect()
{
    stopTransfer();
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
    direction_ = TransferDirection::Upload;
    verify_ = verify;
    checkRead_ = false;
    expected_.clear();
    if (verify) {
        // What the upload sends: the copy with the channels in list order.
        expected_ = builtImage;
        compactForUpload(expected_.data());
    }
    engine_->startUpload(builtImage.data());
}

void LinkController::startDownload(bool verify)
{
    if (!connected_)
        return;
    stopTransfer();
    direction_ = TransferDirection::Download;
    verify_ = verify;
    checkRead_ = false;
    expected_.clear();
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

void LinkController::finishTransfer()
{
    stopTransfer(); // the thread is already on its way out
    const bool received = engine_->completed() && engine_->imageReceived();
    if (verify_ && !checkRead_) {
        // The transfer is done; its check reads the receiver's database over the same line.
        checkRead_ = true;
        if (direction_ == TransferDirection::Download)
            expected_ = engine_->transferImage();
        owner_.verifyReadStarted(direction_);
        engine_->startDownload();
        return;
    }
    std::vector<std::uint8_t> image = received ? engine_->transferImage() : std::vector<std::uint8_t>();
    disconnect();
    bool handOver = received && direction_ == TransferDirection::Download;
    if (verify_ && received) {
        // The check's read is a completed download. A download compares every byte its
        // blocks carried; an upload what the receiver keeps.
        const int differs = firstDifferentRegion(expected_.data(), image.data(), direction_ == TransferDirection::Download);
        handOver = handOver && differs < 0;
        owner_.verifyFinished(direction_, differs);
    }
    // Only a download that received every block (twice alike, when verified) hands its
    // image over; an upload never does.
    owner_.transferFinished(handOver ? &image : nullptr);
}

} // namespace quillon
