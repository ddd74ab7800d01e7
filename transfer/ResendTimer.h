// A periodic timer on its own thread, for owners without an event loop (quillon-tool, the
// tests): set(ms) (re)starts it, kill() stops it; every period it calls tick.
// The connection dialog uses a QTimer instead.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quillon {

class ResendTimer {
public:
    explicit ResendTimer(std::function<void()> tick);
    ~ResendTimer();
    ResendTimer(const ResendTimer&) = delete;
    ResendTimer& operator=(const ResendTimer&) = delete;

    void set(int milliseconds);
    void kill();
    // Stops the timer thread for good, waiting for a tick in progress; the destructor does it too.
    void shutdown();

private:
    void run();

    std::function<void()> tick_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int intervalMs_ = 0; // 0: not running
    unsigned generation_ = 0;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace quillon
