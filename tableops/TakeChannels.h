// Taking satellites, transponders and channels from another database into the open one.
//
// A taken channel comes with what it needs:
//   - its satellite, paired by its folded name (two receivers hand out satellite ids on
//     their own). A paired satellite keeps the open database's antenna settings; else it is
//     added at the end of the satellite list with the other's name and antenna settings and
//     the lowest free id;
//   - its transponder, paired on that satellite by the same polarisation and a frequency
//     within 2 MHz, the nearest first; else added at the end of the satellite's transponder
//     list with the other's frequency, polarisation, symbol rate and FEC.
// A channel the open database already has (the same satellite, a paired transponder and the
// same service id; with 0xFFFF the same PIDs) is not taken again, nor one taken twice in
// one go. The names alone never make two channels the same: two regional channels may share
// one. Taken channels go to the end of their list in the other's order, locked or not as
// there, and in no favourite list unless asked; then into the lists of the same number, as
// far as those have room.
//
// Every limit is checked before anything changes (satellites, transponders in the table and
// per satellite, each channel list), and so are the names of added satellites, which the
// code page must hold: a plan that does not fit carries the reason and changes nothing.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// What to take, by the other database's rows. Satellites and transponders named here are
// taken even when none of their channels are; a channel brings its satellite and
// transponder along in any case.
struct TakeChoice {
    std::vector<int> satellites; // the other's satellite rows
    std::vector<int> transponders; // the other's transponder records
    std::array<std::vector<int>, 2> channels; // rows of the other's TV and radio lists
    bool favourites = false; // into the favourite lists of the same number
};

// What a take adds for one satellite of the other database.
struct TakeSatelliteLine {
    int fromRow = -1; // the other's satellite row
    int intoRow = -1; // the open database's row it pairs with; -1: added
    std::u16string name; // as the other's lists show it
    std::array<int, 2> channels {}; // TV and radio channels added
    int transponders = 0; // transponders added
};

struct TakePlan {
    // Set when what is chosen cannot be taken: nothing is then changed.
    std::optional<UiText> refusal;
    std::vector<TakeSatelliteLine> satellites; // the satellites that gain anything, in the other's order
    int satellitesAdded = 0;
    int transpondersAdded = 0;
    std::array<int, 2> channelsAdded {}; // TV, radio
    int alreadyThere = 0; // chosen channels the open database has
    int withoutSatellite = 0; // chosen channels whose transponder or satellite the other lacks
    int favouritesLeftOut = 0; // favourite places the open lists had no room for

    bool changes() const { return !refusal && satellitesAdded + transpondersAdded + channelsAdded[0] + channelsAdded[1] > 0; }

    // How to carry it out: the added satellites, transponders and channels, in that order.
    struct NewSatellite {
        int fromRow, satId;
    };
    struct NewTransponder {
        int fromIndex, slot;
        int satellite; // >= 0: the open database's row; < 0: -1 - index into newSatellites
    };
    struct NewChannel {
        int list, fromRecord, record;
        int transponder; // >= 0: the open database's record; < 0: -1 - index into newTransponders
        std::uint16_t favourites; // the lists it joins, one bit each
    };
    std::vector<NewSatellite> newSatellites;
    std::vector<NewTransponder> newTransponders;
    std::vector<NewChannel> newChannels;
    std::array<std::vector<int>, kFavLists> favouriteOrder; // per favourite list: indices into newChannels
};

// How the other database's rows stand against the open one: which satellite and
// transponder each pairs with and which channels the open database already has. Both
// databases must outlive it and stay unchanged while it is used.
class TakeSource {
public:
    TakeSource(const EditorTables& into, const EditorTables& from);
    ~TakeSource();
    TakeSource(const TakeSource&) = delete;
    TakeSource& operator=(const TakeSource&) = delete;

    const EditorTables& from() const;
    // The open database's satellite row for the other's row; -1: none, it would be added.
    int satellitePair(int fromRow) const;
    // The open database's transponder for the other's record; -1: none.
    int transponderPair(int fromIndex) const;
    // Whether the open database has the channel at this row of the other's list.
    bool channelThere(int list, int fromRow) const;
    // The other's satellite row of the channel at this row of its list; -1: none.
    int channelSatellite(int list, int fromRow) const;
    // The other's satellite rows whose name, folded, is name folded; else those whose folded
    // name holds it.
    std::vector<int> satellitesNamed(const std::u16string& name, bool whole) const;

    // What taking choice would add, checked against every limit. Nothing changes.
    TakePlan plan(const TakeChoice& choice) const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// Carries out a plan made by a TakeSource over these same two databases. A plan with a
// refusal changes nothing.
void applyTake(EditorTables& into, const EditorTables& from, const TakePlan& plan);

// The rows of the other's list (0 TV, 1 radio) whose channels are on the given satellites
// (all of them when satellites is empty), in list order.
std::vector<int> takeChannelRows(const TakeSource& source, int list, const std::vector<int>& satellites);

// "'Astra 19.2E': 12 channels, 3 transponders added" (", the satellite added" when it is new).
UiText takeLineText(const TakeSatelliteLine& line);

} // namespace quillon
