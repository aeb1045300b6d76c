// Writes the seed corpus of the design-file fuzz target: for every dial
// program, the sun-data file and the dial file it saves for default values
// and a dial of its own, each behind the byte that picks the program.
//   make_design_seeds <palette.std> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "design_keys.h"

using namespace sundial;
using namespace sundial::fuzzing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s palette.std output-folder\n", argv[0]);
        return 2;
    }
    std::ifstream palette(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << palette.rdbuf();
    int written = 0, wanted = 0;
    for (size_t i = 0; i < std::size(kDialPrograms); ++i) {
        const DialProgram& program = kDialPrograms[i];
        HeadlessMachine m;
        m.folder.write("palette.std", bytes.str());
        m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
        m.run(program.entry, program.savedKeys("seed"));
        const std::string lower = [&] {
            std::string s(program.name);
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }();
        const std::pair<std::string, std::string> files[] = {
            {"azimseed.gnm", lower + "-sun"}, {std::string(program.dialPrefix) + "seed.gnm", lower + "-dial"}};
        for (const auto& [name, seed] : files) {
            ++wanted;
            if (!m.folder.exists(name)) {
                std::fprintf(stderr, "%s saved no %s\n", std::string(program.name).c_str(), name.c_str());
                continue;
            }
            std::ofstream out(std::filesystem::path(argv[2]) / seed, std::ios::binary);
            out << static_cast<char>(i) << m.folder.read(name);
            ++written;
        }
    }
    return written == wanted ? 0 : 1;
}
