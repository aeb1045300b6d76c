// Menu 3, the listings: the equation of time as a table of dates in one to
// three columns (minutes and seconds, or minutes and decimals), and the
// points of the current graph with their coordinates.  The rows, the column
// distribution and the graph values are the model's (eqt_tables.h); this is
// the print menu, the pages and the lines.
#include <climits>
#include <string>
#include <vector>

#include "eqt_tables.h"
#include "eqtgraph.h"

namespace sundial {
namespace {

constexpr PrintMenuEntry kEntries[] = {
    {'1', 5, "TIME EQUATION's Values in Minutes and Seconds", PrintSelect::MinutesAndSeconds},
    {'2', 7, "TIME EQUATION's Values in Minutes and Decimals       ", PrintSelect::MinutesAndDecimals},
    {'3', 9, " X , Y  Values to Draw", PrintSelect::GraphValues},
    {'0', 11, "Main Menu'   ", PrintSelect::Leave},
};
constexpr PrintMenuScreen kPrintMenuScreen{
    .entries = kEntries,
    .titleRow = 3,
    .stopRow = 21,
    .stopLine = " ESC Stop Printing   -   SPACE  Interrupt Scrolling",
    .stopColour = pc::LightRed,
    .selectPrompt = "Select ",
};
constexpr int kGraphEntryTailCol = 2 + 6 + 22;  // after entry 3's label and text

// --- the table of the equation of time -------------------------------------------

std::string rule(int length) { return std::string(static_cast<size_t>(length), kLightRule); }

// Heading lines and templates by the number of columns (1..3), for the
// minutes and seconds (choice 1) or the minutes and decimals (choice 2).
struct TableTexts {
    std::string_view heading1;
    std::string_view heading2[2];
    int ruleLength;
    std::string_view line[2];
};
const TableTexts kTableTexts[] = {
    {"  DATE         T.Eq.",
     {" M.   D.      min sec", " M.   D.      minutes"},
     21,
     {"\\ \\   ##     !##  ##", "\\ \\   ##     !##.##"}},
    {"  DATE         T.Eq.             DATE         T.Eq.",
     {" M.   D.      min sec           M.   D.      min sec", " M.   D.      minutes           M.   D.      minutes"},
     52,
     {"\\ \\   ##     !##  ##           \\ \\   ##     !##  ##",
      "\\ \\   ##     !##.##            \\ \\   ##     !##.##"}},
    {"  DATE         T.Eq.          DATE         T.Eq.          DATE         T.Eq.",
     {" M.   D.      min sec        M.   D.      min sec        M.   D.      min sec",
      " M.   D.      minutes        M.   D.      minutes        M.   D.      minuties"},
     77,
     {"\\ \\   ##     !##  ##        \\ \\   ##     !##  ##        \\ \\   ##     !##  ##",
      "\\ \\   ##     !##.##         \\ \\   ##     !##.##         \\ \\   ##     !##.##"}},
};

// Lines of a table page on the screen before a key (empty lines counted);
// paper has no line limit, only the 90 rows of a page of the paged layout.
constexpr PageRule kTablePages{15, INT_MAX, false};
constexpr bool kBeepAtTablePage = true;  // the screen's wait after 90 rows beeps

// --- the graph values ---------------------------------------------------------------

struct GraphValueTexts {
    int ruleLength;
    std::string_view heading1, heading2, line;
    std::string_view continuation;  // the title of later pages
    bool continuationEndsLine;      // else the rule follows on its line
};

const GraphValueTexts& graphValueTexts(GraphType type) {
    static const GraphValueTexts cartesian = {
        61,
        "          DATA        Eq.T.           X            Y             Y",
        "         M.   D.     minutes                  from X Axis     da Base",
        "        \\ \\   ##      !##.##       #####.#       #####.#       #####.#",
        "        X Y GRAPH  ",
        false};
    static const GraphValueTexts lemniscate = {
        68,
        "          DATA        Eq.T.      Decl.        X           X          Y",
        "         M.   D.     minutes       " PC_DEGREE "     f.Left Ed.  f. Y Axis   f. X Axis",
        "        \\ \\   ##      !##.##     ###.##    #####.#     #####.#     #####.#",
        "        LEMNISCATA GRAPH",
        true};
    static const GraphValueTexts polar = {
        68,
        "          DATE       T.Eq.       X        Y       R.from    Dist.      " PC_ALPHA,
        "         G.   M.    minuti                        Center   from C0     " PC_DEGREE,
        "        \\ \\   ##    !##.##    #####.#  #####.#    #####.#  #####.#  #####.#",
        "        POLAR GRAPH  ",
        true};
    switch (type) {
        case GraphType::Lemniscate: return lemniscate;
        case GraphType::Polar: return polar;
        default: return cartesian;
    }
}

// The block that opens a graph-values listing: its graph and its scales.
std::vector<std::string> graphBlock(const GraphGeometry& g) {
    switch (g.type) {
        case GraphType::Lemniscate: {
            std::vector<std::string> b;
            const bool onPlane = lemniscateOnPlane(g.mode);
            if (onPlane) {
                b.push_back("        LEMNISCATA  GRAPH ");
                b.push_back(g.mode == LemniscateMode::HorizontalPlane ? "        ( Y as on a Horizontal Plane )"
                                                                      : "        ( Y as on a Vertical Plane )");
            } else {
                b.push_back(std::string("        LEMNISCATA  GRAPH ") +
                            (g.mode == LemniscateMode::PlusDeclination ? " ( Prop. to + " PC_DELTA " " PC_DEGREE " )"
                                                                       : " ( Prop. to - " PC_DELTA " " PC_DEGREE " )"));
            }
            b.push_back(
                Using("        Area's Dimensions : Base = #####.#      Altezza = #####.#", {g.width, g.height}));
            b.push_back(Using("        X Axis : at                #####.# from Area's Base", {g.yBase}));
            b.push_back(Using("        Y Axis : at                #####.# from Left Edge ", {g.xOffset}));
            b.push_back(Using("        X Axis : Time Equation in Minutes       -  1 Min =#####.#", {g.minuteLength}));
            if (!onPlane)
                b.push_back(Using("        Y Axis : Sun's Declination in " PC_DEGREE "         -  1 " PC_DEGREE
                                  "   =#####.#",
                                  {g.degreeLength}));
            return b;
        }
        case GraphType::Polar:
            return {"        POLAR GRAPH",
                    Using("        External Circle                 -  Radius = #####.#", {g.width}),
                    Using("        Circle with Time. Eq = 0  (C0 ) -  Radius = #####.# ", {g.yBase}),
                    Using("        Internal Circle                 -  Radius = #####.# ",
                          {EqtMin * g.minuteLength + g.yBase}),
                    Using("        Radius's Growth per 1 Min. in Time Eq.    =  ####.##", {g.minuteLength}),
                    // α runs with the days, clockwise, as X and Y and the drawing have them.
                    "        Angle is measured in " PC_DEGREE ", Clockwise from Horizontal Line "};
        default:
            return {"        CARTESIAN GRAPH",
                    Using("        Area's Dimensions : Base = #####.#        Height  = #####.#", {g.width, g.height}),
                    Using("        X Axis : at                #####.# from Area's Base", {g.yBase}),
                    Using("        X Axis : days from the year's beginning -   30 d. =#####.#", {g.thirtyDayLength}),
                    Using("        Y Axis : Time Equation in minutes       -   1 Min =#####.#", {g.minuteLength})};
    }
}

// The rows of a table line, left to right.
std::vector<EqtRowValues> tableLineRows(const EqtModel& model, const DayTable& table, const TableLine& line) {
    std::vector<EqtRowValues> rows;
    for (int c = 0; c < line.count; ++c) rows.push_back(eqtRowValues(model, table, line.rows[static_cast<size_t>(c)]));
    return rows;
}

// The values that fill a table line's template, column by column (they
// refer to the rows' dates).
std::vector<UsingValue> tableLineValues(const std::vector<EqtRowValues>& rows, PrintSelect select) {
    std::vector<UsingValue> values;
    for (const EqtRowValues& v : rows) {
        values.insert(values.end(), {v.date.abbr, v.date.day, v.parts.sign});
        if (select == PrintSelect::MinutesAndSeconds)
            values.insert(values.end(), {v.parts.minutes, v.parts.seconds});
        else
            values.push_back(v.parts.decimals);
    }
    return values;
}

// The graph values' pages as the listing's rule: a page that ends when its
// counter reaches N lines passes N - 1; the screen beeps before its key.
PageRule graphValuesPages(GraphType type) {
    auto passes = [&](bool screen, bool first) { return graphValuesPageLength(type, screen, first) - 1; };
    return {passes(true, false), passes(false, false), true, passes(true, true), passes(false, true)};
}

}  // namespace

void EqtGraph::Printing() {
    if (!ChooseOutput("Display/ Printer    0/1  ")) return;
    while (true) {
        switch (const PrintSelect select = EqtPrintMenu()) {
            case PrintSelect::GraphValues: ListGraphValues(); break;
            case PrintSelect::MinutesAndSeconds:
            case PrintSelect::MinutesAndDecimals:
                if (!ListEqtTable(select)) return;
                break;
            default: return;  // Leave
        }
    }
}

PrintSelect EqtGraph::EqtPrintMenu() {
    drawPrintMenu(kPrintMenuScreen, ListingKind::SunData);
    static constexpr std::string_view graphNames[] = {" the CARTESIAN GRAPH", " the CARTESIAN GRAPH", " the LEMNISCATA",
                                                      " the POLAR GRAPH"};
    const GraphType type = graphFromRecord(record).type;
    at(9, kGraphEntryTailCol, graphNames[static_cast<int>(type)]);
    if (type != GraphType::Polar) PrintingNotes(type);
    const PrintMenuEntry* entry = askPrintMenuKey(kPrintMenuScreen, ListingKind::SunData);
    if (entry == nullptr) return PrintSelect::Leave;
    PromptLine();
    listing.select(ListingSelection{.select = entry->select, .key = entry->key});
    return entry->select;
}

void EqtGraph::PrintingNotes(GraphType type) {
    // How the coordinates are measured, on paper as on the screen.
    p.color(pc::LightRed);
    at(14, 2, "  IN PRINTING");
    const bool cartesian = type == GraphType::Cartesian;
    const LemniscateMode mode = graphFromRecord(record).mode;
    const std::string_view notes[3] = {
        cartesian ? "On X axis : N. of days from year's beginning " : "X measured from Y axis       ",
        cartesian ? "Y measured from X axis       "
                  : (lemniscateOnPlane(mode) ? "Y measured from  Drawing's base  " : "Y measured from  X Axis"),
        cartesian ? "Y measured from  Drawing's base  " : "X measured from  left margin ",
    };
    for (int k = 0; k < 3; ++k) {
        p.color(pc::LightRed, pc::Black);
        at(16 + k, cartesian ? 3 : 4, " - ");
        p.color(pc::LightCyan, pc::Black);
        p.print(notes[k]);
    }
    colour(Text, Background);
}

void EqtGraph::EqtPageHeader(PrintSelect select) {
    Channel& ch = listing.out();
    listing.clearScreen();
    const bool graphValues = select == PrintSelect::GraphValues;
    if (graphValues) ch.write(std::string(8, ' '));
    ch.write(std::string(traits.listingTitle) + "  " + std::string(kCreditText));
    listing.pageNumber(" pag. ");
    ch.write("\n");
    ch.lineEnd();
    if (!graphValues && results.zodiacDays) {
        ch.write(kZodiacNote);
        ch.write("\n");
        ch.lineEnd();
    }
    listing.headerWritten();
}

bool EqtGraph::ListEqtTable(PrintSelect select) {
    Channel& ch = listing.out();
    const EqtTableLayout layout = layoutEqtTable(listedRows(results.dayCount));
    const TableTexts& texts = kTableTexts[layout.columns - 1];
    const int kind = select == PrintSelect::MinutesAndSeconds ? 0 : 1;
    auto header = [&] {
        EqtPageHeader(select);
        ch.writeLine(texts.heading1);
        ch.writeLine(texts.heading2[kind]);
        ch.writeLine(rule(texts.ruleLength));
        listing.headerWritten();
    };
    header();
    int triple = 0;
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        // A page of the paged layout ends after its 30 lines.
        if (page > 0) listing.turnPage(kBeepAtTablePage, header);
        for (const TableLine& line : layout.pages[page].lines) {
            const std::vector<EqtRowValues> rows = tableLineRows(model, results.table, line);
            ch.writeLine(Using(texts.line[kind], tableLineValues(rows, select)));
            listing.count();
            if (++triple == 3) {
                ch.lineEnd();
                triple = 0;
                listing.count();
            }
            listing.pageIfFull(kTablePages, header);
            if (listing.stopRequested()) {
                listing.close();
                return false;
            }
        }
    }
    listing.finish(false);
    return true;
}

