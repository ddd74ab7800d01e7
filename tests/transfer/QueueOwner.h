// The owner of a LinkController in tests: a plain event queue that the test thread pumps,
// so that the hand-over from the receive thread runs under ThreadSanitizer.
#pragma once

#include "Elapsed.h"
#include "LinkController.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace quillon::test {

// The owner's thread is the test's: post() queues, pump() runs the queue and the resend
// timer, as an event loop would.
class QueueOwner : public LinkOwner {
public:
    void post(std::function<void()> fn) override
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    void showStatus(const std::string& text) override { status = text; }
    void showProgress(const TransferProgress& p) override
    {
        progress = p.at.block;
        share = p.share();
    }
    void startResendTimer(int ms) override
    {
        timerPeriod = std::chrono::milliseconds(ms);
        timerDue = Clock::now() + timerPeriod;
    }
    void stopResendTimer() override { timerDue.reset(); }
    void verifyReadStarted(TransferDirection) override { verifyReads += 1; }
    void transferFinished(const TransferResult& r) override
    {
        finished = true;
        result = r;
        received = r.image;
    }
    void linkLost() override { lost = true; }

    // Runs posted calls and timer ticks until done() holds or ms have passed.
    template <typename Done> bool pump(LinkController& link, int ms, Done done)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done() && Clock::now() < end) {
            runPosted();
            if (timerDue && Clock::now() >= *timerDue) {
                timerDue = Clock::now() + timerPeriod;
                link.resendTick();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Calls posted and not yet run.
    std::size_t waiting()
    {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }
    void runPosted()
    {
        std::deque<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(queue_);
        }
        for (auto& fn : ready)
            fn();
    }

    std::string status;
    int progress = -1;
    double share = 0;
    std::optional<Clock::time_point> timerDue;
    std::chrono::milliseconds timerPeriod { 0 };
    bool finished = false;
    bool lost = false;
    std::vector<std::uint8_t> received;
    int verifyReads = 0;
    TransferResult result;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

} // namespace quillon::test
