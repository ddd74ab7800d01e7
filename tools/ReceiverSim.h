// A simulated receiver on a pseudo-terminal, for tests, the benchmark and trying the
// editor without hardware. It speaks the receiver's side of the link: it serves its image
// to a download, stores an upload into it, and can misbehave on request.
//
// The editor side opens devicePath() like any serial device.
#pragma once

#include "ReceiverRules.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillon::rxsim {

struct SimOptions {
    // Every Nth data frame sent goes out with a wrong checksum, and every Nth data frame
    // received is taken as damaged (0: never).
    int corruptEvery = 0;
    // Random bytes (never a sync) written before every frame sent.
    int garbageBytes = 0;
    // Once, after this many frames sent (-1: never), the next frame stops half-way for
    // stallMs milliseconds.
    int stallAfterFrames = -1;
    int stallMs = 0;
    // The first this many frames received are lost on the line: no answer (a silent receiver).
    int ignoreFrames = 0;
    // Line pacing in microseconds per byte, both directions (86.8 at 115200 8N1; 0: none).
    double byteMicros = 0;
    // An upload stores the byte at this image offset inverted (-1: never), as a receiver
    // whose memory holds one byte wrong.
    long corruptStoredAt = -1;
    // The Nth data frame sent (from 1; 0: never) goes out with two different payload bytes
    // swapped: its checksum still matches (a later frame takes it when one has no two
    // different bytes).
    long swapInFrame = 0;
    // After an upload completes, the receiver is busy with its new database for this long
    // and leaves every frame unanswered.
    int busyAfterUploadMs = 0;
    // What a download gets of a channel list whose count lies outside its table.
    OutOfRangeCount outOfRangeCount = OutOfRangeCount::SendNone;
};

struct SimCounters {
    long framesSent = 0;
    long framesReceived = 0;
    long bytesSent = 0; // frame bytes, garbage excluded
    long bytesReceived = 0; // frame bytes
    bool uploadComplete = false; // the final favourites request was answered
    bool downloadComplete = false; // the last favourites block was sent
};

// What a receiver holds after a database (a file's image, kImageSize bytes) was uploaded to
// it: the image the editor builds, packed as an upload packs it (channels in list order),
// so that a download serves every listed channel.
std::vector<std::uint8_t> heldAfterUpload(const std::uint8_t* fileImage);

class ReceiverSim {
public:
    // image: the receiver's database (kImageSize bytes), served to downloads and
    // overwritten by uploads.
    explicit ReceiverSim(std::vector<std::uint8_t> image, SimOptions options = {});
    ~ReceiverSim();
    ReceiverSim(const ReceiverSim&) = delete;
    ReceiverSim& operator=(const ReceiverSim&) = delete;

    // Opens the pseudo-terminal and starts serving; false when no pseudo-terminal is free.
    bool start();
    // Stops serving and closes the line: the editor's side then sees the link lost.
    void stop();
    const std::string& devicePath() const { return devicePath_; }

    std::vector<std::uint8_t> image() const;
    SimCounters counters() const;

private:
    void serve();
    void onFrame(const std::uint8_t* frame);
    void sendFrame(int command, int block, int blockCount, int length, const std::uint8_t* data);
    void writePaced(const std::uint8_t* data, std::size_t length);

    SimOptions options_;
    mutable std::mutex mutex_; // guards image_ and counters_
    std::vector<std::uint8_t> image_;
    SimCounters counters_;
    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
    std::atomic<bool> stop_ { false };
    std::thread thread_;
    long dataSent_ = 0;
    long dataReceived_ = 0;
    long swapCount_ = 0; // data frames counted for swapInFrame
    bool swapped_ = false;
    std::chrono::steady_clock::time_point busyUntil_ {};
    bool stalled_ = false;
    int ignored_ = 0;
    unsigned rng_ = 12345;
    std::chrono::steady_clock::time_point lineInFree_ {};
};

} // namespace quillon::rxsim
