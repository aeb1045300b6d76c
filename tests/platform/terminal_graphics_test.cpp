// The graphics screens in a real terminal: the demo program runs in a
// detached tmux pane with no display; the pane must show the braille
// picture and the text cells that the headless run of the same keys gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cp437.h"
#include "headless.h"
#include "term_picture.h"

namespace sundial {
int gfxdemo_main(Platform&);
}

namespace sundial {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string shell(const std::string& cmd) {
    std::string out;
    FILE* f = ::popen(cmd.c_str(), "r");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    ::pclose(f);
    return out;
}

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    return s;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(rtrim(text.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

class TerminalGraphicsTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (shell("command -v tmux").empty()) GTEST_SKIP() << "tmux not installed";
        ::setenv("LC_ALL", "C.UTF-8", 1);  // so tmux hands back UTF-8
        ::unsetenv("TMUX");
        auto [cols, rows] = GetParam();
        cols_ = cols;
        rows_ = rows;
        // A server of its own for each size: the last case's server, told to
        // end, may still hold its socket, and a session started there dies
        // with it.
        socket_ = "gfxterm-" + std::to_string(::getpid()) + "-" + std::to_string(cols) + "x" + std::to_string(rows);
        dir_ = fs::temp_directory_path() / socket_;
        fs::create_directories(dir_);
        tmux("new-session -d -s main -c '" + dir_.string() + "' -x " + std::to_string(cols) + " -y " +
             std::to_string(rows) +
             " 'env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color " GFXDEMO_PATH "; sleep 30'");
    }

    void TearDown() override {
        if (socket_.empty()) return;
        tmux("kill-server");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string tmux(const std::string& args) {
        return shell("tmux -L " + socket_ + " -f /dev/null " + args + " 2>&1");
    }

    std::vector<std::string> pane() { return lines(tmux("capture-pane -p -t main")); }

    // What the pane must show after keys: the text screen or the picture.
    std::vector<std::string> expected(const KeyScript& keys) {
        HeadlessMachine m;
        m.run(gfxdemo_main, keys);
        std::vector<std::string> want;
        const Platform& p = m.platform;
        if (const_cast<Platform&>(p).screenMode() == ScreenMode::Text) {
            for (int r = 1; r <= kTextRows; ++r) want.push_back(rtrim(m.row(r)));
        } else {
            TermPicture pic = graphicsToCells(const_cast<Platform&>(p).graphics(), rows_, cols_);
            for (int r = 0; r < pic.rows; ++r) {
                std::string s;
                for (int c = 0; c < pic.cols; ++c) cp437::appendUtf8(s, pic.at(r, c).ch);
                want.push_back(rtrim(s));
            }
        }
        while (want.size() < static_cast<size_t>(rows_)) want.push_back("");
        return want;
    }

    bool waitFor(const std::vector<std::string>& want) {
        // A generous deadline: a loaded machine may be slow, a working one is quick.
        auto until = Clock::now() + std::chrono::seconds(60);
        std::vector<std::string> got;
        do {
            got = pane();
            while (got.size() < want.size()) got.push_back("");
            if (got == want) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (Clock::now() < until);
        for (size_t i = 0; i < want.size(); ++i)
            if (got[i] != want[i]) ADD_FAILURE() << "row " << i + 1 << "\n got:  " << got[i] << "\n want: " << want[i];
        return false;
    }

    void keys(const std::string& k) { tmux("send-keys -t main " + k); }

    std::string socket_;
    fs::path dir_;
    int cols_ = 0, rows_ = 0;
};

TEST_P(TerminalGraphicsTest, PictureAndTextCellsFollowTheProgram) {
    ASSERT_TRUE(waitFor(expected({})));
    keys("v");
    ASSERT_TRUE(waitFor(expected(KeyScript("v"))));
    // Keys work as in text mode; the label printed on the picture follows.
    keys("x Up");
    ASSERT_TRUE(waitFor(expected(KeyScript("vx").ext(scan::Up))));
    keys("g");
    ASSERT_TRUE(waitFor(expected(KeyScript("vx").ext(scan::Up).type("g"))));
    keys("t");
    ASSERT_TRUE(waitFor(expected(KeyScript("vx").ext(scan::Up).type("gt"))));
    keys("0");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalGraphicsTest,
                         ::testing::Values(std::pair{80, 25}, std::pair{80, 30}, std::pair{170, 62}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace sundial
