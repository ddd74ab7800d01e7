// The database check and its fixes, on small images with one planted fault each, on the
// samples, and on the damaged samples.
#include "DatabaseCheck.h"
#include "CoreFixture.h"
#include "DatabaseFix.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace quillon::test {
namespace {

// smallDb with service ids that tell its channels apart, so it holds no duplicates.
ImageBuilder cleanDb()
{
    ImageBuilder b = smallDb();
    for (int c = 0; c < 5; ++c)
        b.chAt(0, c).setServiceId(100u + static_cast<unsigned>(c));
    for (int c = 0; c < 2; ++c)
        b.chAt(1, c).setServiceId(200u + static_cast<unsigned>(c));
    return b;
}

// The marker as a save writes it, so the image reads as the editor's own.
std::vector<std::uint8_t> withMarker(std::vector<std::uint8_t> img)
{
    const std::uint16_t crc = satCrc(img.data() + kSatTableOffset, kSatTableSize);
    img[kSatMarkerOffset] = 0xA5;
    img[kSatMarkerOffset + 1] = 0xA5;
    img[kSatMarkerOffset + 2] = static_cast<std::uint8_t>(crc >> 8);
    img[kSatMarkerOffset + 3] = static_cast<std::uint8_t>(crc & 0xFF);
    return img;
}

std::unique_ptr<EditorTables> load(const std::vector<std::uint8_t>& img)
{
    auto t = std::make_unique<EditorTables>();
    t->image = img;
    t->loadTables();
    return t;
}

std::vector<CheckFinding> ofKind(const std::vector<CheckFinding>& all, CheckKind kind)
{
    std::vector<CheckFinding> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [kind](const CheckFinding& f) { return f.kind == kind; });
    return out;
}

std::vector<std::string> fixableNames(const std::vector<CheckFinding>& all)
{
    std::vector<std::string> out;
    for (const CheckFinding& f : all)
        if (isFixable(f.kind))
            out.push_back(std::string(checkKindInfo(f.kind).name) + ": " + f.text);
    return out;
}

// Loads what a save of the tables writes, as the next open would.
std::unique_ptr<EditorTables> saveAndReload(const EditorTables& t)
{
    std::vector<std::uint8_t> img(kImageSize);
    t.rebuildImage(img.data());
    return load(img);
}

void appendOrder(ImageBuilder& b, int list, int entry)
{
    ChList l = b.listAt(list);
    l.setEntry(l.count(), static_cast<unsigned>(entry));
    l.setCount(l.count() + 1);
}
void appendTpList(ImageBuilder& b, int satRow, int entry)
{
    SatInfo s = b.satAt(satRow);
    s.setTpList(s.tpCount(), static_cast<unsigned>(entry));
    s.setTpCount(s.tpCount() + 1u);
}
FavInfo favAt(ImageBuilder& b)
{
    return FavInfo(const_cast<std::uint8_t*>(b.image().data()) + kFavInfoOffset);
}

struct DamageCase {
    const char* name;
    CheckKind kind;
    CheckArea area;
    int list, row; // where the finding lies
    std::function<void(ImageBuilder&)> damageImage;
    std::function<void(EditorTables&)> damageTables = nullptr;
    bool keepMarker = true;
};

