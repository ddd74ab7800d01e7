/*
 * Runs a transfer to its end on the calling thread by joining an engine, a resend timer and a
 * condition variable through callbacks. Each pass builds its own set, sleeps until the engine
 * finishes or the caller cancels, stops the engine and then gathers its results into a report. A
 * whole transfer feeds these reports to a TransferSequence, which decides whether another download
 * pass follows.
 */
#include "TransferSession.h"

#include "ResendTimer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quillon {

namespace {

TransferReport run(ByteLink& link, TransferDirection direction, const std::uint8_t* builtImage, const std::atomic<bool>& cancel,
    const SessionProgress& progress, TransferTiming timing)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false; // completed or link lost
    auto wake = [&] {
        {
            std::lock_guard lock(mutex);
            ended = true;
        }
        changed.notify_all();
    };

    // The timer calls into the engine and the engine into the timer: the timer is created
    // first and killed only after the receive thread has ended.
    std::unique_ptr<TransferEngine> engine;
    // engine is still null here and is captured by reference; only the engine's own callbacks arm
    // the timer, so it cannot fire before the engine exists.
    ResendTimer timer([&] { engine->resend(); });
    TransferCallbacks callbacks;
    int lastMaximum = 0;
    callbacks.status = [&](const char* text) {
        if (progress)
            progress(text, 0, lastMaximum);
    };
    callbacks.progress = [&](int position, int maximum) {
        lastMaximum = maximum;
        if (progress)
            progress("", position, maximum);
    };
    TransferPosition last;
    bool moved = false;
    callbacks.position = [&](const TransferPosition& at) {
        last = at;
        moved = true;
    };
    callbacks.setResendTimer = [&](int ms) { timer.set(ms); };
    callbacks.killResendTimer = [&] { timer.kill(); };
    callbacks.completed = [&](TransferDirection) { wake(); };
    callbacks.linkLost = [&] { wake(); };
    engine = std::make_unique<TransferEngine>(link, callbacks, timing);

    if (direction == TransferDirection::Upload)
        engine->startUpload(builtImage);
    else
        engine->startDownload();

    {
        // The wait wakes every 20 ms because setting cancel notifies nobody. The ended flag keeps
        // a wake that came before the wait began.
        std::unique_lock lock(mutex);
        while (!ended && !cancel.load() && !engine->threadEnded())
            changed.wait_for(lock, std::chrono::milliseconds(20));
    }
    // Must come before last and moved are read below: the callbacks write them without the mutex.
    engine->stop();
    timer.shutdown();

    TransferReport report;
    report.stats = engine->lastReceiveStats();
    report.last = last;
    report.moved = moved;
    // Completion is asked first, so a pass that finished just as cancel was set still counts as
    // completed.
    if (engine->completed()) {
        report.outcome = TransferOutcome::Completed;
        if (direction == TransferDirection::Download)
            report.image = engine->transferImage();
    } else {
        report.outcome = link.lost() ? TransferOutcome::LinkLost : TransferOutcome::Cancelled;
    }
    // Locals die in reverse order, so without this the timer would go before the engine whose
    // callbacks refer to it.
    engine.reset();
    return report;
}

TransferEnd endOf(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Completed:
        return TransferEnd::Completed;
    case TransferOutcome::LinkLost:
        return TransferEnd::LinkLost;
    case TransferOutcome::Cancelled:
        break;
    }
    return TransferEnd::Stopped;
}

} // namespace

TransferReport runUpload(ByteLink& link, const std::uint8_t* builtImage, const std::atomic<bool>& cancel,
    const SessionProgress& progress, TransferTiming timing)
{
    return run(link, TransferDirection::Upload, builtImage, cancel, progress, timing);
}

TransferReport runDownload(
    ByteLink& link, const std::atomic<bool>& cancel, const SessionProgress& progress, TransferTiming timing)
{
    return run(link, TransferDirection::Download, nullptr, cancel, progress, timing);
}

TransferResult runTransfer(ByteLink& link, TransferDirection direction, const std::uint8_t* builtImage, bool verify,
    const std::atomic<bool>& cancel, const SessionProgress& progress, const std::function<void()>& checkRead,
    TransferTiming timing)
{
    TransferSequence sequence;
    sequence.begin(direction, builtImage, verify);
    TransferReport report = run(link, direction, builtImage, cancel, progress, timing);
    for (;;) {
        // A pass that never moved has only a default position, which must not be recorded as a
        // place reached.
        if (report.moved)
            sequence.moved(report.last);
        if (report.outcome != TransferOutcome::Completed)
            return sequence.result(endOf(report.outcome));
        // True asks for a further pass to check this one; that pass is a download even after an
        // upload.
        if (!sequence.passCompleted(report.image))
            return sequence.result(TransferEnd::Completed);
        if (checkRead)
            checkRead();
        report = run(link, TransferDirection::Download, nullptr, cancel, progress, timing);
    }
}

} // namespace quillon
