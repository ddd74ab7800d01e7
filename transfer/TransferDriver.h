// One transfer as the user asks for it, the same for the connection dialog and for
// quillon-tool: opening the link, the transfer itself and, when verified, the check's read
// over the same connection, and how the whole ended.
//
// The 16-bit frame checksum cannot see two swapped bytes, so a verified transfer reads the
// receiver's database once more: after an upload it is held against what was sent (the
// bytes the receiver keeps), a download is read twice and handed over only when both reads
// carry the same bytes.
//
// TransferSequence holds these steps without threads or timers; LinkController (the dialog)
// runs its passes on an event loop, runTransfer (TransferSession.h) on the calling thread.
#pragma once

#include "SerialPort.h"
#include "TransferEngine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// Opens a port ("COMn" or a device path) for the link and writes the connect byte the
// receiver waits for before any frame. False, and nothing written, when it does not open.
bool openLink(SerialPort& port, const std::string& portName);

// The group that owns a device file (on Debian "dialout" for serial ports), empty when it
// cannot be told: whom to join when the device refuses the user.
std::string deviceGroup(const std::string& device);

// The regions (0 to 5) that an upload of a database read from a short file carries as
// erased bytes, when its last `missing` image bytes were missing: what the receiver would
// lose.
std::vector<int> regionsLostToShortFile(std::size_t missing);

enum class TransferEnd {
    Completed, // every block went or came; verified, the check's read agreed
    VerifyFailed, // the check's read differs from what it must give
    Stopped, // ended by the user (or a watchdog) before it completed
    LinkLost, // the line went away
};

// Where a whole transfer stands: the engine's position in the pass that runs, and which
// pass that is (the transfer, then a verified transfer's check read).
struct TransferProgress {
    TransferPosition at;
    bool checkRead = false;
    bool verify = false;

    // The share of the whole transfer done, 0 to 1.
    double share() const;
};

struct TransferResult {
    TransferDirection direction = TransferDirection::Download;
    bool verify = false; // a check's read was asked for
    TransferEnd end = TransferEnd::Stopped;
    int differingRegion = -1; // VerifyFailed: the first region (0 to 5) that differs
    // Where it stood when it ended; moved is false when no block had moved yet.
    TransferProgress last;
    bool moved = false;
    // A completed download's image (kImageSize bytes; verified, both reads agreed).
    std::vector<std::uint8_t> image;
    // The channel counts of a completed download's image (its order lists' counts).
    int tvCount = 0;
    int radioCount = 0;
};

class TransferSequence {
public:
    // A new request: an upload of builtImage (kImageSize bytes) or a download.
    void begin(TransferDirection direction, const std::uint8_t* builtImage, bool verify);
    // The pass that ran completed; received is the image a download pass received (the
    // engine's transfer image), unused after an upload pass. True when the check's read
    // follows: a download over the same link.
    bool passCompleted(const std::vector<std::uint8_t>& received);
    // The engine moved.
    void moved(const TransferPosition& at);

    TransferDirection direction() const { return direction_; }
    bool verify() const { return verify_; }
    bool checking() const { return checking_; }
    const TransferProgress& progress() const { return progress_; }

    // The result once the last pass completed (Completed or VerifyFailed), or of a
    // transfer that ended before that (Stopped, LinkLost). Hands the image over.
    TransferResult result(TransferEnd end);

private:
    TransferDirection direction_ = TransferDirection::Download;
    bool verify_ = false;
    bool checking_ = false;
    bool moved_ = false;
    TransferProgress progress_;
    // What the check's read must give (the upload's copy, or the first read), and the
    // image a completed download hands over.
    std::vector<std::uint8_t> expected_;
    std::vector<std::uint8_t> received_;
    bool completed_ = false;
};

} // namespace quillon