const DamageCase kDamage[] = {
    { "DuplicateChannel", CheckKind::DuplicateChannel, CheckArea::Channels, 0, 5,
        [](ImageBuilder& b) {
            std::memcpy(b.chAt(0, 7).bytes(), b.chAt(0, 1).bytes(), kChRecordSize);
            b.chAt(0, 7).setFavBits(0);
            appendOrder(b, 0, 7);
        } },
    { "SameService", CheckKind::SameService, CheckArea::Channels, 0, 5,
        [](ImageBuilder& b) {
            b.channel(0, 7, 0, "TV1 again");
            b.chAt(0, 7).setServiceId(101);
        } },
    { "OrderEntryOutOfTable", CheckKind::OrderEntryOutOfTable, CheckArea::Channels, 0, 5,
        [](ImageBuilder& b) { appendOrder(b, 0, 5600); } },
    { "OrderEntryFree", CheckKind::OrderEntryFree, CheckArea::Channels, 1, 2, [](ImageBuilder& b) { appendOrder(b, 1, 9); } },
    { "OrderEntryRepeated", CheckKind::OrderEntryRepeated, CheckArea::Channels, 0, 5,
        [](ImageBuilder& b) { appendOrder(b, 0, 2); } },
    { "ChannelTpOutOfTable", CheckKind::ChannelTpOutOfTable, CheckArea::Channels, 0, 4,
        [](ImageBuilder& b) { b.chAt(0, 4).setTpIndex(4000); } },
    { "ChannelTpFree", CheckKind::ChannelTpFree, CheckArea::Channels, 0, 5,
        [](ImageBuilder& b) {
            b.channel(0, 5, 10, "Lost");
            b.chAt(0, 5).setServiceId(105);
        } },
    { "ChannelTpNoSatellite", CheckKind::ChannelTpNoSatellite, CheckArea::Channels, 0, 4,
        [](ImageBuilder& b) { b.tpAt(1).setSatId(9); } },
    { "UnlistedTransponder", CheckKind::UnlistedTransponder, CheckArea::Transponders, -1, -1,
        [](ImageBuilder& b) {
            b.tp(20, 0, 11900);
            b.satAt(0).setTpCount(2); // the transponder stays in use, no longer listed
        } },
    { "UnlistedChannel", CheckKind::UnlistedChannel, CheckArea::Channels, 0, -1,
        [](ImageBuilder& b) {
            b.channel(0, 7, 0, "Hidden");
            b.chAt(0, 7).setServiceId(107);
            b.listAt(0).setCount(5); // past the count now
        } },
    { "UnlistedTransponderNoHome", CheckKind::UnlistedTransponderNoHome, CheckArea::Transponders, -1, -1,
        [](ImageBuilder& b) {
            b.tp(20, 0, 11900);
            b.satAt(0).setTpCount(2);
            b.tpAt(20).setSatId(200);
            b.channel(0, 7, 20, "Orphan");
            b.chAt(0, 7).setServiceId(107);
        } },
    { "SatTpCountOutOfRange", CheckKind::SatTpCountOutOfRange, CheckArea::Satellites, -1, 1,
        [](ImageBuilder& b) { b.satAt(1).setTpCount(201); } },
    { "SatTpOutOfTable", CheckKind::SatTpOutOfTable, CheckArea::Transponders, 0, 2,
        [](ImageBuilder& b) { appendTpList(b, 0, 4000); } },
    { "SatTpFree", CheckKind::SatTpFree, CheckArea::Transponders, 0, 2, [](ImageBuilder& b) { appendTpList(b, 0, 10); } },
    { "SatTpRepeated", CheckKind::SatTpRepeated, CheckArea::Transponders, 1, 2, [](ImageBuilder& b) { appendTpList(b, 1, 2); } },
    { "SatTpListedByTwo", CheckKind::SatTpRepeated, CheckArea::Transponders, 0, 2,
        [](ImageBuilder& b) { appendTpList(b, 0, 3); } },
    { "UnusedTransponder", CheckKind::UnusedTransponder, CheckArea::Transponders, 0, 2,
        [](ImageBuilder& b) { b.tp(4, 0, 11700); } },
    { "DuplicateSatId", CheckKind::DuplicateSatId, CheckArea::Satellites, -1, 1,
        [](ImageBuilder& b) { b.satAt(1).setSatId(0); } },
    { "SatIdOutOfRange", CheckKind::SatIdOutOfRange, CheckArea::Satellites, -1, 1,
        [](ImageBuilder& b) { b.satAt(1).setSatId(200); } },
    { "SatIdFlags", CheckKind::SatIdFlags, CheckArea::Satellites, -1, -1, [](ImageBuilder&) {},
        [](EditorTables& t) { t.markSatId(5); } },
    { "SatCrcMismatch", CheckKind::SatCrcMismatch, CheckArea::Image, -1, -1,
        [](ImageBuilder& b) { b.satAt(1).setLnbLowFreq(9751); }, nullptr, false },
    { "FavEntryUnlisted", CheckKind::FavEntryUnlisted, CheckArea::Favourites, 2, 0, [](ImageBuilder& b) { b.fav(2, 0, 9); } },
    { "FavEntryRepeated", CheckKind::FavEntryRepeated, CheckArea::Favourites, 0, 3, [](ImageBuilder& b) { b.fav(0, 0, 1); } },
    { "FavBits", CheckKind::FavBits, CheckArea::Channels, 0, 2, [](ImageBuilder& b) { b.chAt(0, 2).setFavBits(0x10); } },
    { "ClampedOrderCount", CheckKind::ClampedCount, CheckArea::Channels, 0, -1,
        [](ImageBuilder& b) { b.listAt(0).setCount(5601); } },
    { "ClampedFavCount", CheckKind::ClampedCount, CheckArea::Favourites, 5, -1,
        [](ImageBuilder& b) { favAt(b).setFavCount(5, -1); } },
    { "ClampedFavEntry", CheckKind::ClampedFavEntry, CheckArea::Favourites, 0, 2,
        [](ImageBuilder& b) { favAt(b).setFavEntry(0, 2, kFavRadioBit | 1200); } },
};

