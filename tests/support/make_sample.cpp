// quillon-make-sample KIND OUT: writes one of the sample databases as a .cdb file.
// Used to produce examples/demo.cdb and files for manual testing.
#include "SampleDb.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillon-make-sample KIND OUT\nkinds:");
        for (const auto& k : quillon::sample::kKinds)
            std::fprintf(stderr, " %s", k.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    for (const auto& k : quillon::sample::kKinds) {
        if (std::strcmp(k.name, argv[1]) == 0) {
            try {
                quillon::sample::writeFile(argv[2], quillon::sample::image(k.kind));
                return 0;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "quillon-make-sample: %s\n", e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "quillon-make-sample: unknown kind '%s'\n", argv[1]);
    return 2;
}
