// The facts and edits of the working tables that every command, fix, import, export,
// comparison and view shares, each stated once:
//
//   rows      transponderRows (what a satellite's transponder list shows), storedTpEntries
//             (the entries a check and its fixes read), tpCountOutOfRange
//   edits     takeTpSlot, listTransponder, appendTransponder, unlistTransponderAt,
//             releaseTransponder; addSatelliteAt; firstFreeChannelRecord, newChannelRecord,
//             insertOrderEntry
//   favourite favListsOf, favListsOfRecords (which lists hold a channel), setFavBit,
//             removeFavEntry (the entry with its bit)
//   LNB       isUniversalLnb, setUniversalLnb (the pair itself is in Records.h),
//             copyAntennaSettings
//   tuning    tuningText (the lists', the filter bar's, the comparison's and the export's
//             "12604/H/22000", TuningText.h), parseTuningText (the order import reads it
//             back), previewTuningText ("12604 H 22000 3/4", the transponder import's preview)
//   names     satelliteName, channelName, favListName: an erased field (all 0xFF) is empty
//
// Everything here is stateless and GUI-free; no edit sends notices or touches selection,
// which stay the session's.
#pragma once

#include "EditorTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// ----- The transponders of a satellite

// The rows a satellite's transponder list shows: its count, or none when the count is above
// 200 (damaged data, which the check reports and its fix cuts to 200). The list, the filter
// bar, the export, the commands and the import all follow this.
int transponderRows(SatInfoView s);
// The same for satellite row satRow; 0 for a row outside the satellites in use.
int transponderRows(const EditorTables& t, int satRow);
// Whether a satellite's count is above 200: the check's sat-tp-count-out-of-range and its fix.
bool tpCountOutOfRange(SatInfoView s);
// The tpList entries that exist, the first 200 at most: what the check and its fixes read,
// and what a damaged count leaves once the fix has cut it.
int storedTpEntries(SatInfoView s);
// Whether satellite s can list one more transponder (fewer than 200 listed).
bool satelliteHasTpRoom(SatInfoView s);

// Whether transponder slot x lies inside the table and is in use.
bool tpSlotInUse(const EditorTables& t, int x);
// The lowest transponder slot not in use, -1 when the table is full.
int firstFreeTpSlot(const EditorTables& t);
// Makes slot a transponder of the satellite with id satId (released bit cleared, in use);
// its tuning is the caller's to write.
TpInfo takeTpSlot(EditorTables& t, int slot, unsigned satId);
// Puts slot into satellite s's list at position pos (later entries move down) and counts it.
void listTransponder(SatInfo s, int pos, int slot);
// Puts slot at the end of satellite s's list.
void appendTransponder(SatInfo s, int slot);
// Takes entry j out of satellite s's list: later entries move up within the entries that
// exist, the count goes down by one, and the freed entry reads 0 when it exists.
void unlistTransponderAt(SatInfo s, int j);
// Frees slot x and takes it out of the list of the first satellite with the id it carries
// (a slot listed by another satellite stays listed there). The count is lowered only when
// the slot was found, so it never goes below 0.
void releaseTransponder(EditorTables& t, int x);

// ----- Satellites and channel records

// Completes a satellite at row, a record the caller has put in place (a gap it opened, or
// the row after the last): id taken, word22 0, no transponders, in use, one more row.
// Name, antenna settings and the other bytes are the caller's.
void addSatelliteAt(EditorTables& t, int row, unsigned id);

// The lowest record of channel table list that is neither in use nor shown by its order
// list, or -1. A record the order list designates is never reused, whatever it says.
int firstFreeChannelRecord(const EditorTables& t, int list);
// Makes record index of table list a new channel on transponder tpIndex, as Add writes one:
// service id 0xFFFF, video PID (0 for radio), word6 0x2000, the fixed flag bits, in use, no
// favourites, the name cleared; the other bits stay as the free record held them.
ChInfo newChannelRecord(EditorTables& t, int list, int index, int tpIndex, unsigned videoPid);
// Puts record index at position p of order list `list` (later entries move down); the
// count is the caller's.
void insertOrderEntry(ChList order, int count, int p, int index);

// ----- Favourites

// The favourite lists (bit n: list n) that hold record index of channel table list.
std::uint16_t favListsOf(const EditorTables& t, int list, int index);
// The same for every record of channel table list at once, by record.
std::vector<std::uint16_t> favListsOfRecords(const EditorTables& t, int list);
// Sets or clears favourite bit n of the channel a favourite entry names (nothing for an
// entry outside its table).
void setFavBit(EditorTables& t, std::uint16_t entry, int n, bool on);
// Removes entry k of favourite list n and clears the channel's bit n: the later entries
// close the gap. A position outside the list, or a count beyond 150, removes nothing.
void removeFavEntry(EditorTables& t, int n, int k);

// ----- The LNB and antenna settings

// kUniversalLnbLow and kUniversalLnbHigh (Records.h), read and written as a pair.
bool isUniversalLnb(SatInfoView s);
void setUniversalLnb(SatInfo s);
// Copies a satellite's antenna settings (LNB frequencies, power, 22 kHz, 12 V, tone burst,
// DiSEqC): what a satellite taken from another database brings along, and what a receiver
// reset to factory settings loses.
void copyAntennaSettings(SatInfo into, SatInfoView from);

// ----- Tuning texts

// The lists', the filter bar's and the export's tuning text of a transponder slot,
// "12604/H/22000" (tuningText of TuningText.h); empty for a slot outside the table.
std::u16string tuningText(const EditorTables& t, int tpIndex);
// What parseTuningText reads back from that text: the frequency and the polarisation
// ('H' or 'V'); the symbol rate is not read.
struct ParsedTuning {
    int frequency = 0;
    char16_t polarization = u'V';
};
// Reads "frequency/H or V/..." ; nothing when the text is not of that form.
std::optional<ParsedTuning> parseTuningText(std::string_view text);
// The transponder import preview's tuning: "12604 H 22000 3/4" ("-" for no FEC).
std::u16string previewTuningText(int frequency, bool horizontal, int symbolRate, int fec);

// ----- Names

// The name of a satellite row, a channel record or a favourite list, as everything shows
// it: an erased field (all 0xFF) is empty; the bytes stay.
std::u16string satelliteName(const EditorTables& t, int row);
std::u16string channelName(const EditorTables& t, int list, int index);
std::u16string favListName(const EditorTables& t, int n);

} // namespace quillon
