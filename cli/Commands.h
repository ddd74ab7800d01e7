// quillon-tool's commands. Each takes its own arguments (after the command name), prints
// its output on stdout, one clear line per error on stderr, and returns the exit code.
// Adding a command: declare it here, define it in its own file, list it in main.cpp.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace quillon::cli {

using Args = std::span<char* const>;

int cmdInfo(Args args);
int cmdExport(Args args);
int cmdNormalize(Args args);
int cmdNew(Args args);
int cmdUpload(Args args);
int cmdDownload(Args args);

// Prints "quillon-tool: <message>" on stderr and returns the usual failure code (1).
int fail(const std::string& message);
// Prints the usage line of one command on stderr and returns 2.
int usage(const char* line);
// Warns on stderr when a database file was shorter than one image (missing > 0 bytes).
void warnIfShort(const std::string& path, std::size_t missing);

} // namespace quillon::cli
