// Clean-ups of a grown list, a command group of the editing session (EditorCore.h):
// releasing the transponders no channel uses, merging near-duplicate transponders
// (TransponderCleanup.h) and removing duplicate channels (Duplicates.h), each one undo step.
#pragma once

#include "SessionPart.h"

#include <span>
#include <vector>

namespace quillon {

struct DuplicateGroup; // Duplicates.h
struct DuplicateRemoval;

class CleanupCommands final : public SessionPart {
public:
    explicit CleanupCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // After a question with the count, releases the transponders no channel uses, of the
    // selected satellite or, with none selected, of every satellite.
    void RemoveUnusedTransponders();
    // After a question with the count, moves the channels of each transponder with a twin
    // listed before it (same polarisation, within 2 MHz) onto that twin and releases it; of
    // the selected satellite or of every satellite.
    void MergeNearDuplicateTransponders();
    // Removes all but the kept channel of each group (Find Duplicates) as one undo step.
    std::vector<DuplicateRemoval> RemoveDuplicates(std::span<const DuplicateGroup> groups);

private:
    // The satellite a clean-up works on: the selected one, -1 for all.
    int cleanupSatellite() const;
    // Every list refilled after a clean-up, the document marked modified.
    void refreshAfterCleanup();
};

} // namespace quillon
