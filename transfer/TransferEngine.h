// The transfer protocol between the editor and a receiver, free of any GUI: the transfer
// image, the region state, SendFrame, HandleFrame and the receive thread that feeds it.
// CCommDlg and quillon-tool own one engine each and hear from it through callbacks.
//
// The frame header is not covered by the checksum, so the engine acts only on the frame it
// is waiting for and treats everything else as noise: not answered, not stored, not shown,
// and the resend timer left running so that it asks again.
// - A download sends only requests. It keeps the region and block it asked for, and the
//   block count and length that block must carry (the fixed regions' sizes, and for the
//   channel records the counts of the order lists received before them). An order list
//   whose count lies outside its table leaves that size to the receiver: block 0 of the
//   region sets it, within the table's capacity, and every later block must carry the same.
//   A data frame counts only when command, block, block count and length are all those; a second
//   answer to a block already stored (after a resend) is noise too. When that frame's
//   payload does not match its checksum, the block is asked for again at once: the resend
//   timer is for a silent line.
// - An upload stores nothing. It answers a request only for a block of the region being
//   sent, or the request that opens the next region once every block of the current one
//   has gone out, or the final request once every block of every region has gone out.
// - Completion is reported only when every block of every region has arrived (download)
//   or gone out and the final request has been answered (upload).
//
// Threads: the owner thread starts and stops transfers and calls resend() from its resend
// timer; the receive thread runs HandleFrame and calls the callbacks. Callbacks must never
// wait for the owner thread (post the work instead), so that stop(), which waits for the
// receive thread, cannot deadlock. SendFrame and resend() are serialised by one mutex.
#pragma once

#include "ByteLink.h"
#include "FrameReceiver.h"
#include "TransferFrame.h"
#include "TransferImage.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillon {

enum class TransferDirection { Upload, Download };

// How the engine reaches its owner. Every member may be empty. Called on the receive
// thread, except setResendTimer from the start functions (owner thread).
// Where a transfer stands, over the whole transfer as well as in its region.
struct TransferPosition {
    int region = 0; // 0 to 5
    int block = 0; // the block position in the region, 0..blockCount
    int blockCount = 0; // the region's
    int blocksDone = 0; // over every region
    // Over every region, as far as known: a download counts a channel region whose size it
    // has not learned yet at its table's capacity, so the share done never goes back.
    int blocksTotal = 0;
};

struct TransferCallbacks {
    std::function<void(const char* text)> status; // a region opened
    std::function<void(int position, int maximum)> progress; // block position in 0..maximum
    std::function<void(const TransferPosition&)> position; // with every progress call
    std::function<void(int milliseconds)> setResendTimer; // (re)arm the periodic resend
    std::function<void()> killResendTimer;
    // The transfer completed; stop is already requested. The owner then calls stop() on
    // its own thread, takes the image (download) and closes the port.
    std::function<void(TransferDirection)> completed;
    // The receive thread ended because the link went away (no completion).
    std::function<void()> linkLost;
};

struct TransferTiming {
    int firstResendMs = 2000; // until the first frame is handled
    int resendMs = 5000; // after each handled frame
};

class TransferEngine {
public:
    TransferEngine(ByteLink& link, TransferCallbacks callbacks, TransferTiming timing = {});
    ~TransferEngine();
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // Upload of a built image (kImageSize bytes): stops any receive thread, takes a
    // compacted copy of the image, starts a receive thread, sends satellite block 0 and
    // arms the resend timer (first interval).
    void startUpload(const std::uint8_t* builtImage);
    // Download: stops any receive thread, starts from an erased image, starts a receive
    // thread, sends the opening request and arms the resend timer.
    void startDownload();
    // Asks the receive thread to end and waits for it (from the owner thread only; from
    // the receive thread itself it only asks). Writes blocked on the port give up.
    void stop();
    // The resend timer fired: writes the last frame again, unless the transfer has ended
    // or a frame is being written at this moment.
    void resend();

    bool threadEnded() const { return threadEnded_.load(); }
    bool stopRequested() const { return stopRequested_.load(); }
    bool completed() const { return completed_.load(); }
    bool imageReceived() const { return imageReceived_.load(); }
    // The transfer image; after a completed download, the received image. Read it only
    // once stop() has returned.
    const std::vector<std::uint8_t>& transferImage() const { return transferImage_; }
    void releaseImage();
    ReceiveStats lastReceiveStats() const;
    // How the last transfer cut region k into blocks (a download: as far as it got). Read
    // it only once stop() has returned.
    BlockPlan regionPlan(int region) const { return plans_[static_cast<std::size_t>(region)]; }

    // Protocol steps without a thread, for tests: begin* prepare the state and send the
    // first frame; HandleFrame runs one received frame.
    void beginUpload(const std::uint8_t* builtImage);
    void beginDownload();
    void HandleFrame(const std::uint8_t* rxFrame);
    void SendFrame(int command, int block, int blockCount, int length, const std::uint8_t* data);

private:
    void prepare(TransferDirection direction, const std::uint8_t* builtImage);
    void sendFirstFrame();
    void startReceiveThread();
    void receiveThread();
    bool isAwaitedHeader(const FrameHeader& h) const;
    void askAgain(const FrameHeader& h);
    bool isAnswerableRequest(const FrameHeader& h) const;
    void storeData(const FrameHeader& h, const std::uint8_t* payload);
    void answerRequest(const FrameHeader& h);
    void enterRegion(int region);
    bool regionDone(int region) const;
    bool allRegionsDone() const;
    bool receiverSetsPlan() const;
    bool isAcceptablePlan(const FrameHeader& h) const;
    void reportProgress(int position);
    void complete(TransferDirection direction);
    void setTimer(int ms);

    ByteLink& link_;
    TransferCallbacks callbacks_;
    TransferTiming timing_;
    TransferDirection direction_ = TransferDirection::Upload;

    std::mutex txMutex_; // guards txFrame_, txLength_ and every write to the link
    TransferFrame txFrame_ {};
    std::size_t txLength_ = 0;

    // Written by the start functions before the receive thread exists, then only by it.
    std::vector<std::uint8_t> transferImage_;
    OrderListArrival arrived_;
    // The region being received or sent (-1 before an upload's first request), how it is
    // cut into blocks, and the block a download asked for.
    int region_ = -1;
    BlockPlan plan_;
    int awaitedBlock_ = 0;
    // A download whose order list gave no usable count for the current channel region: its
    // plan comes from the receiver's block 0 (planKnown_ once that block is stored).
    bool planKnown_ = true;
    // Per region, the blocks stored (download) or sent (upload).
    std::array<std::vector<std::uint8_t>, kRegionCount> blocksDone_;
    std::array<BlockPlan, kRegionCount> plans_ {};

    std::atomic<bool> stopRequested_ { false };
    std::atomic<bool> threadEnded_ { true };
    std::atomic<bool> completed_ { false };
    std::atomic<bool> imageReceived_ { false };
    std::thread thread_;
    mutable std::mutex statsMutex_;
    ReceiveStats stats_;
};

} // namespace quillon
