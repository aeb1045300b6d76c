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
    {'1', 5, "TIME EQUATION's Values in Minutes and Seconds", PrintSelect::ChoiceOnly},
    {'2', 7, "TIME EQUATION's Values in Minutes and Decimals       ", PrintSelect::ChoiceOnly},
    {'3', 9, " X , Y  Values to Draw", PrintSelect::ChoiceOnly},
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

constexpr std::string_view kRule = "\xC4";  // ─

std::string rule(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += kRule;
    return s;
}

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

// Lines of a table page on the screen before a key (empty lines counted).
constexpr PageRule kTableScreenPage{15, INT_MAX, false};

// --- the graph values ---------------------------------------------------------------

struct GraphValueTexts {
    int ruleLength;
    std::string_view heading1, heading2, line;
    std::string_view continuation;  // the title of later pages
    bool continuationEndsLine;      // else the rule follows on its line
};

const GraphValueTexts& graphValueTexts(GraphType type) {
    static const GraphValueTexts cartesian = {
        61, "          DATA        Eq.T.           X            Y             Y",
        "         M.   D.     minutes                  from X Axis     da Base",
        "        \\ \\   ##      !##.##       #####.#       #####.#       #####.#", "        X Y GRAPH  ", false};
    static const GraphValueTexts lemniscate = {
        68, "          DATA        Eq.T.      Decl.        X           X          Y",
        "         M.   D.     minutes       \xF8     f.Left Ed.  f. Y Axis   f. X Axis",
        "        \\ \\   ##      !##.##     ###.##    #####.#     #####.#     #####.#", "        LEMNISCATA GRAPH", true};
    static const GraphValueTexts polar = {
        68, "          DATE       T.Eq.       X        Y       R.from    Dist.      \xE0",
        "         G.   M.    minuti                        Center   from C0     \xF8",
        "        \\ \\   ##    !##.##    #####.#  #####.#    #####.#  #####.#  #####.#", "        POLAR GRAPH  ", true};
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
                            (g.mode == LemniscateMode::PlusDeclination ? " ( Prop. to + \xEB \xF8 )"
                                                                       : " ( Prop. to - \xEB \xF8 )"));
            }
            b.push_back(Using("        Area's Dimensions : Base = #####.#      Altezza = #####.#", {g.width, g.height}));
            b.push_back(Using("        X Axis : at                #####.# from Area's Base", {g.yBase}));
            b.push_back(Using("        Y Axis : at                #####.# from Left Edge ", {g.xOffset}));
            b.push_back(Using("        X Axis : Time Equation in Minutes       -  1 Min =#####.#", {g.minuteLength}));
            if (!onPlane)
                b.push_back(Using("        Y Axis : Sun's Declination in \xF8         -  1 \xF8   =#####.#", {g.degreeLength}));
            return b;
        }
        case GraphType::Polar:
            return {"        POLAR GRAPH",
                    Using("        External Circle                 -  Radius = #####.#", {g.width}),
                    Using("        Circle with Time. Eq = 0  (C0 ) -  Radius = #####.# ", {g.yBase}),
                    Using("        Internal Circle                 -  Radius = #####.# ", {EqtMin * g.minuteLength + g.yBase}),
                    Using("        Radius's Growth per 1 Min. in Time Eq.    =  ####.##", {g.minuteLength}),
                    "        Angle is measured in \xF8, Counterclockwise from Horizontal Line "};
        default:
            return {"        CARTESIAN GRAPH",
                    Using("        Area's Dimensions : Base = #####.#        Height  = #####.#", {g.width, g.height}),
                    Using("        X Axis : at                #####.# from Area's Base", {g.yBase}),
                    Using("        X Axis : days from the year's beginning -   30 d. =#####.#", {g.thirtyDayLength}),
                    Using("        Y Axis : Time Equation in minutes       -   1 Min =#####.#", {g.minuteLength})};
    }
}

}  // namespace

void EqtGraph::Printing() {
    if (!ChooseOutput("Display/ Printer    0/1  ")) return;
    while (true) {
        const int choice = EqtPrintMenu();
        if (choice == 0) return;
        if (choice == 3) ListGraphValues();
        else if (!ListEqtTable(choice)) return;
    }
}

