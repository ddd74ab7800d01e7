#include "TransferEngine.h"

#include "Bytes.h"
#include "ImageLayout.h"
#include "TransferMessages.h"

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

constexpr int kTvRegion = 3;
constexpr int kRadioRegion = 4;

bool isChannelRegion(int region)
{
    return region == kTvRegion || region == kRadioRegion;
}

// The bytes a channel region's records take when the table is full.
std::size_t channelCapacityBytes(int region)
{
    return region == kTvRegion ? kTvChannelsSize : kRadioChannelsSize;
}

// Whether the order list of a channel region holds a count its table can hold.
bool orderCountInRange(const std::uint8_t* image, int region)
{
    const int list = region == kTvRegion ? 0 : 1;
    const auto count = static_cast<std::int32_t>(readLe32(image + kChListsOffset + kChListSize * static_cast<std::size_t>(list)));
    return count >= 0 && count <= (list == 0 ? kTvCapacity : kRadioCapacity);
}

} // namespace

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
        arrived_.assign(kChListsSize, 0);
    }
    // An upload knows every region's size from its image. A download learns the channel
    // regions' sizes from the order lists, which arrive before them; the fixed regions do
    // not depend on the image.
    for (int r = 0; r < kRegionCount; ++r)
        blocksDone_[static_cast<std::size_t>(r)].assign(
            static_cast<std::size_t>(blockPlan(regionSendLength(r, transferImage_.data())).blockCount), 0);
    region_ = -1;
    plan_ = {};
    plans_ = {};
    awaitedBlock_ = 0;
    if (direction == TransferDirection::Download)
        enterRegion(0);
}

