/*
 * Acts as a receiver behind a pseudo-terminal, so that the editor can open a device path and talk
 * to it. start opens the terminal pair and a thread that reads frames from the master side;
 * onFrame serves download requests from the image or stores upload blocks in it, and replies leave
 * through sendFrame and writePaced. The options add timing, damage, noise and stalls on the way.
 * Callers read copies of the image and counters under mutex_, which the thread also takes.
 */
#include "ReceiverSim.h"

#include "EditorTables.h"
#include "FrameReceiver.h"
#include "ImageLayout.h"
#include "TransferFrame.h"
#include "TransferImage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#ifdef __APPLE__
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>

namespace quillon::rxsim {

namespace {

using Clock = std::chrono::steady_clock;

// The master side of the pseudo-terminal as a byte link, with the port's read time-outs.
class MasterLink : public ByteLink {
public:
    explicit MasterLink(int fd)
        : fd_(fd)
    {
    }
    bool ReadByte(std::uint8_t& out) override { return Read(&out, 1) == 1; }
    // Waits up to 100 ms for the first byte and 10 ms for each further piece, then returns what it
    // has, so a pause inside a frame gives a short count. A time-out does not mark the link lost;
    // end of file does.
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override
    {
        std::size_t got = 0;
        int wait = 100;
        while (got < length) {
            pollfd p { fd_, POLLIN, 0 };
            const int ready = ::poll(&p, 1, wait);
            if (ready <= 0)
                break;
            const ssize_t n = ::read(fd_, buffer + got, length - got);
            if (n <= 0) {
                if (n < 0 && errno == EAGAIN)
                    continue;
                lost_ = true;
                break;
            }
            got += static_cast<std::size_t>(n);
            wait = 10;
        }
        return got;
    }
    std::size_t Write(const std::uint8_t*, std::size_t) override { return 0; }
    bool lost() const override { return lost_; }

private:
    int fd_;
    bool lost_ = false;
};

} // namespace

// Works out the image a receiver should hold once fileImage has been uploaded, by taking the file
// through the editor's tables and back and then through compactForUpload. fileImage must point to
// at least kImageSize bytes.
std::vector<std::uint8_t> heldAfterUpload(const std::uint8_t* fileImage)
{
    auto tables = std::make_unique<EditorTables>();
    tables->image.assign(fileImage, fileImage + kImageSize);
    tables->loadTables();
    std::vector<std::uint8_t> held(kImageSize);
    tables->rebuildImage(held.data());
    compactForUpload(held.data());
    return held;
}

ReceiverSim::ReceiverSim(std::vector<std::uint8_t> image, SimOptions options)
    : options_(options)
    , image_(std::move(image))
{
    image_.resize(kImageSize, 0xFF);
}

ReceiverSim::~ReceiverSim()
{
    stop();
}

bool ReceiverSim::start()
{
    termios raw {};
    ::cfmakeraw(&raw);
    char name[128] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0)
        return false;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    devicePath_ = name;
    stop_ = false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

void ReceiverSim::stop()
{
    // The thread uses master_, so it is joined before anything closes; the join waits out a stall
    // or pacing sleep in progress. Descriptors set to -1 below let the destructor call this again
    // after an explicit stop.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    // The slave goes first so that the editor's side sees a hang-up, not a quiet line.
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

std::vector<std::uint8_t> ReceiverSim::image() const
{
    std::lock_guard lock(mutex_);
    return image_;
}

SimCounters ReceiverSim::counters() const
{
    std::lock_guard lock(mutex_);
    return counters_;
}

void ReceiverSim::serve()
{
    MasterLink link(master_);
    receiveFrames(link, stop_, [this](const std::uint8_t* frame) { onFrame(frame); });
}

void ReceiverSim::onFrame(const std::uint8_t* frame)
{
    const FrameHeader h = parseFrameHeader(frame);
    const std::size_t frameBytes = kFrameHeaderSize + static_cast<std::size_t>(h.length);
    {
        std::lock_guard lock(mutex_);
        ++counters_.framesReceived;
        counters_.bytesReceived += static_cast<long>(frameBytes);
    }
    if (options_.byteMicros > 0) {
        // The pseudo-terminal delivered the frame at once; a real line would still be busy.
        const auto wire
            = std::chrono::nanoseconds(static_cast<long>(options_.byteMicros * 1000.0 * static_cast<double>(frameBytes)));
        // At 100 microseconds a byte, a 50-byte frame holds the answer back by 5 ms.
        lineInFree_ = std::max(lineInFree_, Clock::now()) + wire;
        std::this_thread::sleep_until(lineInFree_);
    }
    if (ignored_ < options_.ignoreFrames) {
        ++ignored_;
        return;
    }
    if (Clock::now() < busyUntil_)
        return;
    if (h.command > kLastCommand)
        return;
    const int region = regionOfCommand(h.command);
    const std::size_t base = regionOffset(region);

    if (h.command % 2 == 0) {
        // The editor asks for a block: serve it from the image.
        std::vector<std::uint8_t> payload;
        BlockPlan plan;
        {
            // The payload is copied out and the lock dropped before sendFrame, which takes mutex_
            // itself and may sleep while pacing.
            std::lock_guard lock(mutex_);
            plan = blockPlan(receiverRegionLength(region, image_.data(), options_.outOfRangeCount));
            const std::size_t at = base + kBlockSize * static_cast<std::size_t>(h.block);
            if (at + static_cast<std::size_t>(plan.length) > image_.size())
                return;
            payload.assign(image_.begin() + static_cast<long>(at), image_.begin() + static_cast<long>(at) + plan.length);
            // With three blocks in the last region, a request for block 2 sets this. It happens
            // before the frame is sent, so it does not prove that the editor received it.
            if (h.command == kLastCommand - 1 && h.block + 1 >= plan.blockCount)
                counters_.downloadComplete = true;
        }
        sendFrame(h.command + 1, h.block, plan.blockCount, plan.length, payload.data());
        return;
    }

    // The editor sends a block of an upload: store it and ask for the next one.
    const std::uint8_t* payload = frame + kFrameHeaderSize;
    const bool damaged = options_.corruptEvery > 0 && ++dataReceived_ % options_.corruptEvery == 0;
    if (h.block >= h.blockCount && h.blockCount > 0) {
        // The answer to the final request past the last favourites block ends the upload.
        if (h.command == kLastCommand) {
            std::lock_guard lock(mutex_);
            counters_.uploadComplete = true;
            busyUntil_ = Clock::now() + std::chrono::milliseconds(options_.busyAfterUploadMs);
        }
        return;
    }
    // No position is kept between frames: the next request follows from this frame's own block and
    // count. Starting from the same block means that a bad frame is asked for again.
    int next = h.block;
    if (h.blockCount == 0) {
        next = 0; // an empty region: nothing to store
    } else if (!damaged && frameChecksum(payload, static_cast<std::size_t>(h.length)) == h.checksum) {
        std::lock_guard lock(mutex_);
        const std::size_t at = base + kBlockSize * static_cast<std::size_t>(h.block);
        // The test on at keeps the subtraction from wrapping when a block starts past the end of
        // the image.
        const std::size_t n = at < image_.size() ? std::min(static_cast<std::size_t>(h.length), image_.size() - at) : 0;
        if (n > 0)
            std::memcpy(image_.data() + at, payload, n);
        // Inverts one byte after the copy, while the block is still acknowledged as good. A
        // repeated block is copied afresh first, so the byte stays wrong and does not flip back. A
        // negative offset turns this off.
        const long wrong = options_.corruptStoredAt;
        if (wrong >= 0 && static_cast<std::size_t>(wrong) >= at && static_cast<std::size_t>(wrong) < at + n)
            image_[static_cast<std::size_t>(wrong)] = static_cast<std::uint8_t>(~image_[static_cast<std::size_t>(wrong)]);
        next = h.block + 1;
    }
    // Command 5 with block 1 of 3 brings request 4 for block 2; block 2 of 3 brings request 6 for
    // block 0 of the next region. In the last region the request goes one past the end, here block
    // 3, and its answer ends the upload.
    if (next < h.blockCount)
        sendFrame(h.command - 1, next, 0, 0, nullptr);
    else if (h.command == kLastCommand)
        sendFrame(h.command - 1, h.blockCount, 0, 0, nullptr);
    else
        sendFrame(h.command + 1, 0, 0, 0, nullptr);
}

void ReceiverSim::sendFrame(int command, int block, int blockCount, int length, const std::uint8_t* data)
{
    TransferFrame frame {};
    const std::size_t size = buildFrame(frame.data(), command, block, blockCount, length, data);
    if (data != nullptr && options_.corruptEvery > 0 && ++dataSent_ % options_.corruptEvery == 0)
        frame[11] = static_cast<std::uint8_t>(frame[11] ^ 0x5A);
    // The >= lets a later data frame serve when the chosen one has no two differing neighbours,
    // and swapped_ limits the swap to one.
    if (data != nullptr && options_.swapInFrame > 0 && !swapped_ && ++swapCount_ >= options_.swapInFrame) {
        // Two neighbouring bytes that differ, swapped: the sum stays the same.
        std::uint8_t* payload = frame.data() + kFrameHeaderSize;
        for (int i = 0; i + 1 < length && !swapped_; ++i)
            if (payload[i] != payload[i + 1]) {
                std::swap(payload[i], payload[i + 1]);
                swapped_ = true;
            }
    }

    if (options_.garbageBytes > 0) {
        std::vector<std::uint8_t> garbage(static_cast<std::size_t>(options_.garbageBytes));
        for (auto& b : garbage) {
            // The same starting state gives the same noise. The byte is taken from bit 16 up
            // because the low bits of such a generator repeat quickly.
            rng_ = rng_ * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(rng_ >> 16);
            if (b == 0x24)
                b = 0x22; // never complete a sync
        }
        writePaced(garbage.data(), garbage.size());
    }

    long sent = 0;
    {
        std::lock_guard lock(mutex_);
        // sent is the count before this frame: with stallAfterFrames 3, three frames go out whole
        // and the fourth stalls halfway, once.
        sent = counters_.framesSent++;
        counters_.bytesSent += static_cast<long>(size);
    }
    if (!stalled_ && options_.stallAfterFrames >= 0 && sent >= options_.stallAfterFrames) {
        stalled_ = true;
        const std::size_t half = size / 2;
        writePaced(frame.data(), half);
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.stallMs));
        writePaced(frame.data() + half, size - half);
        return;
    }
    writePaced(frame.data(), size);
}

void ReceiverSim::writePaced(const std::uint8_t* data, std::size_t length)
{
    // Without pacing, one write; with it, chunks of about a millisecond written when their
    // last byte would have left a real line.
    const std::size_t chunk
        = options_.byteMicros > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(1000.0 / options_.byteMicros)) : length;
    // Deadlines are measured from this start, not from the previous chunk, so late wake-ups do not
    // add up. At 100 microseconds a byte, chunks are 10 bytes and the first leaves after 1 ms.
    const auto start = Clock::now();
    std::size_t done = 0;
    while (done < length && !stop_.load()) {
        const std::size_t n = std::min(chunk, length - done);
        if (options_.byteMicros > 0)
            std::this_thread::sleep_until(start
                + std::chrono::nanoseconds(static_cast<long>(options_.byteMicros * 1000.0 * static_cast<double>(done + n))));
        const ssize_t w = ::write(master_, data + done, n);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            // A full terminal buffer is waited on for at most 10 ms at a time, so that the loop
            // can notice stop_.
            pollfd p { master_, POLLOUT, 0 };
            ::poll(&p, 1, 10);
        } else {
            return;
        }
    }
}

} // namespace quillon::rxsim
