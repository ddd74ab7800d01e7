// The channel list's filter: what the user asked for (ChannelFilterChoice) and the order
// positions of the rows it shows, ascending, one int per shown row. Nothing else of a row is
// kept; a shown row's cells are computed from its position as ever (ListRows.h). The list is
// recomputed whenever the filter or the tables change (EditorCore's ShownRows).
#pragma once

#include "EditorTables.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quillon {

struct ChannelFilterChoice {
    enum class Flag { Any, Set, Clear };
    static constexpr int kAny = -1; // satellite, transponder or favourite list: no choice
    static constexpr int kNoFavList = -2; // favourite list: in none

    std::u16string text; // a fragment of the name, as typed
    int satId = kAny; // the satellite's id (as its transponders carry it)
    int tpIndex = kAny; // a transponder slot
    Flag scrambled = Flag::Any;
    Flag locked = Flag::Any;
    int favList = kAny; // 0..15, kNoFavList or kAny

    bool active() const
    {
        return !text.empty() || satId != kAny || tpIndex != kAny || scrambled != Flag::Any || locked != Flag::Any
            || favList != kAny;
    }
    bool operator==(const ChannelFilterChoice&) const = default;
};

class ChannelFilter {
public:
    using CaseFolding = std::function<std::u16string(std::u16string_view)>;

    const ChannelFilterChoice& choice() const { return choice_; }
    bool active() const { return choice_.active(); }
    // A new choice; its text is folded with fold. Call recompute next.
    void setChoice(ChannelFilterChoice choice, const CaseFolding& fold);
    // The rows of order list `list` that pass. Returns whether the shown rows changed.
    // Positions first..last only, when only their cells changed (the list kept its length):
    // a step of a held key on a long list tests a few rows, not every row.
    bool recompute(const EditorTables& t, int list, const CaseFolding& fold, int first = 0, int last = -1);

    // Shown row -> order position, and back (-1: hidden). Without a filter both are the
    // identity.
    int shownCount(int fullCount) const { return active() ? static_cast<int>(shown_.size()) : fullCount; }
    int position(int row) const;
    int shownRow(int position) const;
    std::span<const int> shown() const { return shown_; }

private:
    ChannelFilterChoice choice_;
    std::u16string foldedText_;
    std::vector<int> shown_;
};

// Whether record index of channel table list passes choice; foldedText is choice.text folded,
// favLists the record's favourite lists (favListsOf).
bool channelPasses(const EditorTables& t, int list, int index, const ChannelFilterChoice& choice, std::u16string_view foldedText,
    std::uint16_t favLists, const ChannelFilter::CaseFolding& fold);

} // namespace quillon
