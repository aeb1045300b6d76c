#include "saved_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "folder.h"
#include "headless.h"

namespace sundial {
namespace {

namespace fs = std::filesystem;

TEST(SavedFiles, ASaveSweepsOnlyTheSuitesTemporaryFilesWhoseWriterIsGone) {
    // No process has an id beyond 2^22, the largest the system allows.
    const std::string gone = "99999999", running = std::to_string(::getppid()), ours = std::to_string(::getpid());
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        // Saves of the suite's files cut short.
        {"azim1.gnm.tmp" + gone, false},
        {"azim12345678.gnm.tmp" + gone, false},
        {"SETUP.GNM.tmp2147483647", false},
        {"gnmipA.gnm.tmp" + gone, false},
        {"gnmiit1.gnm.tmp" + gone, false},
        {"gnmib1.gnm.tmp" + gone, false},
        {"gnmimX9.gnm.tmp" + gone, false},
        {"GnmCol1.gnm.tmp" + gone, false},
        {"GnmCor1.gnm.tmp" + gone, false},
        {"GnmCon1.gnm.tmp" + gone, false},
        // Saves in flight: another program's, and this one's.
        {"azim1.gnm.tmp" + running, true},
        {"azim1.gnm.tmp" + ours, true},
        // Files the suite never saves, whatever their ending.
        {"notes.gnm.tmp" + gone, true},
        {"report.pdf.tmp" + gone, true},
        {"x.tmp" + gone, true},
        {"azim.gnm.tmp" + gone, true},
        {"azim123456789.gnm.tmp" + gone, true},
        {"azima-b.gnm.tmp" + gone, true},
        {"azim1.gnm.txt.tmp" + gone, true},
        {"azim1.GNM.tmp" + gone, true},
        {"AZIM1.gnm.tmp" + gone, true},
        {"setup.gnm.tmp" + gone, true},
        {"gnmxyz.gnm.tmp" + gone, true},
        // Not a process id as a save writes it.
        {"notes.tmp", true},
        {"azim1.gnm.tmpx", true},
        {"azim1.gnm.tmp12b", true},
        {"azim1.gnm.tmp0", true},
        {"azim1.gnm.tmp0" + gone, true},
        {"azim1.gnm.tmp+" + gone, true},
        {"azim1.gnm.tmp-" + gone, true},
        {"azim1.gnm.TMP" + gone, true},
        {"azim1.gnm.tmp99999999999", true},
        {"a b.tmp" + gone, true},
        {".tmp" + gone, true},
    };
    TempFolder dir;
    for (const auto& c : cases) dir.write(c.name, "x");
    // Named as a leftover, but not a file a save makes: a folder, a
    // symbolic link, a file with a second link.
    fs::create_directory(dir.path() / ("azim4.gnm.tmp" + gone));
    dir.write("target.txt", "mine");
    fs::create_symlink(dir.path() / "target.txt", dir.path() / ("azim2.gnm.tmp" + gone));
    dir.write("linked.txt", "mine too");
    fs::create_hard_link(dir.path() / "linked.txt", dir.path() / ("azim3.gnm.tmp" + gone));

    Folder(dir.path()).writeAtomic("azimnew.gnm", "new", isSuiteSavedFile);

    for (const auto& c : cases) EXPECT_EQ(dir.exists(c.name), c.kept) << c.name;
    EXPECT_TRUE(fs::is_directory(dir.path() / ("azim4.gnm.tmp" + gone)));
    EXPECT_TRUE(fs::is_symlink(dir.path() / ("azim2.gnm.tmp" + gone)));
    EXPECT_EQ(dir.read("target.txt"), "mine");
    EXPECT_EQ(dir.read("azim3.gnm.tmp" + gone), "mine too");
    EXPECT_EQ(dir.read("linked.txt"), "mine too");
    EXPECT_EQ(dir.read("azimnew.gnm"), "new");
}

}  // namespace
}  // namespace sundial
