// The current folder: the only place a program reads or writes files.  Names
// are plain file names (no path); reading matches them without regard to case.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace sundial {

// A plain file name: 1..64 characters of letters, digits, '.', '_', '-' and
// not starting with '.'.  Anything else could name another folder.
bool isPlainName(std::string_view name);
// Case-insensitive match with '*' (any run) and '?' (one character).
bool wildcardMatch(std::string_view pattern, std::string_view name);

// The system calls through which a Folder writes, flushes and removes its
// files: the system's own, or a test's that records them or makes them fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* bytes, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    // The system's own, for every Folder not given others.
    static FileCalls& system();
};

// Whether a file of that name is one of those a program saves with
// writeAtomic, in the spelling it writes.
using SavedNames = bool (*)(std::string_view name);

// What Folder::remove did: the names it deleted and those it could not.
struct Removal {
    std::vector<std::string> removed, failed;
};

class Folder {
public:
    explicit Folder(std::filesystem::path root, FileCalls& calls = FileCalls::system())
        : root_(std::move(root)), calls_(&calls) {}
    const std::filesystem::path& root() const { return root_; }

    // The file of that name, matched without regard to case.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    // Whole content; RunError FileNotFound when missing.
    std::string read(std::string_view name) const;
    // Writes the whole file under the exact name given: first to a temporary
    // file beside it, flushed to the disk, then renamed over the old one and
    // the rename flushed, so neither a failure nor a power cut leaves a
    // broken file.  RunError on failure: PathAccess when the file cannot be
    // made or renamed, DiskFull when its bytes cannot be written or flushed.
    // First the temporary files that saves of `ours` cut short left here are
    // removed: those of a file `ours` names, whose writer is gone, each a
    // plain file of one link; no other file is touched.
    void writeAtomic(std::string_view name, std::string_view bytes, SavedNames ours) const;
    // Regular files of this folder whose names match the pattern, sorted.
    std::vector<std::string> list(std::string_view pattern) const;
    // Deletes them, saying which went and which could not.
    Removal remove(std::string_view pattern) const;
    // True when a new file can be created here.
    bool writable() const;

private:
    std::filesystem::path checked(std::string_view name) const;
    bool unlink(const std::filesystem::path& path) const;
    void sweepLeftovers(SavedNames ours) const;
    // The folder's own entries (a rename) made lasting.
    bool flushFolder() const;
    std::filesystem::path root_;
    FileCalls* calls_;
};

}  // namespace sundial
