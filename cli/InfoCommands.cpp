// info and export: what a database file holds, decoded as the editor shows it after a load
// (satellites compacted, counts and favourite entries clamped). Export lists channels in
// receiver order and transponders in their satellites' order.
#include "Commands.h"

#include "Export.h"
#include "TransponderImport.h"

#include <cstdio>
#include <string>

namespace quillon::cli {

// Prints what a database file holds to standard output, either as a short summary or as a full
// export. Both paths load the file through openDatabase and give up with exit code 1 when it
// yields nothing. Results go to stdout and notes to stderr, so redirected output holds only the
// data.
int cmdInfo(const std::string& file)
{
    auto t = openDatabase(file);
    if (!t)
        return 1;
    // The marker is two bytes 0xA5 followed by the CRC, high byte first: 0x12 then 0x34 reads as
    // 0x1234. Both the marker bytes and the CRC must fit for a match, so equal CRC values can
    // still print MISMATCH.
    const std::uint8_t* marker = t->image.data() + kSatMarkerOffset;
    const std::uint16_t stored = static_cast<std::uint16_t>((marker[2] << 8) | marker[3]);
    const std::uint16_t computed = satCrc(t->image.data() + kSatTableOffset, kSatTableSize);
    const bool markerOk = marker[0] == 0xA5 && marker[1] == 0xA5 && stored == computed;
    int tpInUse = 0;
    for (int i = 0; i < kTpCapacity; ++i)
        tpInUse += t->tp(i).tpState() == TpInfo::kStateInUse;

    std::printf("file: %s\n", file.c_str());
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

int cmdExport(const ExportOptions& options)
{
    // Options that cannot go together are refused before the file is opened.
    if (options.format == "csv" && options.list.empty())
        return fail("csv export needs --list (one table per file)");
    if (options.format == "satellites-xml" && !options.list.empty())
        return fail("satellites-xml holds the satellites and their transponders; it takes no --list");
    auto t = openDatabase(options.file);
    if (!t)
        return 1;
#ifdef QUILLON_TRANSPONDER_IMPORT
    if (options.format == "satellites-xml") {
        int autoFec = 0;
        const std::string xml = exportSatellitesXml(*t, &autoFec);
        // Written by length, not through a format, so a percent sign in the XML stays as it is.
        std::fwrite(xml.data(), 1, xml.size(), stdout);
        if (autoFec > 0)
            std::fprintf(stderr,
                "quillon-tool: note: %d transponders with FEC 6/7 (or no FEC), which satellites.xml has no code for, "
                "written as auto\n",
                autoFec);
        return 0;
    }
#else
    if (options.format == "satellites-xml")
        return fail("this build has no satellites.xml export");
#endif
    const std::string text = exportDatabase(*t, options.format == "json", options.list);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace quillon::cli