int EqtGraph::EqtPrintMenu() {
    drawPrintMenu(kPrintMenuScreen, ListingKind::SunData);
    static constexpr std::string_view graphNames[] = {" the CARTESIAN GRAPH", " the CARTESIAN GRAPH", " the LEMNISCATA",
                                                      " the POLAR GRAPH"};
    const GraphType type = graphFromRecord(record).type;
    at(9, kGraphEntryTailCol, graphNames[static_cast<int>(type)]);
    if (type != GraphType::Polar) {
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
    const PrintMenuEntry* entry = askPrintMenuKey(kPrintMenuScreen, ListingKind::SunData);
    if (entry == nullptr) return 0;
    PromptLine();
    listing.select(ListingSelection{.choice = entry->key - '0'});
    return listing.choice();
}

void EqtGraph::EqtPageHeader(int choice) {
    Channel& ch = listing.out();
    listing.clearScreen();
    if (choice == 3) ch.write(std::string(8, ' '));
    ch.write(std::string(traits.listingTitle) + "  " + std::string(kCreditText));
    listing.pageNumber(" pag. ");
    ch.write("\n");
    ch.lineEnd();
    if (choice != 3 && results.zodiacDays) {
        ch.write(kZodiacNote);
        ch.write("\n");
        ch.lineEnd();
    }
    listing.headerWritten();
}

bool EqtGraph::ListEqtTable(int choice) {
    Channel& ch = listing.out();
    const EqtTableLayout layout = layoutEqtTable(listedRows(results.dayCount));
    const TableTexts& texts = kTableTexts[layout.columns - 1];
    const int kind = choice - 1;  // 0 minutes and seconds, 1 decimals
    auto header = [&] {
        EqtPageHeader(choice);
        ch.writeLine(texts.heading1);
        ch.writeLine(texts.heading2[kind]);
        ch.writeLine(rule(texts.ruleLength));
        listing.headerWritten();
    };
    header();
    int triple = 0;
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        if (page > 0) {
            // A page of the paged layout is full after its 30 lines.
            if (listing.onScreen()) {
                listing.screenWait(true);
                p.cls();
            } else {
                listing.nextPage();
            }
            header();
        }
        for (const TableLine& line : layout.pages[page].lines) {
            // The rows of the line, left to right, fill the template's columns.
            std::vector<EqtRowValues> rows;
            for (int c = 0; c < line.count; ++c)
                rows.push_back(eqtRowValues(model, results.table, line.rows[static_cast<size_t>(c)]));
            std::vector<UsingValue> values;
            for (const EqtRowValues& v : rows) {
                values.insert(values.end(), {v.date.abbr, v.date.day, v.parts.sign});
                if (kind == 0) values.insert(values.end(), {v.parts.minutes, v.parts.seconds});
                else values.push_back(v.parts.decimals);
            }
            const std::string text = Using(texts.line[kind], values);
            ch.writeLine(text);
            listing.count();
            if (++triple == 3) {
                ch.lineEnd();
                triple = 0;
                listing.count();
            }
            if (listing.onScreen()) listing.pageIfFull(kTableScreenPage, header);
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
    while (true) {
        PromptLine();
        p.print("Select ");
        int code = GetKey(p).code;
        if (code == keycode::Esc) return false;
        if (code == keycode::Enter) code = '1';
        if (code < '0' || code > '4') continue;
        // 0 keeps the rotation of the last polar listing.
        if (code != '0') listingStartAngle = polarStartAngle(code - '0');
        p.color(pc::White);
        return true;
    }
}

void EqtGraph::ListGraphValues() {
    // The graph as the drawing has it: the record of the last completed size
    // dialogue, not answers an ESC left half changed.
    const GraphGeometry g = graphFromRecord(record);
    if (g.type == GraphType::Polar && !askListingRotation()) return;
    Channel& ch = listing.out();
    const GraphValueTexts& texts = graphValueTexts(g.type);
    const std::string longRule = std::string(8, ' ') + rule(texts.ruleLength);
    auto headings = [&] {
        ch.writeLine(longRule);
        ch.writeLine(texts.heading1);
        ch.writeLine(texts.heading2);
        ch.writeLine(longRule);
        listing.headerWritten();
    };
    EqtPageHeader(3);
    ch.writeLine(longRule);
    for (const std::string& line : graphBlock(g)) ch.writeLine(line);
    headings();

    const bool screen = listing.onScreen();
    int pageLength = graphValuesPageLength(g.type, screen, true);
    const int n = results.dayCount;
    int triple = 0;
    for (int r = 1; r <= listedRows(n); ++r) {
        const EqtRowValues v = eqtRowValues(model, results.table, r);
        const GraphValues gv = graphValues(model, g, results.table, r, listingStartAngle);
        std::vector<UsingValue> values = {v.date.abbr, v.date.day, v.parts.sign, v.parts.decimals};
        for (int k = 0; k < gv.count; ++k) values.push_back(gv.values[static_cast<size_t>(k)]);
        ch.writeLine(Using(texts.line, values));
        // A page is full when its lines reach the page length, on a row or
        // on the empty line after three; a new page starts a new three.
        auto pageIfFull = [&] {
            if (listing.lines() < pageLength || r == listedRows(n)) return;
            if (screen) {
                listing.screenWait(true);
                p.cls();
            } else {
                listing.nextPage();
            }
            EqtPageHeader(3);
            ch.write(texts.continuation);
            if (texts.continuationEndsLine) ch.lineEnd();
            headings();
            triple = 0;
            pageLength = graphValuesPageLength(g.type, screen, false);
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
