// The current folder: the only place a program reads or writes files.  Names
// are plain file names (no path); reading matches them without regard to case.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sundial {

// A plain file name: 1..64 characters of letters, digits, '.', '_', '-' and
// not starting with '.'.  Anything else could name another folder.
bool isPlainName(std::string_view name);
// Case-insensitive match with '*' (any run) and '?' (one character).
bool wildcardMatch(std::string_view pattern, std::string_view name);

class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    // The file of that name, matched without regard to case.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    // Whole content; RunError FileNotFound when missing.
    std::string read(std::string_view name) const;
    // Writes the whole file under the exact name given: first to a temporary
    // file beside it, then renamed over the old one, so a failure never
    // leaves a broken file.  RunError on failure.
    void writeAtomic(std::string_view name, std::string_view bytes) const;
    // Regular files of this folder whose names match the pattern, sorted.
    std::vector<std::string> list(std::string_view pattern) const;
    // Deletes them; returns how many were deleted.
    int remove(std::string_view pattern) const;
    // True when a new file can be created here.
    bool writable() const;

private:
    std::filesystem::path checked(std::string_view name) const;
    std::filesystem::path root_;
};

}  // namespace sundial
