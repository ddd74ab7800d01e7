// Opening (read + loadTables) and saving (rebuildImage + write) the full database, each
// beside its floor: moving the file's 720,900 bytes the same way plus one copy of the image.
#include "BenchRatio.h"

#include "DbFile.h"
#include "EditorTables.h"
#include "SampleDb.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace quillon;

namespace {

std::string benchPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

struct FullFile {
    FullFile()
        : path(benchPath("full.cdb"))
    {
        sample::writeFile(path, sample::image(sample::Kind::Full));
    }
    ~FullFile() { std::filesystem::remove(path); }
    std::string path;
};

const FullFile& fullFile()
{
    static FullFile f;
    return f;
}

void BM_Open(benchmark::State& state)
{
    auto tables = std::make_unique<EditorTables>();
    for (auto _ : state) {
        readDatabase(fullFile().path, tables->image);
        tables->loadTables();
        benchmark::DoNotOptimize(tables->satCount);
    }
}

void BM_OpenFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> file(kDbFileSize);
    std::vector<std::uint8_t> image(kImageSize);
    for (auto _ : state) {
        std::ifstream in(fullFile().path, std::ios::binary);
        in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
        std::memcpy(image.data(), file.data() + 4, kImageSize);
        benchmark::DoNotOptimize(image.data());
    }
}

// Saving is durable (temporary file, fsync, rename), so the floor writes its bytes the same
// way: what is measured is the cost of the rebuild on top of a safe write.
void BM_Save(benchmark::State& state)
{
    auto tables = std::make_unique<EditorTables>();
    readDatabase(fullFile().path, tables->image);
    tables->loadTables();
    std::vector<std::uint8_t> image(kImageSize);
    const std::string out = benchPath("save.cdb");
    for (auto _ : state) {
        tables->rebuildImage(image.data());
        writeDatabase(out, image.data(), nullptr);
    }
    std::filesystem::remove(out);
}

void BM_SaveFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> source(kImageSize, 0x5A);
    std::vector<std::uint8_t> image(kImageSize);
    const std::string out = benchPath("floor.cdb");
    for (auto _ : state) {
        std::memcpy(image.data(), source.data(), kImageSize);
        writeDatabase(out, image.data(), nullptr);
    }
    std::filesystem::remove(out);
}

} // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);

QUILLON_BENCH_RATIOS(
    { "BM_Open", "BM_OpenFloor", "open / floor (target <= 3x)" }, { "BM_Save", "BM_SaveFloor", "save / floor (target <= 3x)" })
