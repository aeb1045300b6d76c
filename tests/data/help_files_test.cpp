// The help files shipped in data/.  A design program reads its help file
// strictly line by line into pages of fixed rows, so each file must hold
// exactly the lines its pages take, end every line with CR LF, and keep
// every line within the columns its row leaves free: a title before the
// credit text on row 1, a line beside a figure before the figure (column
// 45), any other line before the last column (a full row would leave an
// empty one behind it).  The page layouts below are those of the programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFigureLeftCol = 45;  // a help figure covers columns 45..80
constexpr int kFigureLastRow = 15;  // of rows 1..15
constexpr int kLastCol = 79;        // column 80 stays blank

// Lines of one page, one per row from first to last, printed from col.
struct Run {
    int first = 0;
    int last = 0;
    int col = 1;
    bool marked = false;  // printed in another colour: a heading-like line
};

struct Page {
    int creditCol = 0;  // the credit text on row 1; 0: no title line either
    bool figure = false;
    std::vector<Run> runs;
};

struct HelpLayout {
    std::string_view file;
    std::vector<Page> pages;
};

// Test output names the file, not the bytes of the layout.
void PrintTo(const HelpLayout& layout, std::ostream* os) { *os << layout.file; }

Run rows(int first, int last) { return Run{first, last, 1, false}; }
Run marked(int row) { return Run{row, row, 1, true}; }

const std::vector<HelpLayout>& layouts() {
    static const std::vector<HelpLayout> all = {
        {"helpflat.hin",
         {{31, true, {rows(2, 8), marked(9), rows(10, 11), rows(13, 14), marked(15), rows(16, 22)}},
          {31, true, {rows(2, 5), marked(6), rows(7, 11), marked(12), rows(13, 19), marked(20), rows(21, 22)}}}},
        {"helpoldh.hin",
         {{66, false, {rows(3, 22)}},
          {31, true, {rows(2, 8), marked(9), rows(10, 14), marked(15), rows(16, 22)}},
          {31, true, {rows(3, 6), marked(7), rows(8, 12), marked(13), rows(14, 20), marked(21), rows(22, 23)}}}},
        {"helptwin.hin",
         {{67, false, {rows(3, 22)}},
          {67, false, {rows(3, 22)}},
          {31, true, {rows(3, 9), marked(10), rows(11, 14), marked(15), rows(16, 20)}},
          {31, true, {rows(3, 5), marked(7), rows(8, 9), marked(10), rows(11, 18), marked(19), rows(20, 21)}}}},
        {"helpsolo.hin",
         {{67, false, {rows(3, 20)}},
          {67, false, {rows(3, 23)}},
          {31, true, {rows(4, 9), marked(10), rows(12, 14), marked(15), rows(17, 20)}},
          // The marked line of row 19 is printed over the last line of the
          // group before it.
          {31, true, {rows(4, 6), marked(7), rows(9, 11), marked(12), rows(14, 19), marked(19), rows(20, 21)}}}},
        {"helpvcyl.hin",
         {{67, false, {rows(3, 19)}},
          {67, false, {rows(3, 22)}},
          {67, false, {rows(3, 17)}},
          {67, false, {rows(3, 18)}},
          {67, false, {rows(3, 21)}}}},
        {"helphcyl.hin",
         {{66, false, {rows(3, 19)}},
          {66, false, {rows(3, 19)}},
          {66, false, {rows(3, 20)}},
          {66, false, {rows(3, 14)}},
          // Page 5 prints its first line on row 3 and starts over it.
          {66, false, {rows(3, 3), rows(3, 21)}}}},
        {"helpcone.hin",
         {{66, false, {rows(3, 20)}},
          {66, false, {rows(3, 22)}},
          {66, false, {rows(3, 17)}},
          {66, false, {rows(3, 18)}},
          {66, false, {rows(3, 21)}},
          // Under the three diagrams: no title, the first line from column 2.
          {0, false, {Run{17, 17, 2, false}, rows(18, 22)}}}},
        {"helpeqtg.hin",
         {{66, false, {rows(3, 21)}},
          {66, false, {rows(3, 14), marked(15), rows(16, 20)}},
          {66, false, {rows(3, 22)}},
          {66, false, {marked(3), rows(4, 21)}},
          {66, false, {marked(3), rows(4, 4), marked(5), rows(6, 21), marked(22), marked(23)}}}},
    };
    return all;
}

// One body line as the page prints it.
struct Placed {
    int row;
    int col;
    bool marked;
};

// The body lines of a page in the order the file holds them.  Runs are
// listed by rows above (with the marked rows among them); the file order
// is the order of the rows, and where two lines share a row the unmarked
// one comes first (it is the one printed over).
std::vector<Placed> bodyLines(const Page& page) {
    std::vector<Placed> lines;
    for (const Run& run : page.runs)
        for (int r = run.first; r <= run.last; ++r) lines.push_back({r, run.col, run.marked});
    std::stable_sort(lines.begin(), lines.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : !a.marked && b.marked;
    });
    return lines;
}

