#include "cone_help.h"

#include "pc_names.h"

namespace sundial {
namespace {

// The oblique circles of the figures: a horizontal circle seen from a little above.
constexpr double kOblique = 0.25;
// The arcs of the figures' coordinates: from the front of the cone to the
// generatrix through P.
constexpr double kFront = 4.67, kToP = 6, kToPOnBase = 5.2;

struct Label {
    int row, col;
    std::string_view text;
};

// One figure in its view port: the window x -75..75, y 0..200 (up).
struct Figure {
    int left, right;  // view port columns, pixels (rows 0..200)
    Label number, meridian, sun, g, r, p, y;
    std::vector<Label> x;  // the x labels (x, or x1 and x2)
    bool truncated;        // diagram 3: the cut cone
    bool baseArcs;         // the x measured along a base (diagrams 2 and 3)
};

void print(Platform& p, int colour, const Label& l) {
    p.color(colour);
    p.printAt(l.row, l.col, l.text);
}

void drawFigure(Platform& p, const Figure& f) {
    GraphicsScreen& g = p.graphics();
    g.setView(f.left, 0, f.right, 200);
    g.setWindow(-75, 0, 75, 200, true);
    // The number.
    g.circle(-35, 180, 10, pc::White);
    print(p, pc::White, f.number);
    // The cone.
    g.arc(0, 20, 60, 3.1, 6.2, pc::LightCyan, kOblique);
    if (f.truncated) {
        g.circle(0, 120, 26, pc::LightCyan, kOblique);
        g.line(26, 120, 60, 20, pc::LightCyan);
        g.line(-26, 120, -60, 20, pc::LightCyan);
    } else {
        g.line(0, 200, 60, 20, pc::LightCyan);
        g.line(0, 200, -60, 20, pc::LightCyan);
    }
    // The meridian.
    if (f.truncated) {
        g.line(0, 0, 0, 120, pc::LightRed);
        g.line(0, 120, 0, 200, pc::LightRed, 0x9249);
    } else {
        g.line(0, 0, 0, 200, pc::LightRed);
    }
    print(p, pc::LightRed, f.meridian);
    // P's coordinates: the generatrix and the arcs from the meridian.
    const int arcColour = f.baseArcs ? pc::LightCyan : pc::Yellow;
    if (!f.truncated) g.line(30, 5, 18.8, 78, pc::Yellow);
    g.arc(0, 80, 20, kFront, kToP, arcColour, kOblique);
    if (f.truncated) {
        g.line(30, 5, 18.8, 78, pc::Yellow);
        g.line(13.5, 112, 18.8, 78, pc::Yellow, 0x9249);
    }
    if (f.baseArcs) {
        for (double radius : {60.0, 62.0}) g.arc(0, 20, radius, kFront, kToPOnBase, pc::Yellow, kOblique);
        if (f.truncated)
            for (double centre : {119.0, 120.0}) g.arc(0, centre, 26, kFront, kToPOnBase, pc::Yellow, kOblique);
    }
    print(p, pc::Yellow, f.p);
    for (const Label& l : f.x) print(p, pc::Yellow, l);
    print(p, pc::Yellow, f.y);
    // The sun's ray through G to P.
    g.line(70, 200, 18.8, 78, pc::Brown);
    print(p, pc::Brown, f.sun);
    // G and its distance from the axis.
    g.circle(48.8, 148, 2, pc::LightGreen);
    g.line(48.8, 148, 0, 180, pc::LightGreen);
    print(p, pc::LightGreen, f.g);
    print(p, pc::LightGreen, f.r);
    g.resetView();
}

void drawConeFigures(Platform& p, const ColourTable&) {
    static const Figure figures[] = {
        {0,
         200,
         {2, 7, "1"},
         {16, 9, "Meridian"},
         {1, 23, "Sun"},
         {4, 24, "G"},
         {3, 19, "r"},
         {9, 17, "P"},
         {12, 18, "y"},
         {{9, 14, "x"}},
         false,
         false},
        {220,
         420,
         {2, 35, "2"},
         {16, 37, "Meridian"},
         {1, 51, "Sun"},
         {4, 50, "G"},
         {3, 46, "r"},
         {9, 44, "P"},
         {12, 46, "y"},
         {{14, 43, "x"}},
         false,
         true},
        {440,
         639,
         {2, 62, "3"},
         {16, 64, "Meridian"},
         {1, 75, "Sun"},
         {4, 78, "G"},
         {3, 74, "r"},
         {9, 72, "P"},
         {12, 73, "y"},
         {{14, 70, "x1"}, {6, 68, "x2"}},
         true,
         true},
    };
    for (const Figure& f : figures) drawFigure(p, f);
}

}  // namespace

const HelpBook& coneHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpcone.hin";
        b.prompt = "   ENT  /  ESC  /  H";
        b.hardCopy = HelpHardCopy::PrintAndTurn;  // H prints the page, then turns it
        b.textPages({18, 20, 15, 16, 19}, 66);    // five pages of text
        // The sixth: three figures and six lines under them, no title.
        HelpPage figures;
        figures.label = "Help pag. #";
        figures.titled = false;
        figures.creditCol = 0;
        figures.figure = drawConeFigures;
        figures.flow(17, 2, 6, fixedInk(pc::White));
        b.pages.push_back(figures);
        return b;
    }();
    return book;
}

}  // namespace sundial