void TransferEngine::sendFirstFrame()
{
    if (direction_ == TransferDirection::Upload) {
        // Satellite block 0 goes out before any request; the region opens on block 1.
        const BlockPlan plan = blockPlan(kSatTableSize);
        SendFrame(1, 0, plan.blockCount, plan.length, transferImage_.data() + kSatTableOffset);
        blocksDone_[0][0] = 1;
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
    if (completed_.load() || !hasFrameSync(rxFrame))
        return;
    const FrameHeader h = parseFrameHeader(rxFrame);
    if (static_cast<std::size_t>(h.length) > kMaxPayload)
        return; // never more than a frame buffer holds
    const std::uint8_t* payload = rxFrame + kFrameHeaderSize;
    // Anything but the awaited frame is noise: the resend timer keeps running and asks again.
    const bool download = direction_ == TransferDirection::Download;
    if (download ? !isAwaitedHeader(h) : !isAnswerableRequest(h))
        return;
    if (callbacks_.killResendTimer)
        callbacks_.killResendTimer();
    if (!download)
        answerRequest(h);
    else if (frameChecksum(payload, static_cast<std::size_t>(h.length)) == h.checksum)
        storeData(h, payload);
    else
        askAgain(h);
    if (!stopRequested_.load())
        setTimer(timing_.resendMs);
}

void TransferEngine::enterRegion(int region)
{
    region_ = region;
    awaitedBlock_ = 0;
    plan_ = blockPlan(regionSendLength(region, transferImage_.data()));
    planKnown_ = true;
    // A download learns a channel region's size only now, from the order lists received,
    // or from the receiver's first block when the list's count is out of range.
    if (direction_ == TransferDirection::Download) {
        if (receiverSetsPlan()) {
            plan_ = {};
            planKnown_ = false;
        }
        blocksDone_[static_cast<std::size_t>(region)].assign(static_cast<std::size_t>(plan_.blockCount), 0);
    }
    plans_[static_cast<std::size_t>(region)] = plan_;
}

bool TransferEngine::receiverSetsPlan() const
{
    return isChannelRegion(region_) && !orderCountInRange(transferImage_.data(), region_);
}

// A channel region's size announced by the receiver: a block count and one length for
// every block as the sending side cuts a region, within the table's capacity.
bool TransferEngine::isAcceptablePlan(const FrameHeader& h) const
{
    if (h.block != 0)
        return false;
    if (h.blockCount == 0)
        return h.length == 0;
    if (h.length < 1 || static_cast<std::size_t>(h.length) > kBlockSize
        || (h.blockCount > 1 && static_cast<std::size_t>(h.length) != kBlockSize))
        return false;
    return kBlockSize * static_cast<std::size_t>(h.blockCount - 1) + static_cast<std::size_t>(h.length)
        <= channelCapacityBytes(region_);
}

void TransferEngine::reportProgress(int position)
{
    if (callbacks_.progress)
        callbacks_.progress(position, plan_.blockCount);
    if (!callbacks_.position)
        return;
    TransferPosition p;
    p.region = region_;
    p.block = position;
    p.blockCount = plan_.blockCount;
    const bool download = direction_ == TransferDirection::Download;
    for (int r = 0; r < kRegionCount; ++r) {
        const std::vector<std::uint8_t>& done = blocksDone_[static_cast<std::size_t>(r)];
        p.blocksDone += static_cast<int>(std::count(done.begin(), done.end(), std::uint8_t { 1 }));
        int blocks = static_cast<int>(done.size());
        if (download && r > region_ && isChannelRegion(r)) {
            // Known once the order lists are in, unless their count leaves it to the receiver.
            const BlockPlan full = blockPlan(channelCapacityBytes(r));
            blocks = region_ > 2 && orderCountInRange(transferImage_.data(), r)
                ? blockPlan(regionSendLength(r, transferImage_.data())).blockCount
                : full.blockCount;
        }
        p.blocksTotal += blocks;
    }
    callbacks_.position(p);
}

bool TransferEngine::regionDone(int region) const
{
    const std::vector<std::uint8_t>& done = blocksDone_[static_cast<std::size_t>(region)];
    return std::all_of(done.begin(), done.end(), [](std::uint8_t b) { return b != 0; });
}

bool TransferEngine::allRegionsDone() const
{
    for (int r = 0; r < kRegionCount; ++r)
        if (!regionDone(r))
            return false;
    return true;
}

// A download waits for one frame: the data command of its region, the block it asked
// for, the region's block count and the length every block of the region carries. Its
// payload is stored only when it matches the checksum.
bool TransferEngine::isAwaitedHeader(const FrameHeader& h) const
{
    if (h.command != 2 * region_ + 1 || h.block != awaitedBlock_)
        return false;
    if (planKnown_ ? h.blockCount != plan_.blockCount || h.length != plan_.length : !isAcceptablePlan(h))
        return false;
    const std::size_t at = regionOffset(region_) + kBlockSize * static_cast<std::size_t>(h.block);
    return at + static_cast<std::size_t>(h.length) <= transferImage_.size(); // never stored outside the image
}

// The awaited block arrived damaged: asked for again at once, not after the resend timer's
// silence. Block 0 still shows the region's status, as it does before the checksum test.
void TransferEngine::askAgain(const FrameHeader& h)
{
    if (h.block == 0 && callbacks_.status)
        callbacks_.status(transfer_text::kDownloadStatus[region_]);
    reportProgress(awaitedBlock_);
    SendFrame(h.command - 1, awaitedBlock_, plan_.blockCount, 0, nullptr);
}

// An upload answers a request for a block of the region being sent, the request that
// opens the next region once the current one has gone out (satellites open on block 1:
// block 0 went with the start), and the final request past the last favourites block.
bool TransferEngine::isAnswerableRequest(const FrameHeader& h) const
{
    if (h.command % 2 != 0 || h.command > kLastCommand || h.length != 0)
        return false;
    const int region = regionOfCommand(h.command);
    int blockCount = 0;
    if (region == region_) {
        blockCount = plan_.blockCount;
        if (region == kRegionCount - 1 && h.block == blockCount)
            return allRegionsDone();
    } else {
        const int opening = region == 0 ? 1 : 0;
        if (region != region_ + 1 || h.block != opening || (region_ >= 0 && !regionDone(region_)))
            return false;
        blockCount = blockPlan(regionSendLength(region, transferImage_.data())).blockCount;
    }
    // An empty region still answers its opening request, with a bare header.
    return h.block < std::max(blockCount, 1);
}

void TransferEngine::storeData(const FrameHeader& h, const std::uint8_t* payload)
{
    if (h.block == 0 && callbacks_.status)
        callbacks_.status(transfer_text::kDownloadStatus[region_]);
    if (!planKnown_) {
        // The receiver's size for this region, from now on the only one it may send.
        plan_ = { h.blockCount, h.length };
        planKnown_ = true;
        plans_[static_cast<std::size_t>(region_)] = plan_;
        blocksDone_[static_cast<std::size_t>(region_)].assign(static_cast<std::size_t>(plan_.blockCount), 0);
    }
    const auto length = static_cast<std::size_t>(h.length);
    const std::size_t at = regionOffset(region_) + kBlockSize * static_cast<std::size_t>(h.block);
    std::memcpy(transferImage_.data() + at, payload, length);
    // Order-list bytes that arrived; the rest is filled in when the download completes.
    const std::size_t from = std::max(at, kChListsOffset);
    const std::size_t to = std::min(at + length, kChListsOffset + arrived_.size());
    for (std::size_t i = from; i < to; ++i)
        arrived_[i - kChListsOffset] = 1;
    if (h.block < plan_.blockCount)
        blocksDone_[static_cast<std::size_t>(region_)][static_cast<std::size_t>(h.block)] = 1;

    const int next = h.block + 1;
    awaitedBlock_ = next;
    reportProgress(next);
    if (next < plan_.blockCount) {
        SendFrame(h.command - 1, next, plan_.blockCount, 0, nullptr);
    } else if (region_ == kRegionCount - 1) {
        if (allRegionsDone())
            complete(TransferDirection::Download);
    } else {
        enterRegion(region_ + 1);
        SendFrame(2 * region_, 0, 0, 0, nullptr);
    }
}

void TransferEngine::answerRequest(const FrameHeader& h)
{
    const int region = regionOfCommand(h.command);
    if (region != region_) {
        enterRegion(region);
        if (callbacks_.status)
            callbacks_.status(transfer_text::kUploadStatus[region]);
    }
    const std::size_t at = regionOffset(region) + kBlockSize * static_cast<std::size_t>(h.block);
    // Legitimate blocks always lie inside the image; anything else is never served.
    if (at + static_cast<std::size_t>(plan_.length) > transferImage_.size())
        return;
    SendFrame(h.command + 1, h.block, plan_.blockCount, plan_.length, transferImage_.data() + at);
    if (h.block < plan_.blockCount)
        blocksDone_[static_cast<std::size_t>(region)][static_cast<std::size_t>(h.block)] = 1;
    reportProgress(h.block);
    if (region == kRegionCount - 1 && h.block == plan_.blockCount)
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