class DamagedImage : public ::testing::TestWithParam<DamageCase> { };

TEST_P(DamagedImage, FoundOnceAndFixed)
{
    const DamageCase& c = GetParam();
    ImageBuilder damaged = cleanDb();
    const std::vector<std::uint8_t> undamaged = withMarker(damaged.image());
    c.damageImage(damaged);
    std::vector<std::uint8_t> img = withMarker(damaged.image());
    if (!c.keepMarker) // the stored marker stays that of the undamaged table
        std::copy_n(undamaged.begin() + kSatMarkerOffset, 4, img.begin() + kSatMarkerOffset);
    auto t = load(img);
    if (c.damageTables)
        c.damageTables(*t);

    const std::vector<CheckFinding> found = ofKind(checkDatabase(*t), c.kind);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].area, c.area);
    EXPECT_EQ(found[0].list, c.list);
    EXPECT_EQ(found[0].row, c.row);
    EXPECT_FALSE(found[0].text.empty());
    EXPECT_EQ(found[0].text.find('\n'), std::string::npos);

    const std::vector<std::uint8_t> before = snapshot(*t);
    const CheckKind only[] = { c.kind };
    const std::vector<std::string> changes = fixDatabase(*t, only);
    if (isFixable(c.kind)) {
        EXPECT_FALSE(changes.empty());
        EXPECT_TRUE(ofKind(checkDatabase(*t), c.kind).empty());
    } else {
        // Faults that need the user, and information, are never changed.
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(snapshot(*t), before);
    }

    // Fixing everything leaves nothing to fix, also after a save and a reload, and a
    // second fix changes nothing.
    fixDatabase(*t);
    EXPECT_EQ(fixableNames(checkDatabase(*t)), std::vector<std::string> {});
    EXPECT_EQ(fixDatabase(*t), std::vector<std::string> {});
    EXPECT_EQ(fixableNames(checkDatabase(*saveAndReload(*t))), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Check, DamagedImage, ::testing::ValuesIn(kDamage),
    [](const ::testing::TestParamInfo<DamageCase>& i) { return i.param.name; });

TEST(DatabaseCheck, CleanDatabasesHaveNoFaults)
{
    // The small fixture: not even information.
    EXPECT_TRUE(checkDatabase(*load(withMarker(cleanDb().image()))).empty());
    // A new document: the erased image stores no CRC to compare.
    auto erased = load(std::vector<std::uint8_t>(kImageSize, 0xFF));
    EXPECT_TRUE(checkDatabase(*erased).empty());
    EXPECT_EQ(fixDatabase(*erased), std::vector<std::string> {});
    for (sample::Kind kind : { sample::Kind::Full, sample::Kind::Demo }) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<std::uint8_t> img = sample::image(kind);
        EXPECT_EQ(fixableNames(checkDatabase(*load(img))), std::vector<std::string> {});
        EXPECT_EQ(fixableNames(checkDatabase(*load(sample::rebuilt(img)))), std::vector<std::string> {});
    }
}

// What a user knows a channel by: its satellite id and its tuning, -1s when its transponder
// lies outside the table.
using Tuning = std::array<int, 4>;
Tuning tuningOf(const EditorTables& t, int list, int record)
{
    const int x = t.channel(list, record).tpIndex();
    if (x >= kTpCapacity)
        return { -1, -1, -1, -1 };
    const TpInfoView tp = t.tp(x);
    return { static_cast<int>(tp.satId()), tp.frequency(), static_cast<int>(tp.polarization()), tp.symbolRate() };
}

