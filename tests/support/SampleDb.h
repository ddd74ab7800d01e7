// Deterministic database images for tests, benchmarks, fuzz seeds and examples/demo.cdb.
// Every image is built byte by byte through the record views, so the same kind always
// gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::sample {

enum class Kind {
    Full, // 128 satellites, 4000 transponders, 5600 TV, 1200 radio, 16 full favourite lists
    Sparse, // about half the channel slots used, with gaps; order not by slot
    Demo, // a small realistic database with made-up names
    Erased, // every byte 0xFF
    CountsOutOfRange, // order-list and favourite counts outside their ranges
    FavEntriesOutOfRange, // favourite entries beyond their tables
    ScatteredSatellites, // satellites in use between free ones with leftover bytes
    HighSatIds, // satellites in use with ids of 128 and above
    ReferencesOutOfRange, // order entries, tpList entries, tpIndex, tpCount and fec outside their tables
    // The full database heavily damaged: 20 satellites gone, so that about 600 transponders in
    // use are listed by none and carry ids no satellite has (ten of them ids above 127), and
    // a flipped bit in each list's count (TV 5604, beyond the table; radio 1184, too low).
    Wrecked,
};

struct NamedKind {
    Kind kind;
    const char* name;
};
inline constexpr NamedKind kKinds[] = {
    { Kind::Full, "full" },
    { Kind::Sparse, "sparse" },
    { Kind::Demo, "demo" },
    { Kind::Erased, "erased" },
    { Kind::CountsOutOfRange, "counts-out-of-range" },
    { Kind::FavEntriesOutOfRange, "fav-entries-out-of-range" },
    { Kind::ScatteredSatellites, "scattered-satellites" },
    { Kind::HighSatIds, "high-sat-ids" },
    { Kind::ReferencesOutOfRange, "references-out-of-range" },
    { Kind::Wrecked, "wrecked" },
};

// The 0xB0000-byte image of a kind.
std::vector<std::uint8_t> image(Kind kind);

// What the editor makes of an image: loadTables, then rebuildImage. This is the image a
// save writes and an upload starts from.
std::vector<std::uint8_t> rebuilt(const std::vector<std::uint8_t>& image);

// A database file's bytes: "QLVX" and the image.
std::vector<std::uint8_t> fileBytes(const std::vector<std::uint8_t>& image);

// Writes fileBytes(image) to path; throws std::runtime_error on failure.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& image);

} // namespace quillon::sample
