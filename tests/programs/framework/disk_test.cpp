/*
 * Tests saving, loading, refusing and deleting the plane-sundial program's design files, each run
 * on a fresh DesignMachine fed a key script. Sun data are saved under menu item 3 as
 * azim<name>.gnm and loaded through item 10 then 1. Item 4, the listing, is taken as the sign that
 * sun data are loaded: it asks Display / Printer then, and answers Select otherwise.
 */
#include <gtest/gtest.h>

#include "design_file.h"
#include "flatdial.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

TEST(DesignFiles, SaveLoadAndTheNameInTheTitleBar) {
    DesignMachine m;
    m.run(flatdial_main, defaultValues().type(" 3").type("summer1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("azimsummer1.gnm"));
    // A save must leave no temporary file behind in the folder.
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty());

    // A fresh run loads it: the sun data are there, the name in the title bar.
    HeadlessMachine& h = m;
    (void)h;
    DesignMachine m2;
    m2.folder.write("azimsummer1.gnm", m.folder.read("azimsummer1.gnm"));
    m2.run(flatdial_main, KeyScript("10").type("1").enter().type(" 4"));
    EXPECT_ROW(m2, 23, 3, "Display / Printer  0/1  ") << "the loaded sun data can be listed";
    EXPECT_NE(m2.row(1).find("» summer1 «"), std::string::npos);
}

TEST(DesignFiles, NamesAreLettersAndDigitsOnly) {
    DesignMachine m;
    m.run(flatdial_main, defaultValues().type(" 3").type("../x").enter());
    EXPECT_ROW(m, 23, 3, "Only letters and digits - Pres");
    // SETUP.GNM is written by the DesignMachine constructor, so a count of one means the refused
    // name wrote nothing.
    EXPECT_TRUE(m.platform.folder().list("*.gnm").size() == 1) << "only SETUP.GNM";
}

TEST(DesignFiles, DamagedOrForeignFileIsRefusedAndChangesNothing) {
    DesignMachine source;
    source.run(flatdial_main, defaultValues().type(" 3").type("a").enter().type(" "));
    std::string good = source.folder.read("azima.gnm");
    std::string flipped = good;
    // Flipping bit 0x40 of the middle byte damages the payload while the header stays intact.
    flipped[flipped.size() / 2] ^= 0x40;
    std::string truncated = good.substr(0, good.size() - 10);
    std::string foreign = good;
    foreign.replace(20, 8, "OLDHOURS");
    for (const std::string& bad : {flipped, truncated, foreign, std::string("junk")}) {
        DesignMachine m;
        m.folder.write("azimb.gnm", bad);
        m.run(flatdial_main, KeyScript("10").type("1").enter());
        EXPECT_NE(m.screen().find("is damaged or of another version"), std::string::npos);
        // A second machine replays the load and then presses 4, proving the refused file left no
        // sun data behind.
        DesignMachine again;
        again.folder.write("azimb.gnm", bad);
        again.run(flatdial_main, KeyScript("10").type("1").enter().type(" 4"));
        EXPECT_ROW(again, 23, 3, "Select ") << "4 is still refused: nothing was loaded";
    }
}

TEST(DesignFiles, HeaderIsCheckedInEveryByte) {
    const std::string good = encodeDesignFile("FLATDIAL", "SUNDATA", "payload");
    ASSERT_TRUE(decodeDesignFile(good, "FLATDIAL", "SUNDATA"));
    // Each byte of the header changed alone makes the file another's.
    for (size_t i = 0; i < 64; ++i) {
        std::string bad = good;
        bad[i] ^= 0x01;
        EXPECT_FALSE(decodeDesignFile(bad, "FLATDIAL", "SUNDATA")) << "byte " << i;
    }
}

TEST(DesignFiles, DeleteAsksOnceMore) {
    DesignMachine m;
    m.folder.write("azimone.gnm", "x");
    m.folder.write("AZIMTWO.GNM", "x");
    m.folder.write("gnmip1.gnm", "x");
    m.run(flatdial_main, KeyScript("11"));
    // gnmip1.gnm does not match azim*.gnm, while AZIMTWO.GNM does despite its case, so the count
    // is 2.
    EXPECT_ROW(m, 23, 3, "DELETE 2 file(s) azim*.gnm ?   0 = No  ");
    // Typing 1 at the confirmation deletes only the matching files; SETUP.GNM and gnmip1.gnm
    // remain.
    m.run(flatdial_main, KeyScript("11").type("1"));
    EXPECT_FALSE(m.folder.exists("azimone.gnm"));
    EXPECT_FALSE(m.folder.exists("AZIMTWO.GNM"));
    EXPECT_TRUE(m.folder.exists("gnmip1.gnm"));
    EXPECT_TRUE(m.folder.exists("SETUP.GNM"));
}

}  // namespace
}  // namespace sundial
