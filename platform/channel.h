// Output channels of the listings: the screen device "scrn:" and the printer
// device "lpt1:".
#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace sundial {

class Platform;

class Channel {
public:
    virtual ~Channel() = default;
    // Writes text.  On the screen, byte 12 clears it and bytes 10 and 13 end
    // the line; on the printer every byte goes out as it is.
    virtual void write(std::string_view bytes) = 0;
    // Line end: CR LF on the printer.
    virtual void lineEnd() = 0;
    // Moves to a column (1-based) with blanks; to the next line first when
    // the column is already passed.
    virtual void tab(int col) = 0;
    virtual bool isScreen() const = 0;
    void writeLine(std::string_view bytes) {
        write(bytes);
        lineEnd();
    }
};

class ScreenChannel : public Channel {
public:
    explicit ScreenChannel(Platform& p) : p_(p) {}
    void write(std::string_view bytes) override;
    void lineEnd() override;
    void tab(int col) override;
    bool isScreen() const override { return true; }

private:
    Platform& p_;
};

// A printer job: the bytes go to a new file lpt1-NNNN.prn in the current
// folder, NNNN counting up.  RunError DeviceFault when the printer is not
// ready or a write fails.
class PrinterChannel : public Channel {
public:
    explicit PrinterChannel(Platform& p);
    ~PrinterChannel() override;
    void write(std::string_view bytes) override;
    void lineEnd() override;
    void tab(int col) override;
    bool isScreen() const override { return false; }
    const std::string& fileName() const { return name_; }

private:
    Platform& p_;
    std::ofstream out_;
    std::string name_;
    int column_ = 1;
};

}  // namespace sundial
