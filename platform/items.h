// Item files: the text form of SETUP.GNM and palette.std.  Items are
// separated by commas or line ends; a text item may be quoted.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sundial {

// Where an item stands in its file, for the line that tells a user what to
// mend: the item's number (from 1) and its line.
struct ItemPlace {
    int item = 0, line = 0;
    bool emptyLine = false;  // the line is empty
};

class ItemReader {
public:
    explicit ItemReader(std::string bytes) : data_(std::move(bytes)) {}

    // Next text item: leading blanks skipped; ends at a comma or line end
    // (consumed); a quoted item ends at the closing quote.  Trailing blanks
    // of an unquoted item are dropped.  RunError InputPastEnd at the end.
    std::string readText();
    // Next number item: the decimal number that stands there (0 when none).
    double readNumber();
    float readSingle() { return static_cast<float>(readNumber()); }
    // Number item rounded to the nearest integer; RunError Overflow outside
    // the 16-bit range.
    int16_t readInt16();
    bool atEnd();
    // The item the last read failed on: for Overflow the item too large;
    // for InputPastEnd the first empty line passed over where an item
    // should have stood (the items after it moved up a line, so the file
    // ran out), else the item missing at the end and the line it belongs on.
    ItemPlace failedAt() const;

private:
    // Passes over empty lines and leading blanks to the next item and
    // counts it; RunError InputPastEnd when there is none.
    void startItem();
    void skipBlanks();
    void skipSeparator();
    void skipLineEnd();
    bool atLineEnd() const;
    bool atLineStart() const;
    std::string data_;
    size_t pos_ = 0;
    int line_ = 1;        // the line pos_ stands on
    int items_ = 0;       // items started
    int itemLine_ = 0;    // the line the last item started stands on
    bool ended_ = false;  // an item was read past the end
    ItemPlace firstEmpty_;
};

// Writes items one per line with CR LF line ends; a text that would not
// read back as itself bare (empty, a comma, edge blanks) is quoted.
class ItemWriter {
public:
    ItemWriter& text(std::string_view s);
    // A number in the plain number form: sign position, digits, one blank.
    ItemWriter& number(float v);
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// The plain number form: a minus sign or a blank, the shortest decimal form
// of the single-precision value with at most 7 significant digits (no 0
// before the point), and one trailing blank; 1E+07 style from 10 000 000 up.
std::string plainNumber(float v);
// The same without the sign position and trailing blank (" 45.3 " -> "45.3",
// "-7.4 " -> "-7.4").
std::string numberDigits(float v);

// The number that the leading part of a text spells: optional blanks, an
// optional sign, digits and at most one decimal point (an exponent is read
// too).  "12,5" gives 12, "1/2" gives 1, no number at all gives 0.
double leadingNumber(std::string_view text);

}  // namespace sundial
