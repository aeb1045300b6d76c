// The headless front-end: keys from a script, the screen kept in memory,
// beeps, printer jobs and started programs recorded.  Tests run whole
// programs through it in process.
#pragma once
#include <deque>
#include <filesystem>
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

// One headless machine: a current folder (which also holds the program
// files), a front-end and the platform over them.
class HeadlessMachine {
public:
    HeadlessMachine() : platform(frontend, folder.path(), folder.path()) {}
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

    TempFolder folder;
    HeadlessFrontend frontend;
    Platform platform;
};

}  // namespace sundial
