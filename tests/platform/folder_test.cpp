/*
 * Tests Folder, which finds file names in any case, refuses names that are not plain, lists and
 * removes files by wildcard pattern and saves a file by writing a per-process temporary file and
 * renaming it over the target. Passing a RecordedFileCalls to Folder logs each system call with
 * its target and lets a test make one call fail with a chosen errno, cut writes short or interrupt
 * them, so the tests check the exact order of calls and what a failed save leaves on disk. The
 * same file also tests wildcardMatch, ItemReader and leadingNumber.
 */
#include "folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

#include "headless.h"
#include "items.h"
#include "run_error.h"

namespace sundial {
namespace {

// The files these tests save, as a program names those it saves.
bool savedHere(std::string_view name) { return name == "a.gnm"; }

// The file is made in mixed case and found by lower and upper case names; a shorter name is not a
// match.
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
    // A parent step, an absolute path, a subfolder, a leading dot, an empty name, a blank and a
    // backslash are each refused: writeAtomic throws RunError and creates nothing.
    for (const char* bad : {"../x", "/etc/passwd", "a/b", ".hidden", "", "a b", "x\\y"}) {
        EXPECT_FALSE(isPlainName(bad)) << bad;
        EXPECT_THROW(f.writeAtomic(bad, "x", savedHere), RunError) << bad;
        EXPECT_FALSE(f.exists(bad));
    }
}

TEST(Folder, ListsAndDeletesByPattern) {
    TempFolder dir;
    Folder f(dir.path());
    // azim.txt fails the extension, and the folder azimdir.gnm matches the pattern but is not a
    // file.
    for (const char* n : {"azimA.gnm", "AZIMB.GNM", "gnmip1.gnm", "SETUP.GNM", "azim.txt"}) dir.write(n, "x");
    std::filesystem::create_directory(dir.path() / "azimdir.gnm");
    // Names come back sorted by byte, so the upper-case AZIMB.GNM comes before azimA.gnm.
    EXPECT_EQ(f.list("azim*.gnm"), (std::vector<std::string>{"AZIMB.GNM", "azimA.gnm"}));
    // The pattern matches in any case and the removed names come back in the same order; the other
    // files and the folder stay.
    EXPECT_EQ(f.remove("AZIM*.GNM").removed, (std::vector<std::string>{"AZIMB.GNM", "azimA.gnm"}));
    EXPECT_TRUE(dir.exists("gnmip1.gnm"));
    EXPECT_TRUE(dir.exists("SETUP.GNM"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "azimdir.gnm"));
}

// The temporary file of a save by this process.
std::string temporaryOf(const std::string& name) { return name + ".tmp" + std::to_string(::getpid()); }

// The expected log: the temporary file is opened, written, flushed and closed, then renamed over
// a.gnm, then any other spelling of the name is unlinked, and last the folder itself is opened,
// flushed and closed.
TEST(FolderWrite, FlushesTheFileBeforeTheRenameAndTheFolderAfter) {
    const std::string temp = temporaryOf("a.gnm");
    const std::vector<std::string> steps = {"open " + temp, "write " + temp, "fsync " + temp, "close " + temp,
                                            "rename " + temp + " a.gnm"};
    const std::vector<std::string> folderFlushed = {"open .", "fsync .", "close ."};
    const struct {
        const char* before;  // the file there before, if any
        std::vector<std::string> after;
    } cases[] = {
        {"", {}},
        {"a.gnm", {}},
        // Another spelling goes once the new file stands.
        {"A.GNM", {"unlink A.GNM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        TempFolder dir;
        // An empty name writes no earlier file.
        if (*c.before) dir.write(c.before, "old");
        RecordedFileCalls calls;
        Folder f(dir.path(), calls);
        f.writeAtomic("a.gnm", "new", savedHere);
        std::vector<std::string> expected = steps;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        expected.insert(expected.end(), folderFlushed.begin(), folderFlushed.end());
        EXPECT_EQ(calls.log, expected);
        // After the unlink only one spelling of the name is left.
        EXPECT_EQ(f.list("a.gnm"), std::vector<std::string>{"a.gnm"});
        EXPECT_EQ(dir.read("a.gnm"), "new");
    }
}

// A limit of 3 bytes per call: the 20 bytes take six writes of 3 and one of 2, so 7 write entries;
// the interrupted attempts show only in the interruption count.
TEST(FolderWrite, WritesEveryByteThroughShortWritesAndSignals) {
    TempFolder dir;
    RecordedFileCalls calls;
    calls.writeLimit = 3;
    calls.interrupting = true;
    Folder f(dir.path(), calls);
    const std::string bytes = "0123456789abcdefghij";
    f.writeAtomic("a.gnm", bytes, savedHere);
    EXPECT_EQ(dir.read("a.gnm"), bytes);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "write " + temporaryOf("a.gnm")), 7);
    EXPECT_GT(calls.interruptions, 0);
}

// One failing call per case. Up to the rename a.gnm keeps its old contents; once renamed the new
// contents stay even when the folder flush fails, which is still reported as DiskFull. EINVAL from
// the folder flush is taken as a file system that cannot flush folders, and the save succeeds.
TEST(FolderWrite, AFailedStepIsAFailedSave) {
    using Call = RecordedFileCalls::Call;
    const std::string temp = temporaryOf("a.gnm");
    const struct {
        const char* what;
        RecordedFileCalls::Fault fault;
        std::optional<ErrorCode> error;
        const char* left;  // what a.gnm then holds
    } cases[] = {
        {"the file cannot be made", {Call::Open, temp, EACCES}, ErrorCode::PathAccess, "old"},
        {"the disk is full", {Call::Write, temp, ENOSPC}, ErrorCode::DiskFull, "old"},
        {"the file cannot be flushed", {Call::Fsync, temp, EIO}, ErrorCode::DiskFull, "old"},
        {"the file's close fails", {Call::Close, temp, EIO}, ErrorCode::DiskFull, "old"},
        {"the rename fails", {Call::Rename, temp, EACCES}, ErrorCode::PathAccess, "old"},
        // Renamed, but not known to last.
        {"the folder cannot be flushed", {Call::Fsync, ".", EIO}, ErrorCode::DiskFull, "new"},
        {"the folder cannot be opened", {Call::Open, ".", EACCES}, ErrorCode::DiskFull, "new"},
        {"the file system flushes no folders", {Call::Fsync, ".", EINVAL}, std::nullopt, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        dir.write("a.gnm", "old");
        RecordedFileCalls calls;
        calls.faults = {c.fault};
        Folder f(dir.path(), calls);
        std::optional<ErrorCode> error;
        try {
            f.writeAtomic("a.gnm", "new", savedHere);
        } catch (const RunError& e) {
            error = e.code();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(dir.read("a.gnm"), c.left);
        // Whatever step failed, no file matching the temporary names is left.
        EXPECT_EQ(f.list("*.tmp*"), std::vector<std::string>{}) << "no temporary file left behind";
    }
}

TEST(FolderWrite, NeverWritesThroughANamePlantedAsItsTemporaryFile) {
    // Its own temporary name already there: a plain file that an earlier
    // process of this id left is replaced; a symbolic link or a file with a
    // second link is left as it is, and the save fails without writing.
    const std::string temp = temporaryOf("a.gnm");
    const struct {
        const char* what;
        // Puts something at the temporary name before the save.
        void (*plant)(const TempFolder& dir, const std::string& temp);
        bool saved;
    } cases[] = {
        {"a leftover", [](const TempFolder& dir, const std::string& t) { dir.write(t, "cut short"); }, true},
        {"a symbolic link",
         [](const TempFolder& dir, const std::string& t) {
             // Both the symbolic link and the hard link lead to other.txt, whose contents the save
             // must not touch.
             std::filesystem::create_symlink(dir.path() / "other.txt", dir.path() / t);
         },
         false},
        {"a second link",
         [](const TempFolder& dir, const std::string& t) {
             std::filesystem::create_hard_link(dir.path() / "other.txt", dir.path() / t);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        dir.write("a.gnm", "old");
        dir.write("other.txt", "someone else's");
        c.plant(dir, temp);
        std::optional<ErrorCode> error;
        try {
            // A Folder with no recorder makes the real calls.
            Folder(dir.path()).writeAtomic("a.gnm", "new", savedHere);
        } catch (const RunError& e) {
            error = e.code();
        }
        EXPECT_EQ(error, c.saved ? std::nullopt : std::optional(ErrorCode::PathAccess));
        EXPECT_EQ(dir.read("a.gnm"), c.saved ? "new" : "old");
        EXPECT_EQ(dir.read("other.txt"), "someone else's");
        // symlink_status does not follow the link, so a planted link counts as present; the name
        // stays only when the save was refused, and a leftover file is replaced by the rename.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir.path() / temp)), !c.saved);
    }
}

// One unlink fails; removal goes on with the others and names the failed file apart from the
// removed ones.
TEST(Folder, SaysWhichFilesItCouldNotDelete) {
    TempFolder dir;
    for (const char* n : {"azima.gnm", "azimb.gnm", "azimc.gnm"}) dir.write(n, "x");
    RecordedFileCalls calls;
    calls.faults = {{RecordedFileCalls::Call::Unlink, "azimb.gnm", EACCES}};
    const Removal removal = Folder(dir.path(), calls).remove("azim*.gnm");
    EXPECT_EQ(removal.removed, (std::vector<std::string>{"azima.gnm", "azimc.gnm"}));
    EXPECT_EQ(removal.failed, std::vector<std::string>{"azimb.gnm"});
    EXPECT_TRUE(dir.exists("azimb.gnm"));
}

// Matching ignores case, ? takes exactly one character, * may take none, and the whole name must
// match, so a longer extension fails.
TEST(Wildcard, Matches) {
    EXPECT_TRUE(wildcardMatch("gnmip*.gnm", "GNMIPabc.GNM"));
    EXPECT_TRUE(wildcardMatch("a?c", "abc"));
    EXPECT_FALSE(wildcardMatch("a?c", "ac"));
    EXPECT_TRUE(wildcardMatch("*", ""));
    EXPECT_FALSE(wildcardMatch("*.gnm", "x.gnmx"));
}

// Items are separated by commas or line ends, a blank line is skipped, quotes keep a comma inside
// a text, and -7.5E2 reads as -750.
TEST(ItemReader, NumbersTextsAndEnd) {
    ItemReader r(" 12 , abc ,\"q,r\"\r\n\r\n-7.5E2\r\n3.5,");
    EXPECT_EQ(r.readNumber(), 12);
    EXPECT_EQ(r.readText(), "abc ");  // leading blanks are skipped, trailing ones kept
    EXPECT_EQ(r.readText(), "q,r");
    EXPECT_EQ(r.readNumber(), -750);
    EXPECT_EQ(r.readInt16(), 4);  // 3.5 rounds to the even 4
    // After 3.5 and its comma nothing is left, so one more number throws RunError.
    EXPECT_THROW(r.readNumber(), RunError);
}

// The number is read from the longest leading part that forms one: a comma, slash or second dot
// ends it, and a lone sign or letters give 0.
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
