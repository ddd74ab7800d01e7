// Channels listed more than once: the same service twice (after two scans, often on two
// transponder entries a megahertz apart), one name on two services of a satellite, and the
// SD and HD versions of a channel. Groups lie within one list (TV or radio); each proposes
// the channel to keep. Removing the others of chosen groups keeps what the user gave them:
// the kept channel takes their favourite places and their lock. Shared by the editor's Find
// Duplicates, quillon-tool duplicates and the check's fix of exact copies; no GUI.
#pragma once

#include "EditorTables.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quillon {

enum class DuplicateKind {
    SameService, // equal service ids on one transponder, or on twins of one satellite and polarisation within 2 MHz
    SameName, // one folded name on one satellite, not the same service
    SdHd, // on one satellite, a name and the same name followed by " HD"
};
inline constexpr int kDuplicateKindCount = 3;

struct DuplicateKindInfo {
    DuplicateKind kind;
    const char* name; // machine name: "same-service", "same-name", "sd-hd"
    const char16_t* title; // heading for its groups
};
std::span<const DuplicateKindInfo> duplicateKinds();
const DuplicateKindInfo& duplicateKindInfo(DuplicateKind kind);
std::optional<DuplicateKind> duplicateKindByName(std::string_view name);

struct DuplicateGroup {
    DuplicateKind kind;
    int list = 0; // 0 TV, 1 radio
    std::vector<int> rows; // rows of the order list (from 0), ascending
    int keep = 0; // the channel to keep: an index into rows
    int keptRow() const { return rows[static_cast<std::size_t>(keep)]; }
};

// The groups of the chosen kinds (every kind when none is given): kind by kind in the order
// above, TV before radio, then by first row. Only channel rows count (the first row of a
// record in use) whose transponder is in use. The proposed keeper is the channel whose
// entries are in more favourite lists (sd-hd: the HD one, of several HD ones so); on a tie
// the one listed first.
std::vector<DuplicateGroup> findDuplicates(const EditorTables& tables, std::span<const DuplicateKind> kinds = {});

// The channels certainly listed twice: within each same-service group, those whose records
// are equal in every byte but the favourite bits (the name included). One group for each
// set of such copies, with its keeper chosen as above; in the order of the groups given.
// The check reports them as fixable and its fix removes them; the rest of a same-service
// group is left to the user.
std::vector<DuplicateGroup> exactCopies(const EditorTables& tables, std::span<const DuplicateGroup> sameService);

// What removeDuplicates did to one channel.
struct DuplicateRemoval {
    int list = 0;
    int row = -1, record = -1; // the removed channel, its row before the removal
    int keptRow = -1, keptRecord = -1; // the channel that stays, its row before the removal
    unsigned joinedLists = 0; // the favourite lists the kept channel joined in its place
    bool lockTaken = false; // the kept channel was locked for it
};

// Removes every channel of each group but its keeper (rows[keep]); the groups must describe
// the tables as they are. The kept channel takes each favourite list a removed one was in,
// at the removed one's place when it was not in that list yet, and is locked when any of its
// group was. A channel of two groups that the first removed counts, in the second, as the
// channel that took its place. Removed channels leave the order list and their records are
// freed, as Delete frees them. In row order of the removed channels.
std::vector<DuplicateRemoval> removeDuplicates(EditorTables& tables, std::span<const DuplicateGroup> groups);

} // namespace quillon
