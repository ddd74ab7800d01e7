/*
 * Plays a whole download or upload in memory, the engine and a simulated receiver taking turns on
 * the calling thread. The loop in run takes what the engine wrote to its port, lets the fault
 * alter it and feeds it through the frame receiver to the simulated receiver; the answer goes back
 * the same way, and the engine's reply waits in the port for the next round. An empty port leads
 * to a resend until the quiet limit. Both sides live on between runs, so run first empties the
 * port and resets the receiver.
 */
#include "MemoryLine.h"

#include "FrameReceiver.h"
#include "ImageLayout.h"
#include "ReceiverRules.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace quillon::rxsim {

namespace {

Bytes frameBytes(int command, int block, int blockCount, int length, const std::uint8_t* data)
{
    TransferFrame f {};
    const std::size_t n = buildFrame(f.data(), command, block, blockCount, length, data);
    return Bytes(f.begin(), f.begin() + static_cast<long>(n));
}

// The bytes one side put on the line, as the other side's port reads them: everything that
// came, then a quiet line (which drops a frame left incomplete).
class ArrivingBytes : public ByteLink {
public:
    explicit ArrivingBytes(const Bytes& bytes)
        : bytes_(bytes)
    {
    }
    bool ReadByte(std::uint8_t& out) override { return Read(&out, 1) == 1; }
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override
    {
        const std::size_t n = std::min(length, bytes_.size() - at_);
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    std::size_t Write(const std::uint8_t*, std::size_t) override { return 0; }
    // deliver passes a stop flag that stays false, so using up the bytes is what has to end the
    // receive loop.
    bool lost() const override { return at_ == bytes_.size(); }

private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

// The editor's port: what the engine writes waits here until the line takes it.
class EditorPort : public ByteLink {
public:
    bool ReadByte(std::uint8_t&) override { return false; }
    std::size_t Read(std::uint8_t*, std::size_t) override { return 0; }
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override
    {
        written_.insert(written_.end(), buffer, buffer + length);
        return length;
    }
    Bytes take() { return std::exchange(written_, {}); }
    bool pending() const { return !written_.empty(); }

private:
    Bytes written_;
};

void deliver(const Bytes& bytes, const std::function<void(const std::uint8_t*)>& onFrame)
{
    if (bytes.empty())
        return;
    ArrivingBytes link(bytes);
    const std::atomic<bool> stop { false };
    receiveFrames(link, stop, onFrame);
}

// Odd commands carry data and even ones ask for it. The size test comes first, so a short or empty
// buffer is never indexed.
bool isDataFrame(const Bytes& frame)
{
    return frame.size() >= kFrameHeaderSize && hasFrameSync(frame.data()) && frame[3] % 2 == 1;
}

} // namespace

StrictReceiver::StrictReceiver(const Bytes& image)
{
    reset(image);
}

void StrictReceiver::reset(const Bytes& image)
{
    image_.assign(image.begin(), image.end());
    // A short image is filled up with 0xFF and a long one cut. This must precede enterRegion,
    // which works out the first plan from the image.
    image_.resize(kImageSize, 0xFF);
    uploadComplete_ = false;
    // With no request to repeat, a bad first upload frame gets no answer, and the editor's resend
    // has to recover.
    lastRequest_.clear();
    enterRegion(0);
}

void StrictReceiver::enterRegion(int region)
{
    region_ = region;
    wanted_ = 0;
    plan_ = blockPlan(regionSendLength(region, image_.data()));
}

Bytes StrictReceiver::request(int command, int block)
{
    lastRequest_ = frameBytes(command, block, 0, 0, nullptr);
    return lastRequest_;
}

Bytes StrictReceiver::onFrame(const std::uint8_t* frame)
{
    const FrameHeader h = parseFrameHeader(frame);
    if (h.command > kLastCommand)
        return {};
    const int region = regionOfCommand(h.command);

    if (h.command % 2 == 0) {
        // A download: serve the block asked for, as the receiver cuts its regions.
        const BlockPlan plan = blockPlan(receiverRegionLength(region, image_.data()));
        const std::size_t at = regionOffset(region) + kBlockSize * static_cast<std::size_t>(h.block);
        if (h.length != 0 || at + static_cast<std::size_t>(plan.length) > image_.size())
            return {};
        return frameBytes(h.command + 1, h.block, plan.blockCount, plan.length, image_.data() + at);
    }

    // An upload: only the block asked for counts.
    const std::uint8_t* payload = frame + kFrameHeaderSize;
    const auto length = static_cast<std::size_t>(h.length);
    // Region r is uploaded with command 2r + 1, so region 2 awaits command 5 and asks with command
    // 4. A repeat of the block before fails the test on h.block and brings the last request again.
    const bool awaited = !uploadComplete_ && h.command == 2 * region_ + 1 && h.block == wanted_
        && h.blockCount == plan_.blockCount && h.length == plan_.length && frameChecksum(payload, length) == h.checksum;
    if (!awaited)
        return lastRequest_;
    if (region_ == kRegionCount - 1 && wanted_ == plan_.blockCount) {
        uploadComplete_ = true;
        return {};
    }
    const std::size_t at = regionOffset(region_) + kBlockSize * static_cast<std::size_t>(h.block);
    std::memcpy(image_.data() + at, payload, std::min(length, image_.size() - at));
    // With three blocks, storing block 2 makes wanted_ 3: an earlier region gives way to the next,
    // while the last region asks for block 3, whose arrival ends the upload above. An empty
    // earlier region is asked for once, at block 0, and left after that one frame.
    ++wanted_;
    if (wanted_ < plan_.blockCount || region_ == kRegionCount - 1)
        return request(2 * region_, wanted_); // past the last favourites block: the final request
    enterRegion(region_ + 1);
    return request(2 * region_, 0);
}

struct MemoryLine::Parts {
    // The engine is built on the port, so port must stay declared before it: members are built in
    // this order and destroyed in reverse.
    EditorPort port;
    TransferEngine engine { port, {} };
    StrictReceiver receiver { Bytes(kImageSize, 0xFF) };
};

MemoryLine::MemoryLine(LineLimits limits)
    : limits_(limits)
    , parts_(std::make_unique<Parts>())
{
}

MemoryLine::~MemoryLine() = default;

const Bytes& MemoryLine::editorImage() const
{
    return parts_->engine.transferImage();
}

const Bytes& MemoryLine::receiverImage() const
{
    return parts_->receiver.image();
}

LineRun MemoryLine::download(const Bytes& receiverImage, const LineFault& fault)
{
    return run(TransferDirection::Download, nullptr, receiverImage, fault);
}

LineRun MemoryLine::upload(const Bytes& builtImage, const Bytes& receiverImage, const LineFault& fault)
{
    return run(TransferDirection::Upload, &builtImage, receiverImage, fault);
}

LineRun MemoryLine::run(TransferDirection direction, const Bytes* builtImage, const Bytes& receiverImage, const LineFault& fault)
{
    EditorPort& port = parts_->port;
    TransferEngine& engine = parts_->engine;
    StrictReceiver& receiver = parts_->receiver;
    port.take();
    receiver.reset(receiverImage);
    LineRun result;

    auto onLine = [&](Bytes& bytes, bool toEditor) {
        if (fault)
            fault(bytes, result.frames, toEditor);
        ++result.frames;
    };

    if (direction == TransferDirection::Upload)
        engine.beginUpload(builtImage->data());
    else
        engine.beginDownload();

    int quiet = 0;
    // The limit is tested once per round, but a round can add two frames and the tail below one
    // more: with maxFrames 10, a round entered at 9 can end the run at 12.
    while (!engine.completed() && result.frames < limits_.maxFrames) {
        Bytes out = port.take();
        if (out.empty()) {
            // Nothing came back: the resend timer repeats the editor's last frame.
            if (++quiet > limits_.maxQuietRounds)
                break;
            ++result.resends;
            engine.resend();
            out = port.take();
        } else {
            quiet = 0;
        }
        // Tested before the fault, so that damage on the line cannot make a request look like
        // data.
        if (direction == TransferDirection::Download && isDataFrame(out))
            result.editorSentData = true;
        onLine(out, false);
        Bytes answer;
        deliver(out, [&](const std::uint8_t* frame) {
            const Bytes a = receiver.onFrame(frame);
            answer.insert(answer.end(), a.begin(), a.end());
        });
        if (answer.empty())
            continue;
        onLine(answer, true);
        deliver(answer, [&](const std::uint8_t* frame) { engine.HandleFrame(frame); });
    }
    // The editor's last answer (the one that ends an upload) still crosses the line.
    if (port.pending()) {
        Bytes out = port.take();
        onLine(out, false);
        // The receiver's reply is dropped here. This must come before uploadComplete is read,
        // since this frame can be the one that sets it.
        deliver(out, [&](const std::uint8_t* frame) { receiver.onFrame(frame); });
    }

    result.completed = engine.completed();
    result.receiverUploadComplete = receiver.uploadComplete();
    return result;
}

} // namespace quillon::rxsim
