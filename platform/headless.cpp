#include "headless.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace sundial {

std::optional<KeyEvent> HeadlessFrontend::readKey(bool wait) {
    // A pause marker (no character, no scan code) ends the typeahead: until
    // the program waits for a key, nothing more is waiting.
    if (!keys.empty() && keys.front() == KeyEvent{0, 0}) {
        if (!wait) return std::nullopt;
        while (!keys.empty() && keys.front() == KeyEvent{0, 0}) keys.pop_front();
    }
    if (keys.empty()) {
        if (wait) throw ScriptEnded{};
        return std::nullopt;
    }
    KeyEvent k = keys.front();
    keys.pop_front();
    return k;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / ("sundial-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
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

std::vector<std::string> HeadlessMachine::printerJobs() const {
    std::vector<std::string> jobs;
    for (const auto& name : platform.folder().list("lpt1-*.prn")) jobs.push_back(folder.read(name));
    return jobs;
}

}  // namespace sundial
