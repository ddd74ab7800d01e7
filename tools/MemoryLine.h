// A whole transfer between the editor's engine and a simulated receiver over an in-memory
// line, on the calling thread and without clocks, so that tests and fuzz targets can damage
// any frame on the line and replay the same run exactly.
//
// The line carries one frame at a time, as the protocol does: each side's frame reaches the
// other through the frame receiver (sync hunt, header, payload), and whatever part of it
// the fault left incomplete is dropped as a silent line would drop it. When neither side
// has anything to say, the editor's resend timer fires.
#pragma once

#include "TransferEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quillon::rxsim {

using Bytes = std::vector<std::uint8_t>;

// A receiver that keeps to the protocol: it serves every request of a download from its
// image, and in an upload asks for each block in turn and stores only the block it asked
// for (command, block, block count, length and checksum as that block must carry them),
// asking again for it when anything else arrives.
class StrictReceiver {
public:
    explicit StrictReceiver(const Bytes& image);
    // Starts afresh with this image.
    void reset(const Bytes& image);
    // One frame from the editor; returns the receiver's answer (empty for none).
    Bytes onFrame(const std::uint8_t* frame);
    const Bytes& image() const { return image_; }
    // The answer to the final favourites request arrived: the upload is whole.
    bool uploadComplete() const { return uploadComplete_; }

private:
    Bytes request(int command, int block);
    void enterRegion(int region);

    Bytes image_;
    int region_ = 0; // upload: the region being stored
    int wanted_ = 0; // upload: the block asked for
    BlockPlan plan_;
    Bytes lastRequest_;
    bool uploadComplete_ = false;
};

// What the line does to a frame: it may change, cut or lengthen the bytes, or clear them
// to lose the frame. index counts the frames put on the line, both directions, from 0.
using LineFault = std::function<void(Bytes& frame, long index, bool toEditor)>;

struct LineRun {
    bool completed = false; // the engine reported completion
    long frames = 0; // frames put on the line
    long resends = 0; // times the editor's resend timer fired
    bool editorSentData = false; // a data frame from the editor during a download
    bool receiverUploadComplete = false;
};

struct LineLimits {
    long maxFrames = 1000000;
    int maxQuietRounds = 8; // resends in a row without an answer before giving up
};

// The editor's engine and a StrictReceiver joined by the line. One line runs many
// transfers in turn (each from a fresh start), reusing its buffers.
class MemoryLine {
public:
    explicit MemoryLine(LineLimits limits = {});
    ~MemoryLine();
    MemoryLine(const MemoryLine&) = delete;
    MemoryLine& operator=(const MemoryLine&) = delete;

    // A download from a receiver holding receiverImage, or an upload of builtImage (as the
    // editor builds it) to a receiver holding receiverImage.
    LineRun download(const Bytes& receiverImage, const LineFault& fault = {});
    LineRun upload(const Bytes& builtImage, const Bytes& receiverImage, const LineFault& fault = {});

    // After a run: the engine's transfer image, and the receiver's image.
    const Bytes& editorImage() const;
    const Bytes& receiverImage() const;

private:
    struct Parts;
    LineRun run(TransferDirection direction, const Bytes* builtImage, const Bytes& receiverImage, const LineFault& fault);

    LineLimits limits_;
    std::unique_ptr<Parts> parts_;
};

} // namespace quillon::rxsim
