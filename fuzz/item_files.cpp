// The item reader behind SETUP.GNM and palette.std, over any bytes: it reads
// or refuses with a run-time error, never faults; settings it read survive
// being written and read back; every colour it read is usable.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "headless.h"
#include "items.h"
#include "setup_files.h"

using namespace sundial;

namespace {

bool expectedRefusal(const RunError& e) {
    return e.code() == ErrorCode::InputPastEnd || e.code() == ErrorCode::Overflow;
}

void settingsFile(const TempFolder& dir, const Folder& folder, const std::string& bytes) {
    dir.write("SETUP.GNM", bytes);
    SetupSettings s;
    try {
        s = readSetup(folder);
    } catch (const RunError& e) {
        FUZZ_CHECK(expectedRefusal(e), e.what());
        return;
    }
    // Written and read back: the same texts and whole numbers, and the same
    // bytes when written again (numbers keep their seven digits).
    const std::string once = setupFileBytes(s);
    dir.write("SETUP.GNM", once);
    SetupSettings back;
    try {
        back = readSetup(folder);
    } catch (const RunError& e) {
        FUZZ_CHECK(false, "settings written by the suite cannot be read back");
    }
    FUZZ_CHECK(back.PlaceName == s.PlaceName, "place name changed");
    FUZZ_CHECK(back.UserName == s.UserName, "user name changed");
    FUZZ_CHECK(back.SoundSwitch == s.SoundSwitch, "sound switch changed");
    FUZZ_CHECK(back.TimeZoneHours == s.TimeZoneHours, "time zone changed");
    FUZZ_CHECK(back.VideoCard == s.VideoCard, "video card changed");
    FUZZ_CHECK(back.PrinterKind == s.PrinterKind, "printer changed");
    FUZZ_CHECK(setupFileBytes(back) == once, "numbers changed on the second write");
}

void colourFile(const TempFolder& dir, const Folder& folder, const std::string& bytes) {
    dir.write("palette.std", bytes);
    for (int count : {16, 18}) {
        try {
            ColourTable t = readColourTable(folder, count);
            for (int i = 0; i <= 19; ++i) {
                int c = colourOf(t, i);
                FUZZ_CHECK(c >= -1000000 && c <= 1000000, "colour number out of reach");
            }
        } catch (const RunError& e) {
            FUZZ_CHECK(e.code() == ErrorCode::InputPastEnd, e.what());
        }
    }
    // DIALPREF reads the same file as whole numbers.
    ItemReader in(bytes);
    try {
        for (int i = 0; i < 16; ++i) in.readInt16();
    } catch (const RunError& e) {
        FUZZ_CHECK(expectedRefusal(e), e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder dir;
    static Folder folder(dir.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    settingsFile(dir, folder, bytes);
    colourFile(dir, folder, bytes);
    return 0;
}
