// info and export: what a database file holds, decoded as the editor shows it after a load
// (satellites compacted, counts and favourite entries clamped). Export lists channels in
// receiver order and transponders in their satellites' order.
#include "Commands.h"

#include "DbFile.h"
#include "EditorTables.h"
#include "Export.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon::cli {
namespace {

// Reads and loads a database file as the editor's Open does; prints why when it cannot.
std::unique_ptr<EditorTables> openDatabase(const char* path)
{
    auto tables = std::make_unique<EditorTables>();
    const ReadResult r = readDatabase(path, tables->image.data());
    switch (r.status) {
    case ReadStatus::IoError:
        fail("cannot read " + r.error);
        return nullptr;
    case ReadStatus::OldFormat:
        std::fprintf(stderr, "%s\n", kOldFormatMessage);
        return nullptr;
    case ReadStatus::Unrecognised:
        fail(std::string(path) + ": not a database file (it does not start with \"QLVX\")");
        return nullptr;
    case ReadStatus::Current:
        break;
    }
    warnIfShort(path, r.missing);
    tables->loadTables();
    return tables;
}

} // namespace

int cmdInfo(Args args)
{
    if (args.size() != 1)
        return usage("info FILE");
    auto t = openDatabase(args[0]);
    if (!t)
        return 1;
    const std::uint8_t* marker = t->image.data() + kSatMarkerOffset;
    const std::uint16_t stored = static_cast<std::uint16_t>((marker[2] << 8) | marker[3]);
    const std::uint16_t computed = satCrc(t->image.data() + kSatTableOffset, kSatTableSize);
    const bool markerOk = marker[0] == 0xA5 && marker[1] == 0xA5 && stored == computed;
    int tpInUse = 0;
    for (int i = 0; i < kTpCapacity; ++i)
        tpInUse += t->tp(i).tpState() == TpInfo::kStateInUse;

    std::printf("file: %s\n", args[0]);
    std::printf("magic: QLVX\n");
    std::printf("satellites: %d\n", t->satCount);
    std::printf("transponders in use: %d\n", tpInUse);
    std::printf("tv channels: %d\n", t->chList(0).count());
    std::printf("radio channels: %d\n", t->chList(1).count());
    std::printf("favourites:");
    for (int n = 0; n < kFavLists; ++n)
        std::printf(" %d", t->fav().favCount(n));
    std::printf("\n");
    std::printf("satellite crc: stored 0x%04X, computed 0x%04X: %s\n", stored, computed, markerOk ? "match" : "MISMATCH");
    return 0;
}

int cmdExport(Args args)
{
    constexpr const char* kUsage = "export FILE [--format json|csv] [--list satellites|transponders|tv|radio|favourites]";
    const char* path = nullptr;
    bool json = true;
    std::string list;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string a = args[i];
        if ((a == "--format" || a == "--list") && i + 1 == args.size())
            return usage(kUsage);
        if (a == "--format") {
            const std::string f = args[++i];
            if (f != "json" && f != "csv")
                return fail("unknown format '" + f + "' (json or csv)");
            json = f == "json";
        } else if (a == "--list") {
            list = args[++i];
            if (!isExportList(list))
                return fail("unknown list '" + list + "' (satellites, transponders, tv, radio or favourites)");
        } else if (!path && a.rfind("--", 0) != 0) {
            path = args[i];
        } else {
            return usage(kUsage);
        }
    }
    if (!path)
        return usage(kUsage);
    if (!json && list.empty())
        return fail("csv export needs --list (one table per file)");
    auto t = openDatabase(path);
    if (!t)
        return 1;
    const std::string text = exportDatabase(*t, json, list);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace quillon::cli
