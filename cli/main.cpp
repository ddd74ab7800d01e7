// quillon-tool: the command-line companion of the editor (no GUI). It reads, inspects,
// normalises and creates database files and exchanges them with the receiver, with the
// same code the editor uses.
#include "Commands.h"
#include "DbFile.h"
#include "Export.h"
#include "ImageLayout.h"
#include "NameText.h"
#include "TransponderImport.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Defines the command line with CLI11 and hands the parsed values to the command functions.
// Options are bound by reference to locals of main, so those must outlive the parse. A command's
// callback runs inside app.parse, calls its function and leaves the exit code in a shared
// variable. A first look at argv catches a missing or unknown command before the parser does.
// After the parse the code passes through finishOutput, which can turn success into failure; wrong
// usage ends with the code below instead.
constexpr int kUsageExit = 2;

// Standard output is checked once at the end: a full disk or a closed pipe turns a
// successful command into a failure with a message, never a silent truncated output.
int finishOutput(int code)
{
    // Help and version texts come through std::cout, the commands' own output through stdio, so
    // both streams are flushed and tested.
    std::cout.flush();
    // fflush reports what fails now; ferror also remembers a write that failed earlier in the run,
    // when the buffer may since have emptied.
    const bool bad = std::fflush(stdout) != 0 || std::ferror(stdout) || std::cout.fail();
    if (!bad)
        return code;
    // Taken before any other call can change errno. It can be 0 when no system error was recorded,
    // and the message then says just "write error".
    const int err = errno;
    // A file the command wrote stays written; the message says so, so that a failure never
    // hides a changed file.
    const std::string& written = quillon::cli::writtenFile();
    // The joined string is a temporary that lives to the end of this statement, long enough for
    // fprintf to read its c_str().
    std::fprintf(stderr, "quillon-tool: cannot write to standard output: %s%s\n", err ? std::strerror(err) : "write error",
        written.empty() ? "" : ("; " + written + " was written").c_str());
    // Only success is changed: 0 becomes 1, while a command's own 2 or 130 is kept, as it tells
    // more.
    return code == 0 ? 1 : code;
}

// Shared by upload and download. CLI11 keeps references to the fields of options and fills them
// during the parse, so the caller's object has to live until then.
void addTransferOptions(CLI::App& command, quillon::cli::TransferOptions& options)
{
    command.add_option("--port", options.port, "serial port: COM1..COM4 mean /dev/ttyS0../dev/ttyS3, any other text is a device")
        ->option_text("DEV REQUIRED")
        ->required();
    // The lower bound matters: the transfer's watchdog cancels once the time without progress
    // exceeds this value, so 0 would abandon a transfer almost at once. The upper bound is one
    // day, 86400 seconds.
    command.add_option("--timeout", options.timeoutSeconds, "give up when the transfer makes no progress for this long")
        ->option_text("SECONDS (default 30)")
        ->check(CLI::Range(1, 24 * 3600));
}

// --allow-short on a command whose output is built from a database file that may be short.
void addAllowShortFlag(CLI::App& command, const char* what)
{
    // Sets a process-wide switch instead of a field in the command's options. CLI11 handles a
    // command's flags before its callback, so the switch is set by the time the command opens its
    // file.
    command.add_flag_callback(
        "--allow-short", [] { quillon::cli::allowShortFiles(true); }, what);
}

// --backup on a command that writes a database file.
void addBackupFlag(CLI::App& command)
{
    // Also a process-wide switch, set before the command's callback runs and so before OUT is
    // saved.
    command.add_flag_callback(
        "--backup", [] { quillon::cli::keepBackupsOfReplacedFiles(true); }, "keep the file that OUT replaces as OUT.bak");
}

} // namespace

