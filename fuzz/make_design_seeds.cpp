// Writes the seed corpus of the design-file fuzz target: the sun-data file
// and the dial file FLATDIAL saves for default values and a wall dial.
//   make_design_seeds <palette.std> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "design_keys.h"
#include "flatdial.h"
#include "headless.h"

using namespace sundial;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s palette.std output-folder\n", argv[0]);
        return 2;
    }
    std::ifstream palette(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << palette.rdbuf();
    HeadlessMachine m;
    m.folder.write("palette.std", bytes.str());
    m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
    m.run(flatdial_main, fuzzing::savedDesignKeys("seed"));
    int written = 0;
    for (const char* name : {"azimseed.gnm", "gnmipseed.gnm"}) {
        if (!m.folder.exists(name)) {
            std::fprintf(stderr, "FLATDIAL did not save %s\n", name);
            continue;
        }
        std::filesystem::copy_file(m.folder.path() / name, std::filesystem::path(argv[2]) / name,
                                   std::filesystem::copy_options::overwrite_existing);
        ++written;
    }
    return written == 2 ? 0 : 1;
}
