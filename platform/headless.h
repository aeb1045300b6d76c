// The headless front-end: keys from a script, the screen kept in memory,
// beeps, printer jobs and started programs recorded.  Tests run whole
// programs through it in process.
#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cp437.h"
#include "frontend.h"
#include "platform.h"
#include "runner.h"

namespace sundial {

struct Tone {
    double hz;
    double seconds;
};

class HeadlessFrontend : public Frontend {
public:
    void present(const Video&) override { ++presents; }
    std::optional<KeyEvent> readKey(bool wait) override;
    void tone(double hz, double seconds) override { tones.push_back({hz, seconds}); }
    bool printerOnline() override { return printerOn; }
    int startProgram(const std::string&, const std::string& name) override {
        started.push_back(name);
        return 0;
    }

    void feed(const KeyScript& s) { keys.insert(keys.end(), s.keys().begin(), s.keys().end()); }

    std::deque<KeyEvent> keys;
    std::vector<Tone> tones;
    std::vector<std::string> started;
    bool printerOn = true;
    long presents = 0;
};

// A fresh temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// File calls that go through to the system and are recorded, a line each
// ("fsync azim1.gnm.tmp42", "rename a b"; a folder is named "."), with the
// faults a test lays on.
class RecordedFileCalls : public FileCalls {
public:
    enum class Call { Open, Write, Fsync, Close, Rename, Unlink };
    // Each call of that kind on the file of that name (any file when the
    // name is empty; a rename by the name it had) fails with the error.  A
    // failing close closes first, as Linux's does.
    struct Fault {
        Call call;
        std::string name;
        int error;
    };

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* bytes, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

    std::vector<std::string> log;
    std::vector<Fault> faults;
    // Each write takes at most this many bytes (0: as many as it is given).
    size_t writeLimit = 0;
    // Every open, write and fsync is interrupted by a signal once before it
    // goes through, and every close says so after closing; counted here.
    bool interrupting = false;
    int interruptions = 0;

private:
    // The error the call fails with: a fault's, or EINTR; 0 when it goes through.
    int errorFor(Call call, const std::string& name, bool interruptible);
    std::map<int, std::string> names_;  // of the open descriptors
    bool interruptedLast_ = false;
};

// One headless machine: a current folder (which also holds the program
// files), a front-end and the platform over them.
class HeadlessMachine {
public:
    // calls: those its folder writes and removes through.
    explicit HeadlessMachine(FileCalls& calls = FileCalls::system())
        : own_(std::in_place), folder(*own_), platform(frontend, folder.path(), folder.path(), calls) {}
    // A machine in another's folder, as it stands: runs that only read
    // files can share one.
    explicit HeadlessMachine(const TempFolder& shared)
        : folder(shared), platform(frontend, folder.path(), folder.path()) {}
    // Runs a program with the keys given; the script ending ends the run.
    RunResult run(ProgramEntry entry, const KeyScript& keys = {}) {
        frontend.feed(keys);
        return runProgram(platform, entry);
    }
    // Makes an executable of that name present, so startProgram finds it.
    void installProgram(const std::string& name) const { folder.write(name, "#!/bin/true\n"); }
    std::string screen() const { return const_cast<Platform&>(platform).text().text(); }
    std::string row(int r) const { return const_cast<Platform&>(platform).text().rowText(r); }
    // len characters of a row from col, as UTF-8.
    std::string textAt(int r, int col, int len) const {
        return cp437::toUtf8(const_cast<Platform&>(platform).text().rowBytes(r).substr(col - 1, len));
    }
    // Printer jobs written so far, in order, as bytes.
    std::vector<std::string> printerJobs() const;
    // The graphics screen as its pixels are, and the text screen rendered
    // with the font (640 x 400), as PNG files.  False when the file cannot
    // be written or there is no graphics screen.
    bool saveGraphicsPng(const std::filesystem::path& file) const;
    bool saveTextPng(const std::filesystem::path& file) const;

private:
    std::optional<TempFolder> own_;

public:
    const TempFolder& folder;
    HeadlessFrontend frontend;
    Platform platform;
};

}  // namespace sundial
