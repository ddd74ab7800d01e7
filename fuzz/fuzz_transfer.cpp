// libFuzzer target for the receive path of the serial transfer: whatever arrives, a
// download never sends data, an upload never stores any, and neither reports completion
// unless everything it needed arrived.
//
// The first input byte picks the direction (bit 0: upload) and the mode (bit 1):
// - stream: the rest is the byte stream from the receiver. It goes through the frame
//   receiver into the engine. A completed download must hold, in every block of every
//   region, the payload of a frame the stream delivered for that block with a good
//   checksum, each region cut as its order list says (a channel region whose count is out
//   of range as the receiver said, within its table); a completed upload must have been asked for every block and the final
//   request.
// - line: a whole transfer of a small database against a receiver that keeps to the
//   protocol, over a line that the rest of the input damages frame by frame (flipped header
//   bits, lost, doubled or shortened frames, noise before a frame). A completed transfer
//   must carry exactly the image of a clean run, unless the line forged a data frame: a
//   header is outside the checksum, so two flipped block numbers (a request's, then its
//   answer's) or a doubled frame whose block number is flipped deliver a well-formed frame
//   for the awaited block with another block's bytes, which no engine can tell from the
//   real one. Only reading the database again finds that.
#include "Bytes.h"
#include "FrameReceiver.h"
#include "ImageLayout.h"
#include "MemoryLine.h"
#include "SampleDb.h"
#include "TransferEngine.h"
#include "TransferImage.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace quillon;
using Bytes = std::vector<std::uint8_t>;

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "transfer property broken: %s\n", what);
        std::abort();
    }
}

const Bytes& builtDemo()
{
    static const Bytes built = sample::rebuilt(sample::image(sample::Kind::Demo));
    return built;
}

const Bytes& receiverDemo()
{
    static const Bytes image = [] {
        Bytes copy = builtDemo();
        compactForUpload(copy.data());
        return copy;
    }();
    return image;
}

// Bytes that arrive on the editor's port, then a line that stays quiet.
class InputLink : public ByteLink {
public:
    InputLink(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool ReadByte(std::uint8_t& out) override { return Read(&out, 1) == 1; }
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override
    {
        const std::size_t n = std::min(length, size_ - at_);
        std::memcpy(buffer, data_ + at_, n);
        at_ += n;
        return n;
    }
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override
    {
        written.insert(written.end(), buffer, buffer + length);
        return length;
    }
    bool lost() const override { return at_ == size_; }

    Bytes written;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

bool countInRange(const Bytes& image, int list)
{
    const auto count
        = static_cast<std::int32_t>(readLe32(image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list)));
    return count >= 0 && count <= (list == 0 ? kTvCapacity : kRadioCapacity);
}

void stream(bool upload, const std::uint8_t* data, std::size_t size)
{
    InputLink link(data, size);
    TransferEngine engine(link, {});
    if (upload)
        engine.beginUpload(builtDemo().data());
    else
        engine.beginDownload();

    // What the stream delivered: good data frames by header, and requests.
    using DataKey = std::tuple<int, int, int, int>; // command, block, block count, length
    std::map<DataKey, std::set<Bytes>> delivered;
    std::set<std::pair<int, int>> requested;
    const std::atomic<bool> stop { false };
    receiveFrames(link, stop, [&](const std::uint8_t* frame) {
        const FrameHeader h = parseFrameHeader(frame);
        const std::uint8_t* payload = frame + kFrameHeaderSize;
        if (h.command % 2 == 1 && frameChecksum(payload, static_cast<std::size_t>(h.length)) == h.checksum)
            delivered[{ h.command, h.block, h.blockCount, h.length }].insert(Bytes(payload, payload + h.length));
        if (h.command % 2 == 0 && h.length == 0)
            requested.insert({ h.command, h.block });
        engine.HandleFrame(frame);
    });

    if (upload) {
        require(engine.transferImage() == receiverDemo(), "an upload stored data");
        if (!engine.completed())
            return;
        for (int r = 0; r < kRegionCount; ++r) {
            const int blocks = blockPlan(regionSendLength(r, receiverDemo().data())).blockCount;
            for (int b = r == 0 ? 1 : 0; b < std::max(blocks, 1); ++b)
                require(requested.count({ 2 * r, b }) == 1, "an upload completed with a block never asked for");
        }
        require(requested.count({ 10, 11 }) == 1, "an upload completed without the final request");
        return;
    }

    // A download writes requests only: 12-byte frames with even commands.
    require(link.written.size() % kFrameHeaderSize == 0, "a download wrote more than requests");
    for (std::size_t i = 0; i < link.written.size(); i += kFrameHeaderSize)
        require(link.written[i + 3] % 2 == 0, "a download sent a data frame");
    if (!engine.completed())
        return;
    const Bytes& image = engine.transferImage();
    for (int r = 0; r < kRegionCount; ++r) {
        // The size the order lists give a channel region, unless their count is out of range:
        // then the receiver's, within the table.
        const BlockPlan plan = engine.regionPlan(r);
        const BlockPlan listed = blockPlan(regionSendLength(r, image.data()));
        const bool receiverSized = (r == 3 || r == 4) && !countInRange(image, r - 3);
        require(receiverSized || (plan.blockCount == listed.blockCount && plan.length == listed.length),
            "a download took a region size its order list does not give");
        require(kBlockSize * static_cast<std::size_t>(std::max(plan.blockCount - 1, 0)) + static_cast<std::size_t>(plan.length)
                <= (r == 3       ? kTvChannelsSize
                        : r == 4 ? kRadioChannelsSize
                                 : kImageSize),
            "a download took a channel region beyond its table");
        for (int b = 0; b < std::max(plan.blockCount, 1); ++b) {
            const auto found = delivered.find({ 2 * r + 1, b, plan.blockCount, plan.length });
            require(found != delivered.end(), "a download completed with a block that never arrived");
            if (plan.blockCount == 0)
                continue;
            // No region's blocks overlap another's, and the order entries filled in at
            // completion lie past the blocks of the order lists.
            const std::uint8_t* stored = image.data() + regionOffset(r) + kBlockSize * static_cast<std::size_t>(b);
            require(found->second.count(Bytes(stored, stored + plan.length)) == 1,
                "a download completed with bytes no frame carried");
        }
    }
}

// The line mode's faults, read from the input one frame at a time.
class Script {
public:
    static constexpr std::size_t kMaxDoubledBytes = 16 * (kFrameHeaderSize + kBlockSize);