int onBadTransponders(const std::vector<CheckFinding>& all)
{
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const CheckFinding& f) {
        return f.kind == CheckKind::ChannelTpOutOfTable || f.kind == CheckKind::ChannelTpFree
            || f.kind == CheckKind::ChannelTpNoSatellite;
    }));
}

TEST(DatabaseCheck, FixKeepsEveryChannelOfTheDamagedSamples)
{
    for (const sample::NamedKind& k : sample::kKinds) {
        SCOPED_TRACE(k.name);
        auto t = load(sample::image(k.kind));
        const std::vector<CheckFinding> before = checkDatabase(*t);
        // Every channel record in use, listed or hidden by a damaged count, but for the
        // duplicates the fix removes, with its tuning.
        std::map<std::pair<int, int>, Tuning> channels;
        for (int list = 0; list < 2; ++list)
            for (int e = 0; e < EditorTables::channelCapacity(list); ++e)
                if (t->channel(list, e).inUse())
                    channels.emplace(std::pair(list, e), tuningOf(*t, list, e));
        for (const CheckFinding& f : ofKind(before, CheckKind::DuplicateChannel))
            channels.erase({ f.list, f.record });

        fixDatabase(*t);
        const std::vector<CheckFinding> after = checkDatabase(*t);
        EXPECT_EQ(fixableNames(after), std::vector<std::string> {});
        EXPECT_LE(onBadTransponders(after), onBadTransponders(before));
        EXPECT_EQ(fixDatabase(*t), std::vector<std::string> {});
        auto reloaded = saveAndReload(*t);
        EXPECT_EQ(fixableNames(checkDatabase(*reloaded)), std::vector<std::string> {});
        int retuned = 0;
        for (int list = 0; list < 2; ++list)
            for (int p = 0; p < reloaded->orderCount(list); ++p) {
                const auto it = channels.find({ list, reloaded->chList(list).entry(p) });
                if (it == channels.end())
                    continue;
                retuned += tuningOf(*reloaded, list, it->first.second) != it->second;
                channels.erase(it);
            }
        EXPECT_EQ(retuned, 0);
        EXPECT_TRUE(channels.empty()) << channels.size() << " channels lost";
    }
}

// On the wrecked sample the fix adds a satellite for each lost id that a channel's
// transponder carries, and leaves the transponders of ids above 127 to the user.
TEST(DatabaseCheck, LostSatelliteIdsGetASatelliteAndHighIdsStayForTheUser)
{
    auto t = load(sample::image(sample::Kind::Wrecked));
    ASSERT_EQ(t->satRowCount(), 108);
    const std::vector<CheckFinding> before = checkDatabase(*t);
    EXPECT_GT(ofKind(before, CheckKind::UnlistedTransponder).size(), 500u);
    EXPECT_EQ(ofKind(before, CheckKind::UnlistedTransponderNoHome).size(), 10u);
    EXPECT_FALSE(isFixable(CheckKind::UnlistedTransponderNoHome));
    fixDatabase(*t);
    EXPECT_EQ(t->satRowCount(), 128);
    EXPECT_EQ(toUtf8(displayName(t->sat(108).satName(), SatInfoView::kSatNameSize)),
        "Recovered " + std::to_string(t->sat(108).satId()));
    EXPECT_EQ(ofKind(checkDatabase(*t), CheckKind::UnlistedTransponderNoHome).size(), 10u);
    EXPECT_EQ(ofKind(checkDatabase(*t), CheckKind::SatIdFlags).size(), 0u);
}

