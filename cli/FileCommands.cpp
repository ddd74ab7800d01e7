// new and normalize: what the editor writes for New then Save, and for Open then Save.
#include "Commands.h"

#include "DbFile.h"
#include "EditorTables.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace quillon::cli {

int fail(const std::string& message)
{
    std::fprintf(stderr, "quillon-tool: %s\n", message.c_str());
    return 1;
}

int usage(const char* line)
{
    std::fprintf(stderr, "usage: quillon-tool %s\n", line);
    return 2;
}

void warnIfShort(const std::string& path, std::size_t missing)
{
    if (missing > 0)
        std::fprintf(stderr,
            "quillon-tool: warning: %s is shorter than a channel database: the last %zu bytes are missing and read "
            "as erased\n",
            path.c_str(), missing);
}

namespace {

// Rebuilds the loaded tables and writes them as the editor's Save does.
int save(const EditorTables& tables, const std::string& out)
{
    std::vector<std::uint8_t> image(kImageSize);
    tables.rebuildImage(image.data());
    std::string error;
    bool refused = false;
    if (!writeDatabase(out, image.data(), &error, &refused))
        return fail(refused ? error : "cannot write " + error);
    return 0;
}

} // namespace

int cmdNew(Args args)
{
    if (args.size() != 1)
        return usage("new OUT");
    auto tables = std::make_unique<EditorTables>();
    eraseImage(tables->image.data());
    tables->loadTables();
    return save(*tables, args[0]);
}

int cmdNormalize(Args args)
{
    if (args.size() != 2)
        return usage("normalize IN OUT");
    auto tables = std::make_unique<EditorTables>();
    const ReadResult r = readDatabase(args[0], tables->image.data());
    switch (r.status) {
    case ReadStatus::IoError:
        return fail("cannot read " + r.error);
    case ReadStatus::OldFormat:
        std::fprintf(stderr, "%s\n", kOldFormatMessage);
        return 1;
    case ReadStatus::Unrecognised:
        return fail(std::string(args[0]) + ": not a database file (it does not start with \"QLVX\")");
    case ReadStatus::Current:
        break;
    }
    warnIfShort(args[0], r.missing);
    tables->loadTables();
    return save(*tables, args[1]);
}

} // namespace quillon::cli
