// libFuzzer target: any bytes taken as the ORDER of a channel order import (a CSV or a
// database file) and, when they read as one, applied to the demo sample with and without
// its favourite lists. Properties checked on every run:
// - each order list ends as a permutation of the entries it held;
// - the report accounts for every channel of the lists ORDER was applied to;
// - with the favourite lists taken over, the check finds no favourite fault the sample
//   did not have.
#include "ChannelOrder.h"
#include "DatabaseCheck.h"
#include "EditorTables.h"
#include "SampleDb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

using namespace quillon;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

std::vector<int> sortedEntries(const EditorTables& t, int list)
{
    std::vector<int> out;
    for (int p = 0; p < t.chList(list).count(); ++p)
        out.push_back(t.chList(list).entry(p));
    std::sort(out.begin(), out.end());
    return out;
}

int favouriteFaults(const EditorTables& t)
{
    int n = 0;
    for (const CheckFinding& f : checkDatabase(t))
        n += f.kind == CheckKind::FavBits || f.kind == CheckKind::FavEntryUnlisted || f.kind == CheckKind::FavEntryRepeated;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    const OrderRead read = parseChannelOrder(std::span(data, size));
    if (!read.order) {
        if (read.error.empty())
            fail("a refused ORDER says why");
        return 0;
    }
    for (const bool favourites : { false, true }) {
        auto t = std::make_unique<EditorTables>();
        t->image = demo;
        t->loadTables();
        const int faultsBefore = favouriteFaults(*t);
        const std::vector<int> tv = sortedEntries(*t, 0), radio = sortedEntries(*t, 1);
        const OrderReport report = applyChannelOrder(*t, *read.order, favourites);
        if (sortedEntries(*t, 0) != tv || sortedEntries(*t, 1) != radio)
            fail("the order lists hold the same entries");
        const int total = static_cast<int>(tv.size() + radio.size());
        const int accounted = report.matched + static_cast<int>(report.notMatched.size());
        if (read.order->fromDatabase ? accounted != total
                                     : accounted != static_cast<int>(tv.size()) && accounted != static_cast<int>(radio.size()))
            fail("every channel of the lists ORDER went to is matched or named");
        if (favourites && favouriteFaults(*t) > faultsBefore)
            fail("the favourite lists stay consistent");
    }
    return 0;
}