// A flipped bit in a list's count: beyond the table the load reads the list as empty, below
// it hides the last channels. Either way the fix brings back every channel in its order,
// with its favourites.
TEST(DatabaseCheck, DamagedCountIsRecoveredInItsOrder)
{
    struct Case {
        const char* name;
        int list;
        std::int32_t count;
    } const cases[] = {
        { "TV beyond", 0, kTvCapacity ^ 4 },
        { "TV below", 0, kTvCapacity ^ 32 },
        { "TV sign", 0, static_cast<std::int32_t>(kTvCapacity | 0x80000000u) },
        { "radio beyond", 1, kRadioCapacity ^ 1 },
        { "radio below", 1, kRadioCapacity ^ 1024 },
    };
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    // The intact database as a save writes it: the snapshot holds the image too.
    auto intact = saveAndReload(*load(full));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> img = full;
        ChList(img.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(c.list)).setCount(c.count);
        auto t = load(img);
        const int hidden = EditorTables::channelCapacity(c.list) - t->orderCount(c.list);
        EXPECT_EQ(unlistedChannelCount(*t, c.list), hidden);
        EXPECT_EQ(unlistedChannelCount(*t, 1 - c.list), 0);
        EXPECT_EQ(static_cast<int>(ofKind(checkDatabase(*t), CheckKind::UnlistedChannel).size()), hidden);
        EXPECT_GE(static_cast<int>(fixDatabase(*t).size()), hidden);
        auto reloaded = saveAndReload(*t);
        EXPECT_EQ(snapshot(*reloaded), snapshot(*intact));
        EXPECT_TRUE(checkDatabase(*reloaded).empty());
    }
}

// A fix frees the slot of a removed favourite entry as the editor's removal does, and
// keeps the favourite bit of a channel that stays in the list.
TEST(DatabaseCheck, RemovedFavouriteEntryFreesItsSlotAsTheEditorDoes)
{
    ImageBuilder b = cleanDb(); // list 1: TV 1, TV 3, radio 1
    b.fav(0, 0, 1).fav(0, 0, 2).fav(0, 0, 1);
    auto t = load(withMarker(b.image()));
    ASSERT_EQ(t->favCount(0), 6);
    fixDatabase(*t);
    EXPECT_EQ(t->favCount(0), 4);
    EXPECT_EQ(t->fav().favEntry(0, 3), makeFavEntry(false, 2));
    EXPECT_EQ(t->fav().favEntry(0, 4), 0xFFFF);
    EXPECT_EQ(t->fav().favEntry(0, 5), 0xFFFF);
    EXPECT_EQ(t->channel(0, 1).favBits(), 1u);

    t->removeFavSlot(0, 0);
    EXPECT_EQ(t->favCount(0), 3);
    EXPECT_EQ(t->fav().favEntry(0, 0), makeFavEntry(false, 3));
    EXPECT_EQ(t->fav().favEntry(0, 3), 0xFFFF);
    t->removeFavSlot(0, 3); // past the count: nothing
    EXPECT_EQ(t->favCount(0), 3);
}

// Which fields make two channels the same: a channel added as TV record 7 (order row 5) beside TV0
// (record 0: transponder 0, satellite id 0, 11000 V, service id 100, PIDs 100/101/100).
struct SameChannelCase {
    const char* name;
    std::function<void(ImageBuilder&)> add;
    bool duplicate;
};

const SameChannelCase kSameChannel[] = {
    { "SameServiceSameTransponder", [](ImageBuilder& b) { b.channel(0, 7, 0, "X").chAt(0, 7).setServiceId(100); }, true },
    { "OtherServiceId", [](ImageBuilder& b) { b.channel(0, 7, 0, "X").chAt(0, 7).setServiceId(150); }, false },
    { "SameTuningOtherSlot", [](ImageBuilder& b) { b.tp(4, 0, 11000, 0).channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100); },
        true },
    { "OtherPolarisation", [](ImageBuilder& b) { b.tp(4, 0, 11000, 1).channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100); },
        false },
    { "TwinWithin2MHz", [](ImageBuilder& b) { b.tp(4, 0, 11002, 0).channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100); }, true },
    { "OtherFrequency", [](ImageBuilder& b) { b.tp(4, 0, 11003, 0).channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100); }, false },
    { "OtherSatellite", [](ImageBuilder& b) { b.tp(4, 1, 11000, 0).channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100); }, false },
    // Without a service id (0xFFFF) the PIDs decide, in their low 13 bits.
    { "NoServiceIdSamePids",
        [](ImageBuilder& b) {
            b.chAt(0, 0).setServiceId(0xFFFF);
            b.channel(0, 7, 0, "X").chAt(0, 7).setServiceId(0xFFFF);
            b.chAt(0, 7).setVideoPid(100 | 0x2000);
        },
        true },
    { "NoServiceIdOtherAudioPid",
        [](ImageBuilder& b) {
            b.chAt(0, 0).setServiceId(0xFFFF);
            b.channel(0, 7, 0, "X", 100, 102, 100).chAt(0, 7).setServiceId(0xFFFF);
        },
        false },
    { "NoServiceIdOtherPcrPid",
        [](ImageBuilder& b) {
            b.chAt(0, 0).setServiceId(0xFFFF);
            b.channel(0, 7, 0, "X", 100, 101, 8191).chAt(0, 7).setServiceId(0xFFFF);
        },
        false },
};

