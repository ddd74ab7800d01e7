#include "LinkController.h"

#include "ImageLayout.h"
#include "TransferFrame.h"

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

void LinkController::startUpload(const std::vector<std::uint8_t>& builtImage)
{
    if (!connected_ || builtImage.size() != kImageSize)
        return;
    stopTransfer();
    engine_->startUpload(builtImage.data());
}

void LinkController::startDownload()
{
    if (!connected_)
        return;
    stopTransfer();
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
    // Only a download that received every block hands its image over; an upload never does.
    const bool received = engine_->completed() && engine_->imageReceived();
    const std::vector<std::uint8_t> image = received ? engine_->transferImage() : std::vector<std::uint8_t>();
    disconnect();
    owner_.transferFinished(received ? &image : nullptr);
}

} // namespace quillon
