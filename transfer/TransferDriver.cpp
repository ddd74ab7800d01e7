/*
 * Keeps the state of one transfer over its one or two passes and turns it into a result. A caller
 * starts with begin, reports positions through moved and each finished pass through passCompleted,
 * runs a download when that returns true, and ends with result. The free functions open the link,
 * name a device's group and find the regions a short file leaves erased.
 */
#include "TransferDriver.h"

#include "Bytes.h"
#include "ImageLayout.h"
#include "TransferFrame.h"
#include "TransferImage.h"
#include "TransferVerify.h"

#include <algorithm>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#endif

namespace quillon {

bool openLink(SerialPort& port, const std::string& portName)
{
    if (!port.Open(portName))
        return false;
    port.Write(&kConnectByte, 1);
    return true;
}

std::string deviceGroup(const std::string& device)
{
#ifdef _WIN32
    (void)device;
    return {};
#else
    struct stat st { };
    if (::stat(device.c_str(), &st) != 0)
        return {};
    // getgrgid returns storage that a later call may overwrite, so the name is copied out. A group
    // id without an entry gives null and so an empty name.
    const group* g = ::getgrgid(st.st_gid);
    return g != nullptr && g->gr_name != nullptr ? std::string(g->gr_name) : std::string();
#endif
}

std::vector<int> regionsLostToShortFile(std::size_t missing)
{
    std::vector<int> lost;
    if (missing == 0)
        return lost;
    // The missing bytes are the image's last ones. The test keeps the unsigned subtraction from
    // wrapping when more is missing than an image holds.
    const std::size_t erasedFrom = missing >= kImageSize ? 0 : kImageSize - missing;
    // Each region by the bytes a receiver keeps of it (the channel tables whole).
    constexpr std::size_t kKeptSize[kRegionCount]
        = { kSatTableSize, kTpTableSize, kChListsSize, kTvChannelsSize, kRadioChannelsSize, kFavInfoSize };
    // A region whose kept bytes end exactly at erasedFrom is whole; one byte further and it is
    // lost.
    for (int r = 0; r < kRegionCount; ++r)
        if (regionOffset(r) + kKeptSize[r] > erasedFrom)
            lost.push_back(r);
    return lost;
}

double TransferProgress::share() const
{
    const double pass = at.blocksTotal > 0 ? std::clamp(static_cast<double>(at.blocksDone) / at.blocksTotal, 0.0, 1.0) : 0.0;
    if (!verify)
        return pass;
    // Each pass is half of a verified transfer: 50 of 100 blocks give 0.25 in the first pass and
    // 0.75 in the check's read.
    return ((checkRead ? 1.0 : 0.0) + pass) / 2.0;
}

void TransferSequence::begin(TransferDirection direction, const std::uint8_t* builtImage, bool verify)
{
    direction_ = direction;
    verify_ = verify;
    checking_ = false;
    moved_ = false;
    completed_ = false;
    progress_ = {};
    progress_.verify = verify;
    expected_.clear();
    received_.clear();
    // Only a verified upload reads builtImage here; in the other cases the pointer is not touched.
    if (verify && direction == TransferDirection::Upload) {
        // What the upload sends: the copy with the channels in list order.
        expected_.assign(builtImage, builtImage + kImageSize);
        compactForUpload(expected_.data());
    }
}

void TransferSequence::moved(const TransferPosition& at)
{
    progress_.at = at;
    moved_ = true;
}

bool TransferSequence::passCompleted(const std::vector<std::uint8_t>& received)
{
    if (verify_ && !checking_) {
        checking_ = true;
        progress_.checkRead = true;
        // With the position cleared, share() starts the check's read at 0.5; the finished first
        // pass left in place would show 1.0.
        progress_.at = {};
        if (direction_ == TransferDirection::Download)
            expected_ = received;
        return true;
    }
    completed_ = true;
    // An unverified upload has nothing to compare or hand over, so received_ stays empty.
    if (direction_ == TransferDirection::Download || verify_)
        received_ = received;
    return false;
}

TransferResult TransferSequence::result(TransferEnd end)
{
    TransferResult r;
    r.direction = direction_;
    r.verify = verify_;
    r.last = progress_;
    r.moved = moved_;
    r.end = end;
    if (end != TransferEnd::Completed || !completed_)
        return r;
    const bool download = direction_ == TransferDirection::Download;
    if (verify_) {
        // The check's read is a completed download. A download compares every byte its
        // blocks carried; an upload what the receiver keeps.
        r.differingRegion = firstDifferentRegion(expected_.data(), received_.data(), download);
        // A negative region means no difference. Returning here keeps a download whose two reads
        // disagree from being handed over.
        if (r.differingRegion >= 0) {
            r.end = TransferEnd::VerifyFailed;
            return r;
        }
    }
    if (download) {
        r.image = std::move(received_);
        // As the lists show them: a count out of range is clamped to its table.
        for (int list = 0; list < 2; ++list)
            (list == 0 ? r.tvCount : r.radioCount) = std::clamp<std::int32_t>(
                static_cast<std::int32_t>(
                    readLe32(r.image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list))),
                0, list == 0 ? kTvCapacity : kRadioCapacity);
    }
    // Both buffers are given up here, so another result needs a new begin first.
    received_.clear();
    expected_.clear();
    return r;
}

} // namespace quillon
