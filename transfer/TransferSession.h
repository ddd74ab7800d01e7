// One transfer run to its end on the calling thread, for owners without an event loop
// (quillon-tool, the tests, the benchmark): an engine, its resend timer and the wait for
// completion, cancellation or a lost link. The port is opened and closed by the caller.
// runTransfer is the blocking form of the dialog's transfer: the same TransferSequence,
// the check's read included.
#pragma once

#include "ByteLink.h"
#include "TransferDriver.h"
#include "TransferEngine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillon {

enum class TransferOutcome { Completed, Cancelled, LinkLost };

struct TransferReport {
    TransferOutcome outcome = TransferOutcome::Cancelled;
    std::vector<std::uint8_t> image; // the received image, after a completed download
    ReceiveStats stats;
    TransferPosition last; // the engine's last position
    bool moved = false; // whether it moved at all
};

// Progress as it happens: the region's status text when one opens (else empty), and the
// block position. Called on the receive thread.
using SessionProgress = std::function<void(const char* status, int position, int maximum)>;

// Uploads a built image (kImageSize bytes), or downloads one, over an open link. Ends when
// the transfer completes, when cancel becomes true, or when the link is lost; the receive
// thread has ended when it returns.
TransferReport runUpload(ByteLink& link, const std::uint8_t* builtImage, const std::atomic<bool>& cancel,
    const SessionProgress& progress = {}, TransferTiming timing = {});
TransferReport runDownload(
    ByteLink& link, const std::atomic<bool>& cancel, const SessionProgress& progress = {}, TransferTiming timing = {});

// A whole transfer as the dialog makes it: an upload of builtImage (kImageSize bytes) or a
// download, and with verify the check's read over the same link, for which checkRead is
// called first (on the calling thread). Ends as runUpload does; the result says how.
TransferResult runTransfer(ByteLink& link, TransferDirection direction, const std::uint8_t* builtImage, bool verify,
    const std::atomic<bool>& cancel, const SessionProgress& progress = {}, const std::function<void()>& checkRead = {},
    TransferTiming timing = {});

} // namespace quillon
