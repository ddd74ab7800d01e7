// An in-memory byte link for the transfer tests: reads deliver scripted chunks (an empty
// chunk is one read that finds nothing), writes are recorded.
#pragma once

#include "ByteLink.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace quillon::test {

class MemoryLink : public ByteLink {
public:
    // Queues bytes to be read, split into chunks of at most `split` bytes per read.
    void feed(const std::vector<std::uint8_t>& bytes, std::size_t split = SIZE_MAX)
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < bytes.size(); i += split)
            chunks_.emplace_back(
                bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(std::min(bytes.size(), i + split)));
    }
    // Queues n reads that find nothing.
    void feedSilence(int n)
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < n; ++i)
            chunks_.emplace_back();
    }
    bool ReadByte(std::uint8_t& out) override { return Read(&out, 1) == 1; }
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override
    {
        std::lock_guard lock(mutex_);
        ++reads_;
        if (chunks_.empty()) {
            exhausted_ = true;
            return 0;
        }
        std::vector<std::uint8_t>& chunk = chunks_.front();
        const std::size_t n = std::min(length, chunk.size());
        std::copy_n(chunk.begin(), n, buffer);
        chunk.erase(chunk.begin(), chunk.begin() + static_cast<long>(n));
        if (chunk.empty())
            chunks_.pop_front();
        return n;
    }
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override
    {
        std::lock_guard lock(mutex_);
        written_.insert(written_.end(), buffer, buffer + length);
        return length;
    }
    // The link counts as lost once its script is used up, so a receive loop ends there.
    bool lost() const override
    {
        std::lock_guard lock(mutex_);
        return exhausted_;
    }
    std::vector<std::uint8_t> takeWritten()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(written_, {});
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::vector<std::uint8_t>> chunks_;
    std::vector<std::uint8_t> written_;
    bool exhausted_ = false;
    int reads_ = 0;
};

} // namespace quillon::test
