// Clean-ups of a grown list as editor commands, each one undo step: releasing the
// transponders no channel uses and merging near-duplicate transponders (TransponderCleanup.h),
// and removing duplicate channels (Duplicates.h).
#include "CleanupCommands.h"

#include "Duplicates.h"
#include "EditorCore.h"
#include "Messages.h"
#include "TransponderCleanup.h"

namespace quillon {
namespace {

constexpr std::u16string_view kNoUnused = QUILLON_TR("Messages", "No transponder is unused: every one carries a channel.");
constexpr std::u16string_view kNoTwins
    = QUILLON_TR("Messages", "No transponder has a twin of the same polarisation within 2 MHz listed before it.");

// Singular and plural are two whole sentences rather than one with a pasted ending, so each can be
// translated by itself. Both take the count through %1, the singular one too.
UiText releaseQuestion(int count)
{
    return UiText(count == 1 ? QUILLON_TR("Messages", "Release the %1 transponder that no channel uses?")
                             : QUILLON_TR("Messages", "Release the %1 transponders that no channel uses?"),
        { UiText::number(count) });
}

UiText mergeQuestion(int count)
{
    return UiText(count == 1 ? QUILLON_TR("Messages",
                      "Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into "
                      "the twin listed first? Its channels move there.")
                             : QUILLON_TR("Messages",
                                 "Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into "
                                 "the twin listed first? Their channels move there."),
        { UiText::number(count) });
}

} // namespace

// The first selected satellite row, or -1 when none is selected or the row lies past the table.
// The commands hand -1 on unchanged to the clean-up functions.
int CleanupCommands::cleanupSatellite() const
{
    const int s = selection(ListId::Satellites).first();
    return s >= 0 && s < tables_->satRowCount() ? s : -1;
}

// Counts first, so that the question can name the number and nothing is asked when it is 0. The
// satellite is read once, before the dialog, and the count and the release both use it, so they
// cover the same scope. A refusal leaves the tables untouched.
void CleanupCommands::RemoveUnusedTransponders()
{
    const int sat = cleanupSatellite();
    const std::size_t n = unusedTransponders(*tables_, sat).size();
    if (n == 0) {
        message(kNoUnused, kAppTitle, MessageIcon::Information);
        return;
    }
    if (!ui_.askYesNo(releaseQuestion(static_cast<int>(n)), kAppTitle))
        return;
    releaseUnusedTransponders(*tables_, sat);
    refreshAfterCleanup();
}

// Takes the same path as RemoveUnusedTransponders: count, ask, change, refresh, with one satellite
// value for both the count and the merge.
void CleanupCommands::MergeNearDuplicateTransponders()
{
    const int sat = cleanupSatellite();
    const std::size_t n = nearDuplicateTransponders(*tables_, sat).size();
    if (n == 0) {
        message(kNoTwins, kAppTitle, MessageIcon::Information);
        return;
    }
    if (!ui_.askYesNo(mergeQuestion(static_cast<int>(n)), kAppTitle))
        return;
    mergeNearDuplicateTransponders(*tables_, sat);
    refreshAfterCleanup();
}

// Asks nothing itself, unlike the two commands above. The step is opened before the removal and
// lasts until the return, so the refresh falls inside it too. An empty result means nothing was
// removed, and the lists are then not refilled.
std::vector<DuplicateRemoval> CleanupCommands::RemoveDuplicates(std::span<const DuplicateGroup> groups)
{
    EditStep step(*this, std::u16string(msg::kStepRemoveDuplicates));
    std::vector<DuplicateRemoval> removed = removeDuplicates(*tables_, groups);
    if (!removed.empty())
        refreshAfterCleanup();
    return removed;
}

// Call this after the tables have changed, because the lists are refilled from them.
void CleanupCommands::refreshAfterCleanup()
{
    // Rows of every list may have gone, and favourite lists may have changed their counts.
    session_.undo().refillAll();
    markModified();
}

} // namespace quillon