class SameChannel : public ::testing::TestWithParam<SameChannelCase> { };

TEST_P(SameChannel, DecidedByTuningServiceAndPids)
{
    ImageBuilder b = cleanDb();
    GetParam().add(b);
    auto t = load(withMarker(b.image()));
    // Under another name the channel is left to Find Duplicates.
    const std::vector<CheckFinding> found = ofKind(checkDatabase(*t), CheckKind::SameService);
    if (!GetParam().duplicate) {
        EXPECT_TRUE(found.empty());
        return;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].row, 5);
    EXPECT_EQ(found[0].record, 7);
    EXPECT_NE(found[0].text.find("the same service as TV 1 "), std::string::npos) << found[0].text;
}

INSTANTIATE_TEST_SUITE_P(Check, SameChannel, ::testing::ValuesIn(kSameChannel),
    [](const ::testing::TestParamInfo<SameChannelCase>& i) { return i.param.name; });

TEST(DatabaseCheck, DuplicateLeavesItsFavouritesToTheChannelKept)
{
    ImageBuilder b = cleanDb();
    b.fav(7, 0, 1);
    b.channel(0, 7, 0, "");
    std::memcpy(b.chAt(0, 7).bytes(), b.chAt(0, 1).bytes(), kChRecordSize);
    b.chAt(0, 7).setFavBits(0);
    b.fav(5, 0, 7).fav(0, 0, 7); // as many lists as TV1: the one listed first stays
    auto t = load(withMarker(b.image()));
    fixDatabase(*t);

    const ChList tv = t->chList(0);
    ASSERT_EQ(tv.count(), 5);
    EXPECT_FALSE(t->channel(0, 7).inUse()); // freed as Delete frees it
    // List 5 holds the kept channel in the duplicate's place; list 0 held it already.
    const FavInfo f = t->fav();
    ASSERT_EQ(f.favCount(5), 1);
    EXPECT_EQ(f.favEntry(5, 0), makeFavEntry(false, 1));
    EXPECT_EQ(f.favCount(0), 3);
    EXPECT_EQ(t->channel(0, 1).favBits(), (1u << 0) | (1u << 5) | (1u << 7));
    EXPECT_TRUE(checkDatabase(*t).empty());
}

TEST(DatabaseCheck, UnlistedTransponderWithChannelsReturnsToItsSatellite)
{
    ImageBuilder b = cleanDb();
    b.satAt(0).setTpCount(1); // transponder 1 (TV4's) is no longer listed by satellite 0
    auto t = load(withMarker(b.image()));
    const CheckKind only[] = { CheckKind::UnlistedTransponder };
    EXPECT_EQ(fixDatabase(*t, only).size(), 1u);
    EXPECT_EQ(t->sat(0).tpCount(), 2);
    EXPECT_EQ(t->sat(0).tpList(1), 1);
    EXPECT_EQ(t->tp(1).tpState(), TpInfoView::kStateInUse);
    EXPECT_TRUE(checkDatabase(*t).empty());

    // With no satellite of its id, a satellite is added for the id, and TV4 keeps its tuning.
    ImageBuilder orphan = cleanDb();
    orphan.satAt(0).setTpCount(1);
    orphan.tpAt(1).setSatId(9);
    t = load(withMarker(orphan.image()));
    EXPECT_EQ(fixDatabase(*t, only).size(), 2u);
    ASSERT_EQ(t->satRowCount(), 3);
    EXPECT_EQ(t->sat(2).satId(), 9);
    EXPECT_EQ(t->sat(2).tpCount(), 1);
    EXPECT_EQ(t->sat(2).tpList(0), 1);
    EXPECT_EQ(t->tp(1).frequency(), 11500);
    EXPECT_EQ(t->channelSatRow(0, 4), 2);
    EXPECT_TRUE(checkDatabase(*t).empty());
}

