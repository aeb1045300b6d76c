// TWINWIRE's listings: the sun data under its own title, the print menu's
// texts, the bifilar data sheet and the rows and header of the dial tables.
#include <cmath>
#include <limits>

#include "format.h"
#include "plane_data_sheet.h"
#include "twinwire.h"

namespace sundial {
namespace {

const PrintMenuScreen kTwinWirePrintMenu{
    .entries = kPrintMenuEntries,
    .stopLine = " ESC  Stop Printing   -    SPACE  Interrupt Scroll",
    .hourPrompt = "Select HOUR   (ENT = Menu) ",
    .dayPrompt = "Select DAY :  MMDD  (0321=Equin. - 0621,1221=Solst.) (ENT = 0321) ",
};

// The wire lines of the data sheet: the first point (with the wire's
// number) and the second point.
constexpr std::string_view kFirstPoint[2] = {"# ' St.Line    P11 )   x = #####.##     y = #####.##     z = #####.##",
                                             "# ' St.Line    P12 )   x = #####.##     y = #####.##     z = #####.##"};
constexpr std::string_view kSecondPoint[2] = {"               P21 )   x = #####.##     y = #####.##     z = #####.##",
                                              "               P22 )   x = #####.##     y = #####.##     z = #####.##"};

}  // namespace

SunDataPage TwinWire::sunDataPage() const {
    return {std::string(traits.listingTitle) + "   " + std::string(kCreditText) + "  -  SUN'S  DATA  ", " pg. ",
            ClockRule::RoundedMinutes};
}

const PrintMenuScreen& TwinWire::printMenuScreen() const { return kTwinWirePrintMenu; }

DialTableSpec TwinWire::dialTableSpec() const {
    const SundialRecord& r = dial.record;
    const ShadowTable& st = dial.shadow;
    const bool polar = r[BD_PolarForm] == 1;
    DialTableSpec spec;
    spec.head.title = "BIFILAR SUNDIAL " + std::string(kCreditText);
    spec.head.placeLine = placeLineText(dial.place, model.DegPerRad) + "\n";
    spec.head.hourHeads = ClockRule::RoundedMinutes;
    // A time point lists each coordinate in its own window; the no-point
    // mark and the far points of parallel shadows leave every row of their
    // cell blank.  In polar form the radius decides for the angle.
    auto listed = [&st, polar](int slot, int hour) {
        const float c1 = st(slot, hour, 1), c2 = st(slot, hour, 2);
        return polar ? kBifilarListed.holds(c1) : !bifilarMark(c1, c2);
    };
    auto row = [&](std::string label, int component, double scale, ValueWindow window) {
        return DialTableRow{std::move(label),
                            [&st, listed, component, scale](int slot, int hour) {
                                return listed(slot, hour) ? st(slot, hour, component) * scale
                                                          : std::numeric_limits<double>::quiet_NaN();
                            },
                            window};
    };
    spec.rows.push_back(row(polar ? "r = " : "x = ", 1, 1, kBifilarListed));
    spec.rows.push_back(row(polar ? "       ang= " : "        y = ", 2, polar ? model.DegPerRad : 1, kBifilarListed));
    // z (always 0) for results in Oxyz on an inclined plane.
    if (r[BD_ResultSystem] == 1 && r[BD_Beta] != 0) spec.rows.push_back(row("        z = ", 3, 1, ValueWindow{}));
    return spec;
}

void TwinWire::DialDataSheet() {
    Channel& ch = listing.out();
    const SundialRecord& r = dial.record;
    const bool oxyz = dial.resultSystem() == 1;
    listing.clearScreen();
    DialSheetHead(dial.place, true);
    DialSheetTimeEquation(r);
    SheetPlane(ch, r, model.DegPerRad);
    ch.lineEnd();
    SheetCoordinates(ch, r);
    if (r[BD_PolarForm] == 1) {
        ch.writeLine(std::string("Polar Coordinates Centre :  ") +
                     (r[BD_PolarCentre] == 1 ? "Sundial's Centre"
                                             : std::string("Axis Origin ") + (oxyz ? "O x y z" : "O'x'y'z'")));
    }
    ch.writeLine(" ");
    ch.writeLine("Projecting Straight Lines :");
    // The points as they were entered, the directions in the result system.
    const std::array<Wire, 2>& typed = dial.wires.inSystem(r[BD_PointSystem] == 1 ? 1 : 0);
    for (int w = 0; w < 2; ++w) {
        const Wire& wire = typed[static_cast<size_t>(w)];
        const Vec3 g = dial.wires.directions[static_cast<size_t>(w)];
        ch.writeLine(Using(kFirstPoint[w], {w + 1, wire.p1.x, wire.p1.y, wire.p1.z}));
        ch.writeLine(Using(kSecondPoint[w], {wire.p2.x, wire.p2.y, wire.p2.z}));
        ch.writeLine(Using("           Dir.Cos.)  g1 =   #.####    g2 =   #.####    g3 =   #.####", {g.x, g.y, g.z}));
        if (w == 0) ch.writeLine(" ");
    }
    ch.writeLine(" ");
    const int c = oxyz ? BD_CentreX : BD_CentrePlaneX;
    ch.writeLine(
        Using("Sundial's Centre C    xC = #####.##    yC = #####.##    zC = #####.##", {r[c], r[c + 1], r[c + 2]}));
    ch.writeLine(" ");
    DialSheetRanges(r, false);
    listing.finish(true);
}

}  // namespace sundial
