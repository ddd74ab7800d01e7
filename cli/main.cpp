// quillon-tool: the command-line companion of the editor (no GUI). It reads, inspects,
// normalises and creates database files with the same code the editor uses.
#include "Commands.h"
#include "DbFile.h"

#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(quillon::cli::Args);
};

const Command kCommands[] = {
    { "info", "info FILE", quillon::cli::cmdInfo },
    { "export", "export FILE [--format json|csv] [--list satellites|transponders|tv|radio|favourites]", quillon::cli::cmdExport },
    { "normalize", "normalize IN OUT", quillon::cli::cmdNormalize },
    { "new", "new OUT", quillon::cli::cmdNew },
    { "upload", "upload FILE --port DEV", quillon::cli::cmdUpload },
    { "download", "download OUT --port DEV", quillon::cli::cmdDownload },
};

void printUsage(std::FILE* to)
{
    std::fprintf(to, "usage: quillon-tool COMMAND ...\ncommands:\n");
    for (const Command& c : kCommands)
        std::fprintf(to, "  quillon-tool %s\n", c.usage);
}

} // namespace

int main(int argc, char** argv)
{
    // A save cut short by Ctrl+C, SIGTERM or the file-size limit leaves no temporary file.
    quillon::removeSaveTemporariesOnSignals();
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(stdout);
        return 0;
    }
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(quillon::cli::Args(argv + 2, static_cast<std::size_t>(argc - 2)));
    std::fprintf(stderr, "quillon-tool: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}
