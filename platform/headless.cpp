/*
 * Supplies the test doubles behind headless runs: a key source that plays a script and ends the
 * run when the script runs dry, a throwaway folder per test, and file calls that log each system
 * call and lay on faults or signal interruptions before passing through. RecordedFileCalls keeps
 * the shown name of every open descriptor, so later write, fsync and close calls can be matched
 * against faults and logged by that name.
 */
#include "headless.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace sundial {

std::optional<KeyEvent> HeadlessFrontend::readKey(bool wait) {
    // A pause marker (no character, no scan code) ends the typeahead: until
    // the program waits for a key, nothing more is waiting.
    if (!keys.empty() && keys.front() == KeyEvent{0, 0}) {
        // A poll sees nothing while a marker leads, and only a waiting read drops the markers, so
        // a poll never uses up the pause.
        if (!wait) return std::nullopt;
        while (!keys.empty() && keys.front() == KeyEvent{0, 0}) keys.pop_front();
    }
    if (keys.empty()) {
        // A wait on an empty script could never be met, so the run is ended by the exception
        // instead of blocking.
        if (wait) throw ScriptEnded{};
        return std::nullopt;
    }
    KeyEvent k = keys.front();
    keys.pop_front();
    return k;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id and a process-wide counter keep apart the folders of parallel test processes
    // and of several machines in one process; remove_all clears anything left by an earlier
    // process that had the same id.
    path_ = fs::temp_directory_path() / ("sundial-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempFolder::exists(const std::string& name) const { return fs::exists(path_ / name); }

namespace {

// The name a recorded call shows: the file's, or "." for a folder.
std::string shownName(const char* path) {
    std::error_code ec;
    return fs::is_directory(path, ec) ? "." : fs::path(path).filename().string();
}

// A failed call: -1 with errno set.
int failed(int error) {
    errno = error;
    return -1;
}

}  // namespace

int RecordedFileCalls::errorFor(Call call, const std::string& name, bool interruptible) {
    // The first matching fault wins, ahead of any interruption.
    for (const Fault& f : faults)
        if (f.call == call && (f.name.empty() || f.name == name)) return f.error;
    if (!interrupting || !interruptible) return 0;
    // The flag flips on each interruptible call, so with interrupting on, a call fails with EINTR
    // and the retry that follows goes through; the flag is shared by every call kind.
    interruptedLast_ = !interruptedLast_;
    if (!interruptedLast_) return 0;
    ++interruptions;
    return EINTR;
}

int RecordedFileCalls::open(const char* path, int flags, mode_t mode) {
    const std::string name = shownName(path);
    if (int error = errorFor(Call::Open, name, true)) return failed(error);
    const int fd = FileCalls::open(path, flags, mode);
    // Only a descriptor that opened gets a name, but the attempt is logged either way.
    if (fd >= 0) names_[fd] = name;
    log.push_back("open " + name);
    return fd;
}

ssize_t RecordedFileCalls::write(int fd, const void* bytes, size_t size) {
    // The map lookup gives an unknown descriptor an empty name, which only faults meant for any
    // file match.
    const std::string& name = names_[fd];
    if (int error = errorFor(Call::Write, name, true)) return failed(error);
    log.push_back("write " + name);
    // A nonzero limit makes writes short, so the callers' loops for partial writes are exercised.
    return FileCalls::write(fd, bytes, writeLimit ? std::min(size, writeLimit) : size);
}

int RecordedFileCalls::fsync(int fd) {
    const std::string& name = names_[fd];
    if (int error = errorFor(Call::Fsync, name, true)) return failed(error);
    log.push_back("fsync " + name);
    return FileCalls::fsync(fd);
}

int RecordedFileCalls::close(int fd) {
    // Copied rather than referenced, because the entry is erased next.
    const std::string name = names_[fd];
    names_.erase(fd);
    log.push_back("close " + name);
    // The descriptor is closed before any fault or EINTR is reported, so a caller must not close
    // it again.
    const int result = FileCalls::close(fd);
    if (int error = errorFor(Call::Close, name, false)) return failed(error);
    if (interrupting) {
        ++interruptions;
        return failed(EINTR);
    }
    return result;
}

int RecordedFileCalls::rename(const char* from, const char* to) {
    const std::string name = shownName(from);
    // A rename fault is matched by the source name; the log line names both ends.
    if (int error = errorFor(Call::Rename, name, false)) return failed(error);
    log.push_back("rename " + name + " " + shownName(to));
    return FileCalls::rename(from, to);
}

int RecordedFileCalls::unlink(const char* path) {
    const std::string name = shownName(path);
    if (int error = errorFor(Call::Unlink, name, false)) return failed(error);
    log.push_back("unlink " + name);
    return FileCalls::unlink(path);
}

std::vector<std::string> HeadlessMachine::printerJobs() const {
    std::vector<std::string> jobs;
    // Jobs are found in the platform's folder and read through the test folder.
    for (const auto& name : platform.folder().list("lpt1-*.prn")) jobs.push_back(folder.read(name));
    return jobs;
}

}  // namespace sundial