    Script(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    // Returns whether a header field was changed: only that can make a frame name a block
    // whose bytes it does not carry.
    bool damage(Bytes& frame, bool toEditor)
    {
        if (at_ >= size_)
            return false;
        const std::uint8_t op = next();
        switch (op % 8) {
        case 0: // a flipped header bit
        case 1: {
            const std::uint8_t which = next();
            const std::size_t byte = 3 + which % (kFrameHeaderSize - 3);
            if (byte >= frame.size())
                return false;
            frame[byte] = static_cast<std::uint8_t>(frame[byte] ^ (1u << (which >> 5 & 7)));
            return true;
        }
        case 2: // lost
            frame.clear();
            break;
        case 3: // doubled
            // The other side answers every copy: doubling every round would grow the
            // traffic without bound, so a round that carries many frames stays as it is.
            if (frame.size() <= kMaxDoubledBytes) {
                const Bytes copy = frame;
                frame.insert(frame.end(), copy.begin(), copy.end());
            }
            break;
        case 4: // cut short
            frame.resize(std::min<std::size_t>(frame.size(), next()));
            break;
        case 5: { // noise before the frame, never a sync
            const std::size_t n = next() % 32;
            Bytes noise;
            for (std::size_t i = 0; i < n; ++i)
                noise.push_back(static_cast<std::uint8_t>(next() & 0x7F) | 0x80);
            frame.insert(frame.begin(), noise.begin(), noise.end());
            break;
        }
        default: // delivered as sent
            break;
        }
        (void)toEditor;
        return false;
    }

private:
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Whether bytes on the line hold a forged data frame: sync, a data command, a good checksum,
// and a payload other than the bytes of the block its header names. Both sides hold
// receiverDemo() as the source of data frames (the receiver in a download, the editor's
// upload copy in an upload).
bool carriesForgedData(const Bytes& bytes)
{
    bool forged = false;
    if (bytes.empty())
        return forged;
    InputLink link(bytes.data(), bytes.size());
    const std::atomic<bool> stop { false };
    receiveFrames(link, stop, [&](const std::uint8_t* frame) {
        const FrameHeader h = parseFrameHeader(frame);
        const auto length = static_cast<std::size_t>(h.length);
        const std::uint8_t* payload = frame + kFrameHeaderSize;
        if (h.command % 2 == 0 || h.command > kLastCommand || frameChecksum(payload, length) != h.checksum)
            return;
        const std::size_t at = regionOffset(regionOfCommand(h.command)) + kBlockSize * static_cast<std::size_t>(h.block);
        if (at + length > kImageSize)
            return; // never stored by either side
        if (std::memcmp(receiverDemo().data() + at, payload, length) != 0)
            forged = true;
    });
    return forged;
}

void line(bool upload, const std::uint8_t* data, std::size_t size)
{
    static rxsim::MemoryLine memoryLine([] {
        rxsim::LineLimits limits;
        limits.maxFrames = 5000;
        return limits;
    }());
    static const Bytes erased(kImageSize, 0xFF);
    static const Bytes cleanDownload = [] {
        memoryLine.download(receiverDemo());
        return memoryLine.editorImage();
    }();
    static const Bytes cleanUpload = [] {
        memoryLine.upload(builtDemo(), erased);
        return memoryLine.receiverImage();
    }();

    Script script(data, size);
    bool forged = false;
    const rxsim::LineFault fault = [&](Bytes& frame, long, bool toEditor) {
        // Both sides send only frames whose header names their payload's block; data frames
        // travel to the editor in a download and to the receiver in an upload.
        if (script.damage(frame, toEditor) && toEditor != upload && !forged)
            forged = carriesForgedData(frame);
    };
    if (upload) {
        const rxsim::LineRun run = memoryLine.upload(builtDemo(), erased, fault);
        require(memoryLine.editorImage() == receiverDemo(), "an upload stored data");
        if (run.completed && !forged)
            require(memoryLine.receiverImage() == cleanUpload, "an upload completed with the receiver's image wrong");
    } else {
        const rxsim::LineRun run = memoryLine.download(receiverDemo(), fault);
        require(!run.editorSentData, "a download sent a data frame");
        if (run.completed && !forged)
            require(memoryLine.editorImage() == cleanDownload, "a download completed with a wrong image");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool upload = (data[0] & 1) != 0;
    if ((data[0] & 2) == 0)
        stream(upload, data + 1, size - 1);
    else
        line(upload, data + 1, size - 1);
    return 0;
}
