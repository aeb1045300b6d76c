// The PC the suite was written for, as one object: text screen, keyboard,
// speaker, the current folder, the listing channels and the printer, and
// starting another program.  Every program of the suite is a function over
// a Platform and touches nothing else.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "channel.h"
#include "folder.h"
#include "frontend.h"
#include "keys.h"
#include "run_error.h"
#include "video.h"

namespace sundial {

class Platform {
public:
    // currentDir: the folder the program runs in (data files, design files,
    // printer jobs).  programDir: where the suite's executables are.
    // calls: those the folder writes through (a test's, to watch them).
    Platform(Frontend& frontend, std::filesystem::path currentDir, std::filesystem::path programDir,
             FileCalls& calls = FileCalls::system());

    // --- screen ------------------------------------------------------------
    // The calls below write on the text screen in text mode and on the
    // graphics screen in the graphics modes (there in the drawing colour,
    // the background being colour 0).
    Video& video() { return video_; }
    TextScreen& text() { return video_.text; }
    GraphicsScreen& graphics() { return video_.graphics; }
    ScreenMode screenMode() const { return video_.mode; }
    // Switches the screen mode; every switch clears the screen it shows.
    void setScreenMode(ScreenMode mode);
    void cls() {
        if (graphicsMode())
            video_.graphics.clear();
        else
            video_.text.clear();
    }
    void locate(int row, int col) {
        if (graphicsMode())
            video_.graphics.locate(row, col);
        else
            video_.text.locate(row, col);
    }
    void color(int fg, int bg) {
        if (graphicsMode())
            video_.graphics.setColour(fg);
        else
            video_.text.setColour(fg, bg);
    }
    void color(int fg) {
        if (graphicsMode())
            video_.graphics.setColour(fg);
        else
            video_.text.setForeground(fg);
    }
    // Prints CP437 text at the cursor; printLine also ends the line.
    void print(std::string_view s) {
        if (graphicsMode())
            video_.graphics.print(s);
        else
            video_.text.print(s);
    }
    void printLine(std::string_view s = {}) {
        print(s);
        if (graphicsMode())
            video_.graphics.newLine();
        else
            video_.text.newLine();
    }
    void printAt(int row, int col, std::string_view s) {
        locate(row, col);
        print(s);
    }
    void showCursor(bool on) { video_.text.showCursor(on); }
    int cursorRow() const { return graphicsMode() ? video_.graphics.row() : video_.text.row(); }
    int cursorCol() const { return graphicsMode() ? video_.graphics.col() : video_.text.col(); }

    // --- keyboard --------------------------------------------------------
    // Waits for the next key (the screen is shown first).
    KeyEvent waitKey();
    // The next key if one is waiting, without waiting.
    std::optional<KeyEvent> inkey();
    bool keyWaiting();
    void flushKeys();

    // --- speaker ---------------------------------------------------------
    void tone(double hz, double seconds) { frontend_.tone(hz, seconds); }

    // --- files -----------------------------------------------------------
    const Folder& folder() const { return folder_; }

    // --- listing channels and printer -------------------------------------
    // "scrn:" gives the screen; "lpt1:" or "lpt1" a printer job.
    std::unique_ptr<Channel> openChannel(std::string_view device);
    bool printerReady() { return frontend_.printerOnline() && folder_.writable(); }
    // The next printer file name, lpt1-NNNN.prn (used by PrinterChannel).
    std::string nextPrinterFile() const;

    // --- programs --------------------------------------------------------
    // Ends this program and starts the named one of the suite in its place.
    // RunError FileNotFound when there is no such executable.
    [[noreturn]] void startProgram(std::string_view name);

    // Shows the screen now (a program that computes for long calls it after
    // drawing "CALCULATION" so the user sees it at once).
    void present() { frontend_.present(video_); }

    // --- the end of a program ---------------------------------------------
    // The run-time error that ends the program, named by the program where
    // it shows the error itself, else by the runner.
    void endsWith(const RunError& e) { endError_ = e; }
    const std::optional<RunError>& endError() const { return endError_; }

private:
    bool graphicsMode() const { return video_.mode != ScreenMode::Text; }

    Frontend& frontend_;
    Video video_;
    Folder folder_;
    std::filesystem::path programDir_;
    std::optional<KeyEvent> pending_;
    std::optional<RunError> endError_;
};

}  // namespace sundial
