#include "TransferEngine.h"

#include "ImageLayout.h"
#include "TransferMessages.h"

#include <algorithm>
#include <cstring>

namespace quillon {

TransferEngine::TransferEngine(ByteLink& link, TransferCallbacks callbacks, TransferTiming timing)
    : link_(link)
    , callbacks_(std::move(callbacks))
    , timing_(timing)
{
}

TransferEngine::~TransferEngine()
{
    stop();
}

void TransferEngine::startUpload(const std::uint8_t* builtImage)
{
    stop();
    prepare(TransferDirection::Upload, builtImage);
    startReceiveThread();
    sendFirstFrame();
}

void TransferEngine::startDownload()
{
    stop();
    prepare(TransferDirection::Download, nullptr);
    startReceiveThread();
    sendFirstFrame();
}

void TransferEngine::beginUpload(const std::uint8_t* builtImage)
{
    prepare(TransferDirection::Upload, builtImage);
    sendFirstFrame();
}

void TransferEngine::beginDownload()
{
    prepare(TransferDirection::Download, nullptr);
    sendFirstFrame();
}

void TransferEngine::prepare(TransferDirection direction, const std::uint8_t* builtImage)
{
    direction_ = direction;
    currentRegion_ = -1;
    currentRegionLength_ = 0;
    completed_ = false;
    imageReceived_ = false;
    stopRequested_ = false;
    if (direction == TransferDirection::Upload) {
        transferImage_.assign(builtImage, builtImage + kImageSize);
        compactForUpload(transferImage_.data());
        arrived_.clear();
    } else {
        // Whatever the receiver does not send stays erased.
        transferImage_.assign(kImageSize, 0xFF);
        arrived_.assign(kChListsSize, false);
    }
}

void TransferEngine::sendFirstFrame()
{
    if (direction_ == TransferDirection::Upload) {
        const BlockPlan plan = blockPlan(kSatTableSize);
        SendFrame(1, 0, plan.blockCount, plan.length, transferImage_.data() + kSatTableOffset);
    } else {
        SendFrame(0, 0, 0, 0, nullptr);
    }
    setTimer(timing_.firstResendMs);
}

void TransferEngine::startReceiveThread()
{
    // Ended is false before the thread exists, so a stop right after a start waits for it.
    threadEnded_ = false;
    thread_ = std::thread([this] { receiveThread(); });
}

void TransferEngine::receiveThread()
{
    const ReceiveStats stats = receiveFrames(link_, stopRequested_, [this](const std::uint8_t* frame) { HandleFrame(frame); });
    {
        std::lock_guard lock(statsMutex_);
        stats_ = stats;
    }
    const bool lost = !stopRequested_.load() && link_.lost();
    threadEnded_ = true;
    if (lost && callbacks_.linkLost)
        callbacks_.linkLost();
}

void TransferEngine::stop()
{
    stopRequested_ = true;
    if (!thread_.joinable() || thread_.get_id() == std::this_thread::get_id())
        return;
    link_.setAbort(true);
    thread_.join();
    link_.setAbort(false);
}

void TransferEngine::resend()
{
    // A frame being written right now makes this resend pointless; skipping it also keeps
    // the owner thread from waiting on a write in the receive thread.
    std::unique_lock lock(txMutex_, std::try_to_lock);
    if (!lock.owns_lock() || stopRequested_.load() || txLength_ == 0)
        return;
    link_.Write(txFrame_.data(), txLength_);
}

void TransferEngine::releaseImage()
{
    transferImage_.clear();
    transferImage_.shrink_to_fit();
}

ReceiveStats TransferEngine::lastReceiveStats() const
{
    std::lock_guard lock(statsMutex_);
    return stats_;
}

void TransferEngine::SendFrame(int command, int block, int blockCount, int length, const std::uint8_t* data)
{
    std::lock_guard lock(txMutex_);
    txLength_ = buildFrame(txFrame_.data(), command, block, blockCount, length, data);
    link_.Write(txFrame_.data(), txLength_);
}

void TransferEngine::setTimer(int ms)
{
    if (callbacks_.setResendTimer)
        callbacks_.setResendTimer(ms);
}

void TransferEngine::HandleFrame(const std::uint8_t* rxFrame)
{
    if (!hasFrameSync(rxFrame))
        return;
    const FrameHeader h = parseFrameHeader(rxFrame);
    if (static_cast<std::size_t>(h.length) > kMaxPayload)
        return; // never more than a frame buffer holds
    if (callbacks_.killResendTimer)
        callbacks_.killResendTimer();
    if (h.command <= kLastCommand) {
        if (h.command % 2 == 1)
            handleData(h, rxFrame + kFrameHeaderSize);
        else
            handleRequest(h);
    }
    if (!stopRequested_.load())
        setTimer(timing_.resendMs);
}

// A data frame: the download direction.
void TransferEngine::handleData(const FrameHeader& h, const std::uint8_t* payload)
{
    const int region = regionOfCommand(h.command);
    if (h.block == 0) {
        // The region opens before the checksum is looked at.
        currentRegion_ = region;
        if (callbacks_.status)
            callbacks_.status(transfer_text::kDownloadStatus[region]);
    }

    int next = h.block;
    const auto length = static_cast<std::size_t>(h.length);
    if (currentRegion_ >= 0 && frameChecksum(payload, length) == h.checksum) {
        const std::size_t at = regionOffset(currentRegion_) + kBlockSize * static_cast<std::size_t>(h.block);
        // A block that would fall outside the image is asked for again, never stored.
        if (at + length <= transferImage_.size()) {
            std::memcpy(transferImage_.data() + at, payload, length);
            for (std::size_t i = 0; i < length; ++i) {
                const std::size_t rel = at + i - kChListsOffset;
                if (at + i >= kChListsOffset && rel < arrived_.size())
                    arrived_[rel] = true;
            }
            next = h.block + 1;
        }
    }

    if (callbacks_.progress)
        callbacks_.progress(next, h.blockCount);
    if (next < h.blockCount)
        SendFrame(h.command - 1, next, h.blockCount, 0, nullptr);
    else if (h.command == kLastCommand)
        complete(TransferDirection::Download);
    else
        SendFrame(h.command + 1, 0, 0, 0, nullptr);
}

// A request: the upload direction.
void TransferEngine::handleRequest(const FrameHeader& h)
{
    const int region = regionOfCommand(h.command);
    // Satellite block 0 went out with the start, so the satellite region opens on block 1.
    const bool opens = h.command == 0 ? h.block == 1 : h.block == 0;
    if (opens) {
        currentRegion_ = region;
        currentRegionLength_ = regionSendLength(region, transferImage_.data());
        if (callbacks_.status)
            callbacks_.status(transfer_text::kUploadStatus[region]);
    }
    if (currentRegion_ < 0)
        return;

    const BlockPlan plan = blockPlan(currentRegionLength_);
    const std::size_t at = regionOffset(currentRegion_) + kBlockSize * static_cast<std::size_t>(h.block);
    // A block that would fall outside the image is not served.
    if (at + static_cast<std::size_t>(plan.length) > transferImage_.size())
        return;
    SendFrame(h.command + 1, h.block, plan.blockCount, plan.length, transferImage_.data() + at);
    if (callbacks_.progress)
        callbacks_.progress(h.block, plan.blockCount);
    if (h.block >= plan.blockCount && h.command == kLastCommand - 1)
        complete(TransferDirection::Upload);
}

void TransferEngine::complete(TransferDirection direction)
{
    if (direction == TransferDirection::Download)
        fillMissingOrderEntries(transferImage_.data(), arrived_);
    imageReceived_ = direction == TransferDirection::Download;
    completed_ = true;
    stopRequested_ = true;
    if (callbacks_.killResendTimer)
        callbacks_.killResendTimer();
    if (callbacks_.completed)
        callbacks_.completed(direction);
}

} // namespace quillon
