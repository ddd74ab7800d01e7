#include "ResendTimer.h"

#include <chrono>

namespace quillon {

ResendTimer::ResendTimer(std::function<void()> tick)
    : tick_(std::move(tick))
    , thread_([this] { run(); })
{
}

ResendTimer::~ResendTimer()
{
    shutdown();
}

void ResendTimer::shutdown()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ResendTimer::set(int milliseconds)
{
    {
        std::lock_guard lock(mutex_);
        intervalMs_ = milliseconds;
        ++generation_;
    }
    changed_.notify_all();
}

void ResendTimer::kill()
{
    set(0);
}

void ResendTimer::run()
{
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (intervalMs_ <= 0) {
            changed_.wait(lock);
            continue;
        }
        const unsigned generation = generation_;
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs_);
        if (changed_.wait_until(lock, due, [&] { return quit_ || generation_ != generation; }))
            continue; // set, killed or quitting: start over
        // The tick runs unlocked, so that it may write to the port while the receive
        // thread re-arms the timer.
        lock.unlock();
        tick_();
        lock.lock();
    }
}

} // namespace quillon
