// The database check and its fixes on the full sample database (128 satellites, 4000
// transponders, 6800 channels, 16 full favourite lists), as a ratio to loading the same
// image into the tables: one pass over every table is the floor a check can approach.
// The damaged variant has faults of most kinds, so that every fix finds work.
#include "BenchRatio.h"
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "SampleDb.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace {

using namespace quillon;

// The full sample with faults spread over every table: repeated and free order entries,
// duplicate channels, repeated and free transponder listings, favourite entries in no
// order list, wrong favourite bits, a wrong satellite id flag and a stale stored CRC.
std::vector<std::uint8_t> damagedImage()
{
    EditorTables t;
    t.image = sample::image(sample::Kind::Full);
    t.loadTables();
    for (int list = 0; list < 2; ++list) {
        ChList order = t.chList(list);
        const int cap = EditorTables::channelCapacity(list);
        for (int p = 7; p < order.count(); p += 97)
            order.setEntry(p, order.entry(p - 3)); // a repeated entry
        for (int c = 11; c < cap; c += 131)
            std::memcpy(t.channel(list, c).bytes(), t.channel(list, c - 1).bytes(), kChRecordSize); // a duplicate
        for (int c = 29; c < cap; c += 173)
            t.channel(list, c).setSlotState(0); // a free slot the order still lists
        for (int c = 5; c < cap; c += 59)
            t.channel(list, c).setFavBits(t.channel(list, c).favBits() ^ 0x5);
    }
    for (int r = 0; r < t.satCount; r += 3) {
        SatInfo s = t.sat(r);
        if (s.tpCount() > 1)
            s.setTpList(1, std::as_const(t).sat((r + 1) % t.satCount).tpList(0));
    }
    for (int x = 13; x < kTpCapacity; x += 211)
        t.tp(x).setTpState(0);
    FavInfo f = t.fav();
    for (int n = 0; n < kFavLists; ++n)
        f.setFavEntry(n, n * 9, makeFavEntry(n % 2 == 1, 3 + n));
    t.satIdUsed[0] ^= 1;
    std::vector<std::uint8_t> image(kImageSize);
    t.rebuildImage(image.data());
    image[kSatMarkerOffset + 3] ^= 0x5A;
    return image;
}

const std::vector<std::uint8_t>& imageOf(int damaged)
{
    static const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    static const std::vector<std::uint8_t> faulty = damagedImage();
    return damaged ? faulty : full;
}

void BM_Load(benchmark::State& state)
{
    EditorTables t;
    t.image = imageOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t.loadTables();
        benchmark::DoNotOptimize(t.satCount);
    }
}
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Check(benchmark::State& state)
{
    EditorTables t;
    t.image = imageOf(static_cast<int>(state.range(0)));
    t.loadTables();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkDatabase(t));
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the editor's check-and-fix does: check, fix all, check again. The load before it
// is not timed.
void BM_CheckFixCheck(benchmark::State& state)
{
    EditorTables t;
    std::size_t lines = 0;
    for (auto _ : state) {
        t.image = imageOf(static_cast<int>(state.range(0)));
        t.loadTables();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(checkDatabase(t));
        lines = fixDatabase(t).size();
        benchmark::DoNotOptimize(checkDatabase(t));
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    state.counters["fix_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CheckFixCheck)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

QUILLON_BENCH_RATIOS({ "BM_Check/0", "BM_Load/0", "check / load (full)" },
    { "BM_CheckFixCheck/0/manual_time", "BM_Load/0", "check+fix+check / load (full)" },
    { "BM_Check/1", "BM_Load/1", "check / load (damaged)" },
    { "BM_CheckFixCheck/1/manual_time", "BM_Load/1", "check+fix+check / load (damaged)" })