// Errors of usage return 2 from here directly, having written nothing to stdout; the other ways
// out go through finishOutput.
int main(int argc, char** argv)
{
    // A save cut short by Ctrl+C, SIGTERM or the file-size limit leaves no temporary file.
    quillon::removeSaveTemporariesOnSignals();
#ifndef _WIN32
    // A closed pipe on stdout is reported as a write error, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    using namespace quillon::cli;

    CLI::App app { "Reads, checks, converts and transfers channel databases (.cdb) of the receiver.", "quillon-tool" };
    app.set_version_flag("--version", "quillon-tool " QUILLON_VERSION);
    // Exactly one command per run, which is why several commands can share the variables below.
    // The fallthrough setting that follows has to come before the add_subcommand calls, because
    // CLI11 copies it from the parent when a subcommand is created.
    app.require_subcommand(1);
    // Global options may also follow the command.
    app.fallthrough();
    bool codePageRefused = false; // the hint then names the help that lists --codepage
    app.add_option_function<std::string>(
           "--codepage",
           [&codePageRefused](const std::string& name) {
               // An accepted name takes effect here, during the parse, so the command that runs
               // later already decodes and encodes names with it. A refused one becomes a parse
               // error and no command runs.
               codePageRefused = !quillon::setCodePage(name);
               if (codePageRefused)
                   throw CLI::ValidationError("--codepage", quillon::codePageRefusal(name).englishUtf8());
           },
           "the code page of satellite names: CP1251 or 1251, or any name iconv knows (default: QUILLON_CODEPAGE, "
           "else the one of the user's language, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG: CP1251 for Russian, CP1250 "
           "for Polish, CP1254 for Turkish, CP1252 for the Western languages and the C locale)")
        ->type_name("NAME");

    // Used by several commands: info and normalize read from file; normalize, new and history
    // export write to out.
    std::string file;
    std::string out;
    ExportOptions exportOptions;
    // For upload the file field is the source, for download the destination.
    TransferOptions transfer;
    // Set by the callback of the command that runs, and read after the parse has returned.
    int code = 0;

    CLI::App* info = app.add_subcommand("info", "counts of satellites, transponders, channels and favourites; the satellite CRC");
    info->add_option("FILE", file, "database file")->type_name("")->required();
    // Captures by reference: the callback is stored now but runs after the arguments are parsed,
    // when file has its value.
    info->callback([&] { code = cmdInfo(file); });

    CLI::App* exp = app.add_subcommand("export", "the decoded content in receiver order, as JSON or CSV");
    exp->add_option("FILE", exportOptions.file, "database file")->type_name("")->required();
    // The check looks at this value alone. Whether it goes with --list, and whether this build can
    // write satellites-xml at all, is decided in cmdExport.
    exp->add_option("--format", exportOptions.format,
           "json (default; all lists in one object), csv (needs --list) or satellites-xml (satellites and transponders)")
        ->check(CLI::IsMember({ "json", "csv", "satellites-xml" }));
    exp->add_option("--list", exportOptions.list, "one list only")->check(CLI::IsMember(quillon::exportListNames()));
    exp->callback([&] { code = cmdExport(exportOptions); });

    CLI::App* normalize = app.add_subcommand("normalize", "writes OUT exactly as the editor saves IN after opening it");
    normalize->add_option("IN", file, "database file to read")->type_name("")->required();
    normalize->add_option("OUT", out, "database file to write")->type_name("")->required();
    // Handed to cmdNormalize as an argument, unlike the process-wide switch that addAllowShortFlag
    // sets for other commands.
    bool allowShort = false;
    normalize->add_flag("--allow-short", allowShort, "write OUT also for a short IN, its missing tail as erased bytes");
    addBackupFlag(*normalize);
    normalize->callback([&] { code = cmdNormalize(file, out, allowShort); });

    CLI::App* create = app.add_subcommand("new", "writes what New then Save writes");
    create->add_option("OUT", out, "database file to write")->type_name("")->required();
    addBackupFlag(*create);
    create->callback([&] { code = cmdNew(out); });

    CLI::App* upload = app.add_subcommand("upload", "sends FILE to the receiver over the serial port");
    upload->add_option("FILE", transfer.file, "database file to send")->type_name("")->required();
    addTransferOptions(*upload, transfer);
    upload->add_flag("--verify", transfer.verify,
        "read the receiver's database back and compare the regions the link carries; exit 1 when they differ");
    addAllowShortFlag(*upload, "send also a short FILE, its missing tail as erased bytes (the receiver loses what they held)");
    // The snapshot is kept only after a completed upload; with --verify the comparison must have
    // succeeded too. A failed or interrupted transfer leaves no entry.
    upload->add_flag("--history", transfer.history, "keep what was sent in the receiver's history (see history)");
    upload->callback([&] { code = cmdUpload(transfer); });

    CLI::App* download = app.add_subcommand("download", "receives the receiver's database into OUT");
    download->add_option("OUT", transfer.file, "database file to write, only after a completed transfer")
        ->type_name("")
        ->required();
    addTransferOptions(*download, transfer);
    download->add_flag("--verify", transfer.verify, "read the database twice; OUT is written only when both reads agree");
    addBackupFlag(*download);
    // Kept once the transfer has completed, even if writing OUT then fails, so the received data
    // is not lost with it.
    download->add_flag("--history", transfer.history, "keep what came in the receiver's history (see history)");
    download->callback([&] { code = cmdDownload(transfer); });

    CLI::App* history = app.add_subcommand("history",
        "lists the databases kept by download and upload --history (and by the editor), newest first: number, date and "
        "time (UTC), direction, port, counts, verified");
    int snapshotNumber = 0;
    // A command inside a command. It is optional, since history sets no required subcommand:
    // "history" alone lists, "history export 1 OUT" writes the newest snapshot.
    CLI::App* historyExport = history->add_subcommand(
        "export", "writes snapshot N (1 = newest) to OUT; exit 1: no snapshot N, 2: the history or OUT unusable");
    historyExport->add_option("N", snapshotNumber, "the snapshot's number in the list")->type_name("")->required();
    historyExport->add_option("OUT", out, "database file to write")->type_name("")->required();
    historyExport->callback([&] { code = cmdHistoryExport(snapshotNumber, out); });
    // CLI11 runs the parent's callback as well, after that of the subcommand. Without this test an
    // export would also print the list, and the list's exit code would replace the export's.
    history->callback([&] {
        if (!historyExport->parsed())
            code = cmdHistory();
    });

    CLI::App* ports = app.add_subcommand("ports", "lists the serial ports present: device, kind and stable name (by-id)");
    ports->callback([&] { code = cmdPorts(); });

    CheckOptions check;
    CLI::App* checkCmd = app.add_subcommand(
        "check", "lists what is inconsistent in FILE; exit 0: nothing to fix, 1: fixable findings, 2: FILE could not be read");
    checkCmd->add_option("FILE", check.file, "database file")->type_name("")->required();
    checkCmd->add_option("--format", check.format, "text (default) or json")->check(CLI::IsMember({ "text", "json" }));
    checkCmd->callback([&] { code = cmdCheck(check); });

    FixOptions fix;
    CLI::App* fixCmd = app.add_subcommand("fix", "writes OUT with the safe fixes applied to IN and prints what changed");
    fixCmd->add_option("IN", fix.in, "database file to read")->type_name("")->required();
    fixCmd->add_option("OUT", fix.out, "database file to write")->type_name("")->required();
    // Values collect in a vector, and one outside fixableKindNames is refused during the parse,
    // before IN is opened.
    fixCmd->add_option("--kind", fix.kinds, "fix only these kinds (repeatable; default: every fixable kind)")
        ->type_name("KIND")
        ->check(CLI::IsMember(fixableKindNames()));
    addAllowShortFlag(*fixCmd, "write OUT also for a short IN, its missing tail as erased bytes");
    fixCmd->add_flag("--release-unused", fix.releaseUnused, "also release the transponders no channel uses");
    addBackupFlag(*fixCmd);
    fixCmd->callback([&] { code = cmdFix(fix); });

    SortOptions sort;
    CLI::App* sortCmd
        = app.add_subcommand("sort", "writes OUT with one channel list of IN sorted (stable: equal keys keep their order)");
    sortCmd->add_option("IN", sort.in, "database file to read")->type_name("")->required();
    sortCmd->add_option("OUT", sort.out, "database file to write")->type_name("")->required();
    // This check is what stops a misspelt list: cmdSort takes anything but "radio" as the TV list.
    sortCmd->add_option("--list", sort.list, "tv (default) or radio")->check(CLI::IsMember({ "tv", "radio" }));
    sortCmd
        ->add_option("--by", sort.by,
            "name (default; case-insensitive, by code point), satellite (then frequency, then name) or service-id")
        ->check(CLI::IsMember({ "name", "satellite", "service-id" }));
    sortCmd->add_flag("--reverse", sort.reverse, "descending order");
    addAllowShortFlag(*sortCmd, "write OUT also for a short IN, its missing tail as erased bytes");
    addBackupFlag(*sortCmd);
    sortCmd->callback([&] { code = cmdSort(sort); });

    ApplyOrderOptions applyOrder;
    CLI::App* applyOrderCmd = app.add_subcommand("apply-order",
        "writes OUT with the channels of IN in the order of ORDER (a CSV of a channel list from export, or a database)");
    applyOrderCmd->add_option("IN", applyOrder.in, "database file to read")->type_name("")->required();
    applyOrderCmd->add_option("ORDER", applyOrder.order, "the order: a tv or radio list exported as CSV, or a database file")
        ->type_name("")
        ->required();
    applyOrderCmd->add_option("OUT", applyOrder.out, "database file to write")->type_name("")->required();
    // ORDER's type is known only once it has been read, so the parser accepts this and the other
    // database-only options with a CSV too, and cmdApplyOrder refuses them there, before anything
    // is changed or written.
    applyOrderCmd->add_flag("--favourites", applyOrder.favourites,
        "also take over ORDER's favourite lists for the matched channels (ORDER a database)");
    applyOrderCmd->add_flag("--locks", applyOrder.locks, "lock the matched channels as ORDER has them (ORDER a database)");
    applyOrderCmd->add_flag("--names", applyOrder.names, "give the matched channels ORDER's names (ORDER a database)");
    applyOrderCmd->add_flag("--satellites", applyOrder.satellites,
        "put the satellites in ORDER's order and take its antenna settings (ORDER a database)");
    // newChannelsOf turns any text but "top" and "delete" into the end position, so a misspelt
    // "delete" has to be caught here.
    applyOrderCmd
        ->add_option("--new", applyOrder.newChannels, "where channels ORDER does not know go: end (default), top or delete")
        ->check(CLI::IsMember({ "end", "top", "delete" }));
    applyOrderCmd->add_option("--format", applyOrder.format, "the report: text (default) or json on standard output")
        ->check(CLI::IsMember({ "text", "json" }));
    addAllowShortFlag(
        *applyOrderCmd, "write OUT also for a short IN, its missing tail as erased bytes (a short ORDER is read with a warning)");
    addBackupFlag(*applyOrderCmd);
    applyOrderCmd->callback([&] { code = cmdApplyOrder(applyOrder); });

    DiffOptions diff;
    CLI::App* diffCmd = app.add_subcommand(
        "diff", "what differs from A to B; exit 0: the same content, 1: they differ, 2: a file could not be read");
    diffCmd->add_option("A", diff.before, "database file: the state before")->type_name("")->required();
    diffCmd->add_option("B", diff.after, "database file: the state after")->type_name("")->required();
    diffCmd->add_option("--format", diff.format, "text (default; one line per difference) or json")
        ->check(CLI::IsMember({ "text", "json" }));
    diffCmd->callback([&] { code = cmdDiff(diff); });

    DuplicatesOptions duplicates;
    CLI::App* duplicatesCmd = app.add_subcommand("duplicates",
        "lists channels listed more than once, in groups with the one to keep; exit 0: none, 1: some, 2: IN could "
        "not be read; with --remove, writes OUT without the others (exit 0: written, 1: nothing to remove)");
    duplicatesCmd->add_option("IN", duplicates.in, "database file")->type_name("")->required();
    duplicatesCmd->add_option("--format", duplicates.format, "text (default) or json")->check(CLI::IsMember({ "text", "json" }));
    duplicatesCmd
        ->add_option("--kind", duplicates.kinds,
            "only these kinds (repeatable): same-service, same-name, sd-hd (default: all; with --remove: same-service)")
        ->type_name("KIND")
        ->check(CLI::IsMember(duplicateKindNames()));
    // OUT is the value of this option, not a positional argument, because without --remove the
    // command only lists.
    duplicatesCmd->add_option("--remove", duplicates.remove, "write OUT without all but the one to keep of each group")
        ->type_name("OUT");
    addBackupFlag(*duplicatesCmd);
    duplicatesCmd->callback([&] { code = cmdDuplicates(duplicates); });

    MergeOptions merge;
    CLI::App* mergeCmd = app.add_subcommand("merge",
        "writes OUT with the channels of FROM that INTO lacks taken into INTO, with their satellites and transponders; "
        "exit 0: taken, 1: nothing to take or it does not fit, 2: a file could not be read or wrong arguments");
    mergeCmd->add_option("INTO", merge.into, "database file to take into")->type_name("")->required();
    mergeCmd->add_option("FROM", merge.from, "database file to take from")->type_name("")->required();
    mergeCmd->add_option("OUT", merge.out, "database file to write")->type_name("")->required();
    // Each name is looked up on its own in cmdMerge and the rows found are added together; one
    // name that fits none or is ambiguous ends the command before anything is taken.
    mergeCmd
        ->add_option("--satellite", merge.satellites,
            "only the channels on this satellite of FROM, by its name as the lists show it (the whole name in any case, "
            "else a part only one name has); repeatable")
        ->type_name("NAME");
    mergeCmd->add_option("--list", merge.list, "tv, radio or all (default)")->check(CLI::IsMember({ "tv", "radio", "all" }));
    mergeCmd->add_flag("--favourites", merge.favourites,
        "also put the taken channels into INTO's favourite lists of the same number as in FROM, as far as they have room");
    // The plan is still made in full, so the printed lines and a refusal for lack of room are
    // those of a real run; just the taking and the save are skipped.
    mergeCmd->add_flag("--dry-run", merge.dryRun, "print what would be taken and write nothing");
    addAllowShortFlag(*mergeCmd, "write OUT also for a short INTO, its missing tail as erased bytes");
    addBackupFlag(*mergeCmd);
    mergeCmd->callback([&] { code = cmdMerge(merge); });

#ifdef QUILLON_TRANSPONDER_IMPORT
    // The command exists only in builds with the import; elsewhere its name is reported as unknown
    // by the test before the parse.
    ImportTranspondersOptions importTps;
    CLI::App* importTpsCmd = app.add_subcommand("import-transponders",
        "writes OUT with one satellite's transponders updated from SOURCE (satellites.xml or an .ini transponder list)");
    importTpsCmd->add_option("IN", importTps.in, "database file to read")->type_name("")->required();
    importTpsCmd->add_option("SOURCE", importTps.source, "the transponder list: satellites.xml or an .ini file")
        ->type_name("")
        ->required();
    importTpsCmd->add_option("OUT", importTps.out, "database file to write")->type_name("")->required();
    CLI::Option* satName = importTpsCmd->add_option(
        "--satellite", importTps.satellite, "the database's satellite, by its name as the lists show it");
    // The range is the table's capacity; the database's actual count is checked once it is loaded.
    // Row 1 is index 0 there, and 0 stands for no row given.
    CLI::Option* satRow = importTpsCmd
                              ->add_option("--satellite-row", importTps.satelliteRow,
                                  "the database's satellite by its row (from 1), for a name two satellites share")
                              ->check(CLI::Range(1, quillon::kSatCapacity));
    // Giving both is a parse error, so databaseSatellite never has to choose between a row and a
    // name.
    satName->excludes(satRow);
    CLI::Option* position
        = importTpsCmd
              ->add_option("--position", importTps.position,
                  "the source's satellite by its position (19.2E, 5.0W); needed, or --source-satellite, "
                  "when SOURCE lists several")
              ->type_name("POS")
              ->check([](const std::string& text) {
                  // A CLI11 check returns an empty string to accept. Only the form is tested here;
                  // cmdImportTransponders parses the text again for its value.
                  return quillon::parsePosition(text) ? std::string() : "a position is degrees and E or W, such as 19.2E";
              });
    CLI::Option* sourceSat = importTpsCmd->add_option(
        "--source-satellite", importTps.sourceSatellite, "the source's satellite by its name (or a part of it)");
    position->excludes(sourceSat);
    importTpsCmd->add_flag("--remove-missing", importTps.removeMissing,
        "remove the satellite's transponders SOURCE lacks (those channels use stay)");
    addAllowShortFlag(*importTpsCmd, "write OUT also for a short IN, its missing tail as erased bytes");
    importTpsCmd->add_flag("--allow-partial", importTps.allowPartial,
        "write OUT when some rows do not fit (else nothing is written and the exit code is 3)");
    addBackupFlag(*importTpsCmd);
    importTpsCmd->callback([&] {
        // One of the two is needed, which required() on either option could not express. An empty
        // name counts as not given. The exception leaves through app.parse, so it is reported like
        // other usage errors, with exit code 2.
        if (importTps.satellite.empty() && importTps.satelliteRow == 0)
            throw CLI::RequiredError("--satellite or --satellite-row");
        code = cmdImportTransponders(importTps);
    });
#endif

    app.footer("Run 'quillon-tool COMMAND --help' for the options of a command.");
    // A QUILLON_CODEPAGE that cannot hold names is refused as --codepage would be, unless
    // --codepage chooses another: a script must not store names in a code page it did not mean.
    app.parse_complete_callback([&app, &codePageRefused] {
        const char* chosen = std::getenv("QUILLON_CODEPAGE");
        // An unset or empty variable is no choice, and --codepage wins wherever it stands, also
        // after the command, because fallthrough passes it up to app.
        if (app.count("--codepage") > 0 || !chosen || !*chosen)
            return;
        const quillon::UiText why = quillon::codePageRefusal(chosen);
        // A refusal with an empty source text means the name is accepted. This runs before the
        // command's callback, so a refused name stops the command before it touches a file.
        codePageRefused = !why.source.empty();
        if (codePageRefused)
            throw CLI::ValidationError("QUILLON_CODEPAGE", why.englishUtf8());
    });

    if (argc < 2) {
        std::fprintf(stderr, "quillon-tool: no command given (run 'quillon-tool --help' for the commands)\n");
        return kUsageExit;
    }
    // The command's name, when the first argument after the global options names one, for
    // the hint after an error.
    int first = 1;
    // The separate form takes two arguments, the joined one a single argument: with "--codepage
    // 1251 info" the command is argv[3], with "--codepage=1251 info" it is argv[2]. 11 is the
    // length of "--codepage=".
    if (std::strcmp(argv[first], "--codepage") == 0)
        first += 2;
    else if (std::strncmp(argv[first], "--codepage=", 11) == 0)
        first += 1;
    std::string command;
    // The bound is needed because a lone "--codepage" moves first to 3 with argc at 2. An argument
    // starting with a dash leaves command empty, and the parser deals with it.
    if (first < argc && argv[first][0] != '-') {
        command = argv[first];
        bool known = false;
        // The empty filter asks for the registered commands; called without an argument,
        // get_subcommands would give the parsed ones, of which there are none yet.
        for (const CLI::App* sub : app.get_subcommands({}))
            known = known || sub->get_name() == command;
        if (!known) {
            std::fprintf(
                stderr, "quillon-tool: unknown command '%s' (run 'quillon-tool --help' for the commands)\n", argv[first]);
            return kUsageExit;
        }
    }

    try {
        // The chosen command does its whole work inside this call, through its callback. The help
        // and version exceptions derive from ParseError, so their handlers must stand before the
        // general one, or asking for help would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Prints the help to std::cout and gives 0, which becomes 1 if the text could not be
        // written.
        return finishOutput(app.exit(e));
    } catch (const CLI::CallForAllHelp& e) {
        return finishOutput(app.exit(e));
    } catch (const CLI::CallForVersion& e) {
        return finishOutput(app.exit(e));
    } catch (const CLI::ParseError& e) {
        // A refused code page points to the general help even when a command is known, since
        // --codepage is an option of app.
        const std::string help
            = command.empty() || codePageRefused ? "quillon-tool --help" : "quillon-tool " + command + " --help";
        std::fprintf(stderr, "quillon-tool: %s (run '%s' for help)\n", e.what(), help.c_str());
        return kUsageExit;
    }
    return finishOutput(code);
}