TEST(DatabaseCheck, CoreFixIsOneUndoStepThatRefillsTheLists)
{
    ImageBuilder b = cleanDb();
    b.fav(0, 0, 1); // repeated
    CoreUnderTest c(withMarker(b.image()));
    c.select(ListId::Favourites, { 3 });
    const CheckKind nothingToFix[] = { CheckKind::DuplicateChannel, CheckKind::UnusedTransponder };
    EXPECT_TRUE(c.core.check().FixDatabase(nothingToFix).empty());
    EXPECT_EQ(c.ui.modifiedCount, 0);
    EXPECT_TRUE(c.notices.rowChanges.empty());

    const CheckKind repeated[] = { CheckKind::FavEntryRepeated };
    EXPECT_EQ(c.core.check().FixDatabase(repeated).size(), 1u);
    EXPECT_EQ(c.ui.modifiedCount, 1);
    EXPECT_EQ(c.favEntries(0).size(), 3u);
    EXPECT_EQ(c.core.rowCount(ListId::Favourites), 3);
    EXPECT_TRUE(c.core.selection(ListId::Favourites).empty());
    for (ListId list : kAllLists)
        EXPECT_NE(std::find_if(c.notices.rowChanges.begin(), c.notices.rowChanges.end(),
                      [list](const RecordingNotices::Rows& r) { return r.list == list && r.kind == RowsChange::Reset; }),
            c.notices.rowChanges.end());

    // The fix is one step: Undo brings the repeated entry back.
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Fix Database");
    c.core.undo().Undo();
    EXPECT_EQ(c.favEntries(0).size(), 4u);
    EXPECT_FALSE(c.core.undo().canUndo());

    // On the wrecked sample too: channels listed again and satellites added, all one step.
    CoreUnderTest w(sample::image(sample::Kind::Wrecked));
    const std::vector<std::uint8_t> before = snapshot(w.t());
    EXPECT_EQ(w.core.rowCount(ListId::Channels), 0);
    std::vector<CheckKind> all;
    for (const CheckKindInfo& k : checkKinds())
        all.push_back(k.kind);
    EXPECT_FALSE(w.core.check().FixDatabase(all).empty());
    EXPECT_EQ(w.core.rowCount(ListId::Channels), kTvCapacity);
    EXPECT_EQ(w.core.rowCount(ListId::Satellites), kSatCapacity);
    w.core.undo().Undo();
    EXPECT_EQ(snapshot(w.t()), before);
    EXPECT_FALSE(w.core.undo().canUndo());
}

TEST(DatabaseCheck, ShowFindingSelectsItsRow)
{
    ImageBuilder b = cleanDb();
    appendOrder(b, 1, 9); // radio row 2: a free record
    b.fav(3, 0, 0).fav(3, 0, 0); // favourite list 3, entry 3 repeats entry 2
    appendTpList(b, 1, 10); // satellite row 1, transponder row 2: a free slot
    CoreUnderTest c(withMarker(b.image()));
    const std::vector<CheckFinding> all = checkDatabase(c.t());

    c.core.check().ShowFinding(ofKind(all, CheckKind::OrderEntryFree).at(0));
    EXPECT_EQ(c.core.currentList(), 1);
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 2 });

    c.core.check().ShowFinding(ofKind(all, CheckKind::FavEntryRepeated).at(0));
    EXPECT_EQ(c.core.favChoice(), 3);
    EXPECT_EQ(c.core.selection(ListId::Favourites).rows, std::vector<int> { 2 });

    c.core.check().ShowFinding(ofKind(all, CheckKind::SatTpFree).at(0));
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 1 });
    EXPECT_EQ(c.core.tpListSat(), 1);
    EXPECT_EQ(c.core.selection(ListId::Transponders).rows, std::vector<int> { 2 });
}

TEST(DatabaseCheck, KindsHaveUniqueNames)
{
    std::set<std::string> names;
    for (const CheckKindInfo& k : checkKinds()) {
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_EQ(checkKindByName(k.name), k.kind);
    }
    EXPECT_EQ(checkKindByName("no-such-kind"), std::nullopt);
}

} // namespace
} // namespace quillon::test
