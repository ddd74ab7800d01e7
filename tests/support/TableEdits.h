// Small edits of loaded tables, as a user makes them in the editor, for tests that compare a
// database with an edited copy. Header-only.
#pragma once

#include "EditorTables.h"
#include "NameText.h"
#include "SampleDb.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace quillon::test {

inline std::unique_ptr<EditorTables> loadSample(sample::Kind kind)
{
    auto t = std::make_unique<EditorTables>();
    t->image = sample::image(kind);
    t->loadTables();
    return t;
}

inline void renameChannel(EditorTables& t, int list, int record, std::string_view name)
{
    ChInfo c = t.channel(list, record);
    std::memset(c.chName(), 0, ChInfo::kChNameSize);
    const std::u16string wide = fromUtf8(name);
    encodeName(c.chName(), wide.data(), 2 * wide.size());
}

inline void renameSatellite(EditorTables& t, int row, std::string_view name)
{
    encodeCodePageName(t.sat(row).bytes(), fromUtf8(name));
}

inline void renameFavList(EditorTables& t, int n, std::string_view name)
{
    std::memset(t.fav().favName(n), 0, 16);
    std::memcpy(t.fav().favName(n), name.data(), std::min<std::size_t>(name.size(), 15));
}

// Moves the channel at row `from` of a list to row `to` (rows from 0).
inline void moveRow(EditorTables& t, int list, int from, int to)
{
    ChList order = t.chList(list);
    const unsigned moved = order.entry(from);
    for (int p = from; p < to; ++p)
        order.setEntry(p, order.entry(p + 1));
    for (int p = from; p > to; --p)
        order.setEntry(p, order.entry(p - 1));
    order.setEntry(to, moved);
}

// Takes the channel at row p out of its list (its record stays as it was).
inline void removeRow(EditorTables& t, int list, int p)
{
    ChList order = t.chList(list);
    for (int q = p; q + 1 < order.count(); ++q)
        order.setEntry(q, order.entry(q + 1));
    order.setCount(order.count() - 1);
}

// Writes channel record `record` (on transponder tp, with service id sid) and appends it to
// its list.
inline void appendChannel(EditorTables& t, int list, int record, int tp, unsigned sid, std::string_view name)
{
    ChInfo c = t.channel(list, record);
    std::memset(c.bytes(), 0, kChRecordSize);
    c.setServiceId(sid);
    c.setTpIndex(static_cast<unsigned>(tp));
    c.setIsRadio(list == 1);
    c.setSlotState(ChInfo::kSlotInUse);
    renameChannel(t, list, record, name);
    ChList order = t.chList(list);
    order.setEntry(order.count(), static_cast<unsigned>(record));
    order.setCount(order.count() + 1);
}

inline void appendFavourite(EditorTables& t, int n, bool radio, int record)
{
    FavInfo f = t.fav();
    f.setFavEntry(n, f.favCount(n), makeFavEntry(radio, record));
    f.setFavCount(n, f.favCount(n) + 1);
    ChInfo c = t.channel(radio ? 1 : 0, record);
    c.setFavBits(c.favBits() | 1u << n);
}

} // namespace quillon::test
