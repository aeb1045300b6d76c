#include "folder.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "items.h"
#include "run_error.h"

namespace sundial {
namespace {

TEST(Folder, FindsNamesWithoutRegardToCase) {
    TempFolder dir;
    Folder f(dir.path());
    dir.write("Palette.STD", "1");
    EXPECT_TRUE(f.exists("palette.std"));
    EXPECT_TRUE(f.exists("PALETTE.STD"));
    EXPECT_FALSE(f.exists("palette.st"));
    EXPECT_EQ(f.read("palette.std"), "1");
}

TEST(Folder, RefusesNamesThatLeaveTheFolder) {
    TempFolder dir;
    Folder f(dir.path());
    for (const char* bad : {"../x", "/etc/passwd", "a/b", ".hidden", "", "a b", "x\\y"}) {
        EXPECT_FALSE(isPlainName(bad)) << bad;
        EXPECT_THROW(f.writeAtomic(bad, "x"), RunError) << bad;
        EXPECT_FALSE(f.exists(bad));
    }
}

TEST(Folder, ListsAndDeletesByPattern) {
    TempFolder dir;
    Folder f(dir.path());
    for (const char* n : {"azimA.gnm", "AZIMB.GNM", "gnmip1.gnm", "SETUP.GNM", "azim.txt"}) dir.write(n, "x");
    std::filesystem::create_directory(dir.path() / "azimdir.gnm");
    EXPECT_EQ(f.list("azim*.gnm"), (std::vector<std::string>{"AZIMB.GNM", "azimA.gnm"}));
    EXPECT_EQ(f.remove("AZIM*.GNM"), 2);
    EXPECT_TRUE(dir.exists("gnmip1.gnm"));
    EXPECT_TRUE(dir.exists("SETUP.GNM"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "azimdir.gnm"));
}

TEST(Wildcard, Matches) {
    EXPECT_TRUE(wildcardMatch("gnmip*.gnm", "GNMIPabc.GNM"));
    EXPECT_TRUE(wildcardMatch("a?c", "abc"));
    EXPECT_FALSE(wildcardMatch("a?c", "ac"));
    EXPECT_TRUE(wildcardMatch("*", ""));
    EXPECT_FALSE(wildcardMatch("*.gnm", "x.gnmx"));
}

TEST(ItemReader, NumbersTextsAndEnd) {
    ItemReader r(" 12 , abc ,\"q,r\"\r\n\r\n-7.5E2\r\n3.5,");
    EXPECT_EQ(r.readNumber(), 12);
    EXPECT_EQ(r.readText(), "abc ");  // leading blanks are skipped, trailing ones kept
    EXPECT_EQ(r.readText(), "q,r");
    EXPECT_EQ(r.readNumber(), -750);
    EXPECT_EQ(r.readInt16(), 4);  // 3.5 rounds to the even 4
    EXPECT_THROW(r.readNumber(), RunError);
}

TEST(LeadingNumber, ReadsTheLeadingPart) {
    EXPECT_EQ(leadingNumber("12,5"), 12);
    EXPECT_EQ(leadingNumber("1/2"), 1);
    EXPECT_EQ(leadingNumber("-"), 0);
    EXPECT_EQ(leadingNumber("+.5"), 0.5);
    EXPECT_EQ(leadingNumber("1.2.3"), 1.2);
    EXPECT_EQ(leadingNumber("abc"), 0);
}

}  // namespace
}  // namespace sundial