bool EqtGraph::askListingRotation() {
    p.color(pc::LightCyan);
    at(14, 3, "Rotation's type : 1 - January month on Horizontal line");
    at(15, 3, "                  2 - Horizontal Graph");
    at(16, 3, "                  3 - Vertical Graph-1");
    at(17, 3, "                  4 - Vertical Graph-2");
    const std::optional<int> rotation = askChoice({.prompt = "Select ", .hi = 4, .enter = 1});
    if (!rotation) return false;
    // 0 keeps the rotation of the last polar listing.
    if (*rotation != 0) listingStartAngle = polarStartAngle(*rotation);
    p.color(pc::White);
    return true;
}

void EqtGraph::ListGraphValues() {
    // The graph as the drawing has it: the record of the last completed size
    // dialogue, not answers an ESC left half changed.
    const GraphGeometry g = graphFromRecord(record);
    if (g.type == GraphType::Polar && !askListingRotation()) return;
    Channel& ch = listing.out();
    const GraphValueTexts& texts = graphValueTexts(g.type);
    const std::string longRule = std::string(8, ' ') + rule(texts.ruleLength);
    int triple = 0;
    auto headings = [&] {
        ch.writeLine(longRule);
        ch.writeLine(texts.heading1);
        ch.writeLine(texts.heading2);
        ch.writeLine(longRule);
        listing.headerWritten();
        triple = 0;  // a new page starts a new three
    };
    // A later page: the header, the continuation title, the headings.
    auto continuation = [&] {
        EqtPageHeader(PrintSelect::GraphValues);
        ch.write(texts.continuation);
        if (texts.continuationEndsLine) ch.lineEnd();
        headings();
    };
    EqtPageHeader(PrintSelect::GraphValues);
    ch.writeLine(longRule);
    for (const std::string& line : graphBlock(g)) ch.writeLine(line);
    headings();

    const PageRule pages = graphValuesPages(g.type);
    const int n = results.dayCount, rows = listedRows(n);
    for (int r = 1; r <= rows; ++r) {
        const EqtRowValues v = eqtRowValues(model, results.table, r);
        const GraphValues gv = graphValues(model, g, results.table, r, listingStartAngle);
        std::vector<UsingValue> values = {v.date.abbr, v.date.day, v.parts.sign, v.parts.decimals};
        for (int k = 0; k < gv.count; ++k) values.push_back(gv.values[static_cast<size_t>(k)]);
        ch.writeLine(Using(texts.line, values));
        // A page is full when its lines reach the page length, on a row or
        // on the empty line after three; the last row ends the listing.
        auto pageIfFull = [&] {
            if (r != rows) listing.pageIfFull(pages, continuation);
        };
        listing.count();
        ++triple;
        if (r == n) {
            ch.writeLine(std::string(8, ' ') + rule(10));
            triple = 0;
        }
        pageIfFull();
        if (triple == 3) {
            ch.lineEnd();
            triple = 0;
            listing.count();
            pageIfFull();
        }
        if (listing.stopRequested()) break;
    }
    listing.finish(false);
}

}  // namespace sundial
