// Writes the seed corpus of the design-file fuzz target: the sun-data file
// and the dial file each design program saves for default values and a dial
// of its own (a wall dial, a cylinder, a ring).
//   make_design_seeds <palette.std> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "design_keys.h"
#include "flatdial.h"
#include "hcyldial.h"
#include "oldhours.h"
#include "solowire.h"
#include "twinwire.h"
#include "vcyldial.h"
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
    const struct {
        ProgramEntry entry;
        const char* name;
        std::vector<const char*> files;
        KeyScript (*keys)(const std::string&) = fuzzing::savedDesignKeys;
    } programs[] = {{flatdial_main, "seed", {"azimseed.gnm", "gnmipseed.gnm"}},
                    {oldhours_main, "oldh", {"azimoldh.gnm", "gnmiitoldh.gnm"}},
                    // SOLOWIRE's sun-data file holds 50 days' slots: FLATDIAL loads it
                    // but saves it again with its own 75, so only its dial file
                    // (which holds the same sun data) is a seed.
                    {solowire_main, "solo", {"gnmimsolo.gnm"}, fuzzing::savedMonofilarKeys},
                    {twinwire_main, "twin", {"azimtwin.gnm", "gnmibtwin.gnm"}, fuzzing::savedTwinWireKeys},
                    {vcyldial_main, "vcyl", {"azimvcyl.gnm", "GnmColvcyl.gnm"}, fuzzing::savedCylinderKeys},
                    {hcyldial_main, "hcyl", {"azimhcyl.gnm", "GnmCorhcyl.gnm"}, fuzzing::savedRingKeys}};
    int written = 0, wanted = 0;
    for (const auto& program : programs) {
        HeadlessMachine m;
        m.folder.write("palette.std", bytes.str());
        m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
        m.run(program.entry, program.keys(program.name));
        for (const char* name : program.files) {
            ++wanted;
            if (!m.folder.exists(name)) {
                std::fprintf(stderr, "no %s was saved\n", name);
                continue;
            }
            std::filesystem::copy_file(m.folder.path() / name, std::filesystem::path(argv[2]) / name,
                                       std::filesystem::copy_options::overwrite_existing);
            ++written;
        }
    }
    return written == wanted ? 0 : 1;
}
