#include "folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "run_error.h"

namespace fs = std::filesystem;

namespace sundial {

bool isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

bool wildcardMatch(std::string_view p, std::string_view s) {
    // Iterative match with one backtrack point for the last '*'.
    size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], s[si])))) {
            ++pi, ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

fs::path Folder::checked(std::string_view name) const {
    if (!isPlainName(name)) throw RunError(ErrorCode::BadFileName);
    return root_ / std::string(name);
}

std::optional<fs::path> Folder::find(std::string_view name) const {
    if (!isPlainName(name)) return std::nullopt;
    fs::path exact = root_ / std::string(name);
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (const auto& e : fs::directory_iterator(root_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string n = e.path().filename().string();
        if (n.size() == name.size() && wildcardMatch(name, n) && n.find_first_of("*?") == std::string::npos)
            return e.path();
    }
    return std::nullopt;
}

std::string Folder::read(std::string_view name) const {
    auto path = find(name);
    if (!path) throw RunError(ErrorCode::FileNotFound, std::string(name));
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) throw RunError(ErrorCode::FileNotFound, std::string(name));
    // Read whole into its string at once: LOAD reads a page of files.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

namespace {

// A call a signal interrupted before it did anything is made again.  Not
// close: on Linux the descriptor is gone even then.
template <class Call>
auto retried(Call call) {
    decltype(call()) result;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// All the bytes, however few each write takes.
bool writeAll(FileCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = retried([&] { return calls.write(fd, bytes.data(), bytes.size()); });
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp";

// The temporary file a save of that name by that process writes.
std::string temporaryName(std::string_view name, pid_t pid) {
    return std::string(name) + std::string(kTemporaryMark) + std::to_string(pid);
}

// The process whose save of one of `ours` wrote this temporary file;
// nothing when the name is not one such a save writes (a name of `ours`,
// ".tmp", a process id as written).  Leftovers of earlier versions have the
// same names.
std::optional<pid_t> temporaryOwner(std::string_view file, SavedNames ours) {
    const size_t at = file.rfind(kTemporaryMark);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view digits = file.substr(at + kTemporaryMark.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc{} || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    const std::string_view name = file.substr(0, at);
    if (!isPlainName(name) || !ours(name) || temporaryName(name, pid) != file) return std::nullopt;
    return pid;
}

// A process we may not signal is running too.
bool running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// A plain file of one link, as a save makes its temporary file: a symbolic
// link or a file linked elsewhere too, whatever its name, is someone else's.
bool madeBySave(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::write(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

FileCalls& FileCalls::system() {
    static FileCalls calls;
    return calls;
}

bool Folder::unlink(const fs::path& path) const { return calls_->unlink(path.c_str()) == 0 || errno == ENOENT; }

bool Folder::flushFolder() const {
    const int fd = retried([&] { return calls_->open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) return false;
    // A file system that cannot flush a folder (EINVAL) has nothing more to give.
    const bool flushed = retried([&] { return calls_->fsync(fd); }) == 0 || errno == EINVAL;
    calls_->close(fd);
    return flushed;
}

void Folder::sweepLeftovers(SavedNames ours) const {
    // A save cut short (a power cut, a kill) leaves its temporary file, and
    // its writer is gone.  A running program's, ours included, is a save in
    // flight.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root_, ec)) {
        const std::optional<pid_t> owner = temporaryOwner(e.path().filename().string(), ours);
        if (owner && madeBySave(e.path()) && !running(*owner)) unlink(e.path());
    }
}

void Folder::writeAtomic(std::string_view name, std::string_view bytes, SavedNames ours) const {
    const fs::path target = checked(name);
    sweepLeftovers(ours);
    // The temporary file is made new, never written through a name already
    // there: what an earlier save of this name by a process of our id left
    // goes first, anything else planted there (a link) fails the save.
    const fs::path temp = root_ / temporaryName(name, ::getpid());
    if (madeBySave(temp)) unlink(temp);
    const int fd =
        retried([&] { return calls_->open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); });
    if (fd < 0) throw RunError(ErrorCode::PathAccess);
    // The bytes are on the disk before the name points at them: a power cut
    // leaves the old file or the new one, never an empty or partial one.
    const bool written = writeAll(*calls_, fd, bytes) && retried([&] { return calls_->fsync(fd); }) == 0;
    const bool closed = calls_->close(fd) == 0 || errno == EINTR;
    if (!written || !closed) {
        unlink(temp);
        throw RunError(ErrorCode::DiskFull);
    }
    // A file of another spelling with the same name is replaced too, once
    // the new one stands.
    const std::optional<fs::path> old = find(name);
    if (calls_->rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp);
        throw RunError(ErrorCode::PathAccess);
    }
    if (old && *old != target) unlink(*old);
    // The rename itself lasts only once the folder is flushed.
    if (!flushFolder()) throw RunError(ErrorCode::DiskFull);
}

std::vector<std::string> Folder::list(std::string_view pattern) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string n = e.path().filename().string();
        if (wildcardMatch(pattern, n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

Removal Folder::remove(std::string_view pattern) const {
    Removal done;
    for (const std::string& n : list(pattern)) (unlink(root_ / n) ? done.removed : done.failed).push_back(n);
    return done;
}

bool Folder::writable() const { return ::access(root_.c_str(), W_OK) == 0; }

}  // namespace sundial
