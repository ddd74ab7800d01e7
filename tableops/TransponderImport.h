// Transponder lists from the public sources, merged into one satellite of a database.
//
// Two forms are read (TransponderSource.cpp):
//   - satellites.xml: <satellites> of <sat name flags position> of <transponder frequency
//     (kHz) symbol_rate (S/s) polarization fec_inner system modulation>, read with pugixml;
//   - the .ini list of one satellite: [SATTYPE] 1=position (tenths, above 1800 west) and
//     2=name, [DVB] 0=count and n=MHz,H/V/L/R,kS/s,FEC,DVB-S|DVB-S2,modulation.
// Frequencies become MHz and symbol rates kS/s (rounded); circular right counts as V and
// left as H; FEC is mapped to the receiver's codes. The receiver is DVB-S only: a DVB-S2
// row, one whose FEC or modulation DVB-S lacks, or one beyond the receiver's ranges cannot
// be received and is skipped; so is a row with an FEC no standard has, or one without a
// readable frequency, symbol rate or polarisation. Reading never refuses a row: only the
// satellite chosen from the list is judged (its rows counted by the merge, and refused
// when none is usable), so a fault in another satellite's rows, or another satellite's
// impossible position, does not stop the import. Only a file that is no list at all, or not
// well-formed, is refused with its line.
//
// The merge (planTransponderImport, then applyTransponderImport) works on one satellite:
//   - the source's receivable rows in file order, a row of the same polarisation within
//     2 MHz of an earlier one collapsing into it (TransponderMatch.h);
//   - each row matches the satellite's nearest unmatched transponder of its polarisation
//     within 2 MHz, which takes the row's frequency, symbol rate and FEC;
//   - an unmatched row is added at the end of the satellite's list while it holds fewer
//     than 200 and the table has a free slot; the rest is counted as not fitting;
//   - with removeMissing, the satellite's transponders that no row of the source is near
//     (DVB-S2 rows and duplicates included: the source has them) are released, except those
//     a channel uses, which stay. A source with no receivable row removes nothing: it is
//     more likely the wrong list than a satellite gone dark.
// Nothing else changes: no other satellite, no channel record, no order or favourite list.
// quillon-tool import-transponders and the editor's Import Transponders share this code.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The receiver's FEC codes (TpInfo fec).
inline constexpr int kFecCode12 = 0, kFecCode23 = 1, kFecCode34 = 2, kFecCode56 = 3, kFecCode67 = 4, kFecCode78 = 5,
                     kFecCodeAuto = 6;

struct SourceTransponder {
    int frequency = 0; // MHz
    int symbolRate = 0; // kS/s
    bool horizontal = false; // circular left counts as horizontal, right as vertical
    bool circular = false;
    int fec = kFecCodeAuto; // the receiver's code, or -1: a FEC DVB-S does not have
    bool dvbS2 = false; // DVB-S2, or a modulation DVB-S does not have
    int line = 0; // where the row stands in the file (1-based)
    bool outOfRange = false; // a frequency or symbol rate beyond the receiver's (1-65000 MHz, 1-45000 kS/s)
    bool unknownFec = false; // an FEC value no standard has (fec is then -1)
    bool unreadable = false; // no readable frequency, symbol rate or polarisation

    // Why the merge skips the row; None for a row the receiver can use.
    enum class Skip { None, DvbS2OrRange, UnknownFec, Unreadable };
    Skip skip() const
    {
        if (unreadable)
            return Skip::Unreadable;
        if (unknownFec)
            return Skip::UnknownFec;
        return dvbS2 || fec < 0 || outOfRange ? Skip::DvbS2OrRange : Skip::None;
    }
    bool receivable() const { return skip() == Skip::None; }
};

struct SourceSatellite {
    std::string name; // UTF-8
    int position = 0; // tenths of a degree, east positive
    std::vector<SourceTransponder> transponders;
    int line = 0; // where the satellite starts in the file (1-based)
    // False for a position no satellite can have (beyond 180 degrees, or no number): such a
    // satellite is never found by position, only by its name.
    bool positionKnown = true;
};

struct TransponderSource {
    enum class Form { SatellitesXml, Ini } form = Form::SatellitesXml;
    std::vector<SourceSatellite> satellites; // an .ini file holds one
    std::vector<std::string> warnings; // read anyway, but worth telling (an .ini count that disagrees)
};