int pageLineCount(const Page& page) { return (page.creditCol > 0 ? 1 : 0) + static_cast<int>(bodyLines(page).size()); }

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::filesystem::path dataDir() { return std::filesystem::path(SOURCE_DIR) / "data"; }

// The lines of the file, each of which must end with CR LF; a fault is
// reported with its line number.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        const size_t stop = end == std::string::npos ? bytes.size() : end;
        const std::string line = bytes.substr(start, stop - start);
        const int number = static_cast<int>(lines.size()) + 1;
        EXPECT_NE(end, std::string::npos) << "line " << number << " has no CR LF at its end";
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 32 && c < 127)
                << "line " << number << " holds the byte " << int(c) << " (only printable ASCII, no lone CR or LF)";
        lines.push_back(line);
        start = stop + 2;
    }
    return lines;
}

class HelpFile : public testing::TestWithParam<HelpLayout> {};

TEST_P(HelpFile, HoldsExactlyItsPagesInRowsThatFit) {
    const HelpLayout& layout = GetParam();
    const std::string bytes = readFile(dataDir() / layout.file);
    ASSERT_FALSE(bytes.empty()) << layout.file << " is missing or empty";
    const std::vector<std::string> lines = crlfLines(bytes);

    int expected = 0;
    for (const Page& page : layout.pages) expected += pageLineCount(page);
    ASSERT_EQ(static_cast<int>(lines.size()), expected)
        << layout.file << ": the pages read " << expected << " lines; fewer stop the help, more are never read";

    size_t next = 0;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        const Page& page = layout.pages[p];
        SCOPED_TRACE(std::string(layout.file) + " page " + std::to_string(p + 1));
        if (page.creditCol > 0) {
            const std::string& title = lines[next++];
            EXPECT_FALSE(title.empty()) << "a page has a title";
            EXPECT_LE(static_cast<int>(title.size()), page.creditCol - 2)
                << "the title ends a blank before the credit text: " << title;
        }
        const std::vector<Placed> placed = bodyLines(page);
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& at = placed[i];
            const std::string& text = lines[next++];
            const bool besideFigure = page.figure && at.row <= kFigureLastRow;
            const int width = (besideFigure ? kFigureLeftCol - 1 : kLastCol) - at.col + 1;
            EXPECT_LE(static_cast<int>(text.size()), width) << "row " << at.row << ": " << text;
            if (at.marked) {
                EXPECT_FALSE(text.empty()) << "the marked row " << at.row << " holds a heading";
            }
            const bool overprinted = i + 1 < placed.size() && placed[i + 1].row == at.row;
            if (overprinted) {
                EXPECT_TRUE(text.empty()) << "row " << at.row << " is printed over; its first line stays empty";
            }
        }
    }
}

std::string layoutName(const testing::TestParamInfo<HelpLayout>& info) {
    return std::string(info.param.file.substr(0, info.param.file.find('.')));
}

INSTANTIATE_TEST_SUITE_P(Shipped, HelpFile, testing::ValuesIn(layouts()), layoutName);

// Each page layout above, against the line totals the programs take.
TEST(HelpLayouts, ReadTheProgramsLineTotals) {
    const std::map<std::string_view, std::vector<int>> perPage = {
        {"helpflat.hin", {21, 22}},
        {"helpoldh.hin", {21, 22, 22}},
        {"helptwin.hin", {21, 21, 19, 19}},
        {"helpsolo.hin", {19, 22, 16, 18}},
        {"helpvcyl.hin", {18, 21, 16, 17, 20}},
        {"helphcyl.hin", {18, 18, 19, 13, 21}},
        {"helpcone.hin", {19, 21, 16, 17, 20, 6}},
        {"helpeqtg.hin", {20, 19, 21, 20, 22}},
    };
    ASSERT_EQ(layouts().size(), perPage.size());
    for (const HelpLayout& layout : layouts()) {
        SCOPED_TRACE(std::string(layout.file));
        ASSERT_EQ(perPage.count(layout.file), 1u);
        std::vector<int> counts;
        for (const Page& page : layout.pages) counts.push_back(pageLineCount(page));
        EXPECT_EQ(counts, perPage.at(layout.file));
    }
}

// Every help file in data/ has its layout here, so none ships unchecked.
TEST(HelpLayouts, CoverEveryShippedHelpFile) {
    std::set<std::string> shipped, known;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (entry.path().extension() == ".hin") shipped.insert(entry.path().filename().string());
    for (const HelpLayout& layout : layouts()) known.insert(std::string(layout.file));
    EXPECT_EQ(shipped, known);
}

}  // namespace
