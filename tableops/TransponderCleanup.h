// Cleaning up the transponder table after years of scans: releasing the transponders no
// channel uses, merging two entries of one transponder (the same polarisation, within
// 2 MHz) into the one listed first, and putting channels on another transponder. Shared by
// the editor and quillon-tool; no GUI.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <span>
#include <vector>

namespace quillon {

// Transponders in use that a satellite lists (satRow, or any satellite for -1) and that no
// channel record in use names, listed or not; ascending.
std::vector<int> unusedTransponders(const EditorTables& tables, int satRow = -1);

// Releases unusedTransponders(tables, satRow): each leaves every satellite's list that
// names it and its slot is freed as the editor frees one. Returns the released indices.
std::vector<int> releaseUnusedTransponders(EditorTables& tables, int satRow = -1);

// A transponder of a satellite's list with a twin listed before it: the same polarisation,
// frequencies within 2 MHz (of the twin that is itself kept).
struct TransponderTwin {
    int satRow;
    int kept; // the transponder listed first
    int merged; // the twin that goes
};
std::vector<TransponderTwin> nearDuplicateTransponders(const EditorTables& tables, int satRow = -1);

// Moves the channels of every merged twin onto the kept transponder and releases the twin.
// The channels keep everything but their transponder. Returns the merged pairs.
std::vector<TransponderTwin> mergeNearDuplicateTransponders(EditorTables& tables, int satRow = -1);

// Puts the records of channel table list (0 TV, 1 radio) on transponder slot tpIndex: they
// keep every other field, their place in the lists and their favourites. Records outside
// the table or on that transponder already stay as they are. Returns how many changed.
int moveChannelsToTransponder(EditorTables& tables, int list, std::span<const int> records, int tpIndex);

// When an import's rows did not fit (noRoom of them) because every slot of the table is in
// use: "the transponder table is full: 4,000 of 4,000", with the count of transponders no
// channel uses and how to release them when there are any. Empty otherwise.
UiText transponderTableFullText(const EditorTables& tables, int noRoom);

} // namespace quillon