struct SourceRead {
    std::optional<TransponderSource> source;
    std::string error; // when source is empty: why, to follow the file's name and a colon
};

// A source from a file's bytes, or from a file (regular files only, up to 64 MB). An .ini
// line may hold 4,096 bytes; lines end in LF, CR LF or CR alone.
SourceRead parseTransponderSource(std::span<const std::uint8_t> bytes);
SourceRead readTransponderSource(const std::string& path);

// Why the chosen satellite cannot be imported, "line N: ..." (no row the receiver can use);
// empty when it has a usable row.
UiText unusableSourceSatellite(const SourceSatellite& satellite);

// "19.2E", "5.0W" (0 is "0.0E"); and back, also in lower case, "19E" and with blanks
// around. Nothing for any other text or beyond 180 degrees.
std::string positionText(int tenths);
std::optional<int> parsePosition(std::string_view text);
// The position a satellite's name ends in ("Astra 19.2E", "Thor (0.8W)"), if any.
std::optional<int> positionInName(std::string_view name);

// Which satellite of a source the user means: by position, or by name (the whole name,
// case-insensitively, else the one name that holds the text). Without either, the only one.
// Nothing, with the reason in error, when none or several fit.
std::optional<int> pickSourceSatellite(
    const TransponderSource& source, std::optional<int> position, const std::string& name, std::string* error);

// One line of the preview and the report.
struct TpImportEntry {
    enum class Action {
        Add, // a row the satellite lacks, added
        Update, // a row matched with the satellite's transponder, whose tuning changes
        Unchanged, // matched, nothing to change
        Remove, // the satellite's transponder the source lacks, removed
        Keep, // the same, but channels use it: it stays
        SkipDvbS2, // a row the receiver cannot receive: DVB-S2, or beyond its ranges
        SkipUnknownFec, // a row with an FEC value no standard has
        SkipUnreadable, // a row without a readable frequency, symbol rate or polarisation
        Duplicate, // a row within 2 MHz of an earlier one of its polarisation
        NoRoom, // a row that did not fit (200 per satellite, 4000 in the table)
    } action
        = Action::Add;
    int tpIndex = -1; // the database's transponder (Update, Unchanged, Remove, Keep)
    SourceTransponder row; // the source's row (all but Remove and Keep)
    // The transponder's tuning before (Update, Unchanged, Remove, Keep).
    int oldFrequency = 0, oldSymbolRate = 0, oldFec = 0;
    bool oldHorizontal = false;
    int channels = 0; // Keep: how many channels use it
};

struct TpImportCounts {
    int added = 0, updated = 0, unchanged = 0, skippedDvbS2 = 0, removed = 0, kept = 0, noRoom = 0;
    int duplicates = 0, circular = 0;
    int unknownFec = 0, unreadable = 0; // skipped rows besides skippedDvbS2 (DVB-S2 or out of range)
    bool operator==(const TpImportCounts&) const = default;
};

struct TpImportPlan {
    int satRow = -1;
    bool removeMissing = false;
    std::vector<TpImportEntry> entries; // removals first, then the source's rows in file order
    TpImportCounts counts;
    bool changes() const { return counts.added + counts.updated + counts.removed > 0; }
};

TpImportPlan planTransponderImport(const EditorTables& tables, int satRow, const SourceSatellite& source, bool removeMissing);
// Carries out a plan made on these same tables.
void applyTransponderImport(EditorTables& tables, const TpImportPlan& plan);

// "added 2, updated 1, unchanged 17, skipped as DVB-S2 or out of range 4, skipped for
// unknown FEC 0, removed 0, kept because channels use them 0, did not fit 0", then the
// unreadable rows, the duplicates and circular rows when there are any.
UiText tpImportSummaryText(const TpImportCounts& counts);
// The same in English, for quillon-tool.
std::string tpImportSummary(const TpImportCounts& counts);

// The database's satellites and transponders as satellites.xml (SatellitesXml.cpp): each
// satellite's position from its name, else 0; FEC 6/7 and codes without text, which the
// form has no code for, as auto (counted in autoFec).
std::string exportSatellitesXml(const EditorTables& tables, int* autoFec = nullptr);

} // namespace quillon
