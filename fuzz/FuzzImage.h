// How the database fuzz targets turn an input into an image in EditorTables::image.
//
// The first input byte picks the mode: even, the rest is a whole file; odd, the rest is
// laid over the full sample image at an offset taken from the next three bytes, which
// reaches the deep paths (counts, references, satellites) much faster than whole images.
// Between patch-mode runs only the bytes the previous run changed are put back, so a run
// costs little more than what the target does with the image.
#pragma once

#include "DbFile.h"
#include "EditorTables.h"
#include "SampleDb.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace quillon::fuzz {

class FuzzImage {
public:
    // Puts the input's image into tables().image; false when a whole file is one the
    // editor refuses (old or unknown format), which leaves nothing to test.
    bool take(const std::uint8_t* data, std::size_t size)
    {
        if (size == 0)
            return false;
        std::vector<std::uint8_t>& image = tables_->image;
        if ((data[0] & 1) == 0) {
            isFull_ = false;
            return readDatabaseBytes({ data + 1, size - 1 }, image.data()).status == ReadStatus::Current;
        }
        if (!isFull_) {
            image = full_;
            isFull_ = true;
        } else {
            std::memcpy(image.data() + patchAt_, full_.data() + patchAt_, patchSize_);
        }
        patchAt_ = patchSize_ = 0;
        if (size >= 4) {
            patchAt_ = (static_cast<std::size_t>(data[1]) << 16 | data[2] << 8 | data[3]) % kImageSize;
            patchSize_ = std::min(size - 4, kImageSize - patchAt_);
            std::memcpy(image.data() + patchAt_, data + 4, patchSize_);
        }
        return true;
    }

    // A target that writes to the image itself (the fixes) calls this after each run, so
    // that the next patch starts from the full image again.
    void imageChanged() { isFull_ = false; }

    EditorTables& tables() { return *tables_; }

private:
    std::vector<std::uint8_t> full_ = sample::image(sample::Kind::Full);
    std::unique_ptr<EditorTables> tables_ = std::make_unique<EditorTables>();
    bool isFull_ = false; // tables_->image is the full image outside the patched range
    std::size_t patchAt_ = 0;
    std::size_t patchSize_ = 0;
};

} // namespace quillon::fuzz
