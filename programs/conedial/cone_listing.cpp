// CONEDIAL's listings: the sun data as every design program's, the print
// menu's block of the coordinates (6 along the circumference through the
// shadow point, 7 along a base), the listing header, the tables' rows and
// the data sheet.
#include <cmath>
#include <limits>

#include "conedial.h"
#include "format.h"

namespace sundial {

// --- listings -------------------------------------------------------------------------

SunDataPage ConeDial::sunDataPage() const { return DesignProgram::sunDataPage(); }

namespace {

// The two coordinate options' texts by case code: option 6's, then 7's
// (with its second line for a truncated cone).
std::string_view optionText(ConeListing choice, int caseCode) {
    // Case code 1 alone gets option 6's "from Vertex" text; codes 0, 2 and 3 all measure Y from
    // the base.
    if (choice == ConeListing::AlongShadowCircle)
        return caseCode == 1 ? " Y from Vertex - X  along the Circumference thr. the Shadow-Point"
                             : " Y from Base   - X  along the Circumference thr. the Shadow-Point";
    // For option 7, codes 2 and 3 both fall to the default, the lower-base X1 text, which
    // kSecondBaseLine completes with X2.
    switch (caseCode) {
        case 0: return " Y from Base   - X  along Base's Circumference";
        case 1: return " Y from Vertex - X  along Upper Base's Circumference";
        default: return " Y from Base   - X1 along Lower Base's Circumference";
    }
}
constexpr std::string_view kSecondBaseLine = "- X2 along Upper Base's Circumference";

}  // namespace

// Only the dial listing's print menu carries the two coordinate options. The digit of the option
// currently in listing_ gets a cyan background, the other a black one.
void ConeDial::PrintMenuOptions(ListingKind kind) {
    if (kind != ListingKind::Dial) return;
    // Codes 2 and 3 are the truncated cones; they alone add the X2 line on row 20.
    const int caseCode = recordChoice(dial.record[CN_Case], 0, 3);
    p.color(pc::LightRed, pc::Black);
    at(17, 2, "  COORDINATE IN PRINTS");
    for (ConeListing choice : {ConeListing::AlongShadowCircle, ConeListing::AlongBase}) {
        const int row = choice == ConeListing::AlongShadowCircle ? 18 : 19;
        p.color(pc::LightRed, choice == listing_ ? pc::Cyan : pc::Black);
        at(row, 4, choice == ConeListing::AlongShadowCircle ? "6" : "7");
        p.color(pc::LightRed, pc::Black);
        p.print(" - ");
        p.color(pc::LightCyan, pc::Black);
        p.print(optionText(choice, caseCode));
    }
    // The X2 line is shown for any truncated cone, whichever option is marked. The 21 spaces put
    // its dash under X1's: the text starts at column 8 (digit at 4, then " - "), its dash 15
    // further at 23, and 2 + 21 = 23.
    if (caseCode >= 2) at(20, 2, std::string(21, ' ') + std::string(kSecondBaseLine));
    // Restores the program's own colours after the menu's red and cyan.
    colour(Text, Background);
}

// Keys 6 and 7 set the choice and report the key as handled. Any other key, or any other listing
// kind, returns false, so the shared print menu goes on with it.
bool ConeDial::printMenuOptionKey(ListingKind kind, int code) {
    if (kind != ListingKind::Dial || (code != '6' && code != '7')) return false;
    listing_ = code == '6' ? ConeListing::AlongShadowCircle : ConeListing::AlongBase;
    return true;
}

void ConeDial::SundialListing() {
    listing_ = ConeListing::AlongShadowCircle;  // each listing from the main menu starts with 6
    SurfaceDialProgram::SundialListing();
}

// The listing header and the tables' head share these lines. Unlike the menu, the X2 line is added
// only when option 7 is chosen for a truncated cone. Its 29 spaces match the 14 characters of
// "Coordinates : " plus the 15 before the option text's dash.
std::vector<std::string> ConeDial::coordinateLines() const {
    const int caseCode = recordChoice(dial.record[CN_Case], 0, 3);
    std::vector<std::string> lines{"Coordinates : " + std::string(optionText(listing_, caseCode))};
    if (listing_ == ConeListing::AlongBase && caseCode >= 2)
        lines.push_back(std::string(29, ' ') + std::string(kSecondBaseLine));
    return lines;
}

void ConeDial::SundialListingHeader() {
    Channel& ch = listing.out();
    // The surface text (outer or inner) follows the title unless the record's dial type is the
    // shepherd's sundial.
    const bool hat = recordChoice(dial.record[SR_DialType], 0, 2) != static_cast<int>(ConeRod::Shepherd);
    ch.writeLine(std::string(dialTexts().listingTitle) + (hat ? std::string(dialSurfaceText()) : std::string()));
    ch.write("for  " + settings.UserName);
    // The credit is written from column 66 on the same line as the user's name.
    ch.tab(66);
    ch.writeLine(kCreditText);
    ch.lineEnd();
    PlaceLine(dial.place);
    for (const std::string& line : coordinateLines()) ch.writeLine(line);
    ch.writeLine(std::string(80, '_'));
}

// Passes the cell's three shadow components in the order coneListedPoint reads them: angle around
// the axis, distance from the axis, height.
std::optional<ConeListedPoint> ConeDial::listed(int slot, int hour) const {
    return coneListedPoint(coneMapping(dial.record), listing_, dial.shadow(slot, hour, 1), dial.shadow(slot, hour, 2),
                           dial.shadow(slot, hour, 3));
}

// The shared listing takes only X and Y. X2 reaches the tables through the extra row that
// dialTableSpec inserts.
std::optional<SurfacePoint> ConeDial::listedPoint(int slot, int hour) const {
    const std::optional<ConeListedPoint> pt = listed(slot, hour);
    if (!pt) return std::nullopt;
    return SurfacePoint{pt->x, pt->y};
}

DialTableSpec ConeDial::dialTableSpec() const {
    DialTableSpec spec = SurfaceDialProgram::dialTableSpec();
    // The tables' head carries the coordinates chosen under the place line,
    // and the place line's empty line after them; every line ends CR LF.
    spec.head.placeLine = placeLineText(dial.place, model.DegPerRad);
    spec.head.underPlace = coordinateLines();
    spec.head.underPlace.emplace_back();
    const ConeMapping m = coneMapping(dial.record);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // Two X rows appear only when option 7 lists a truncated cone. The first row is then labelled
    // x1, and an x2 row goes right after it. That row yields NaN wherever the cell has no point or
    // no X2.
    const bool twoBases = listing_ == ConeListing::AlongBase && m.truncated();
    spec.rows.front().label = twoBases ? "x1= " : "x = ";
    if (twoBases)
        spec.rows.insert(spec.rows.begin() + 1, DialTableRow{"        x2= ",
                                                             [this](int slot, int hour) {
                                                                 const auto pt = listed(slot, hour);
                                                                 return pt && pt->x2 ? static_cast<double>(*pt->x2)
                                                                                     : none;
                                                             },
                                                             kListedXWindow});
    // Each day counts four lines toward its page.
    spec.linesPerDay = 4;
    return spec;
}

void ConeDial::DataSheetBody(Channel& ch) {
    const SundialRecord& r = dial.record;
    const ConeMapping m = coneMapping(r);
    const float widthDeg = coneDegrees(r[CN_Width]);
    // The first line names the cone by its case code. Whole cones print the full height Hc,
    // truncated ones the truncated height Ht.
    switch (m.caseCode) {
        case 0: ch.writeLine(Using("Cone with Vertex up               Hc = #####.# ", {m.H})); break;
        case 1: ch.writeLine(Using("Cone with Vertex down             Hc = #####.# ", {m.H})); break;
        case 2: ch.writeLine(Using("Cone Truncated ( Vertex up )      Ht = #####.# ", {m.h})); break;
        default: ch.writeLine(Using("Cone Truncated ( Vertex down )    Ht = #####.# ", {m.h})); break;
    }
    // A whole cone lists its generatrix, base radius and width. A truncated one lists Lt, both
    // base radii, the full height and the width in degrees.
    if (!m.truncated()) {
        ch.writeLine(Using("Cone Generatrix's Lenght           L = #####.# ", {m.L}));
        ch.writeLine(Using("Base's Radius                      R = #####.# ", {m.R}));
        ch.writeLine(Using("Cone's Width                    alfa = #####.# ", {widthDeg}));
    } else {
        ch.writeLine(Using("Trunc. Cone Generatrix's Lenght   Lt = #####.# ", {m.Lt}));
        ch.writeLine(Using("Lower Base's Radius              RB1 = #####.#       Upper R.    RB2 = #####.#",
                           {m.lower, m.upper}));
        ch.writeLine(Using("Cone's Height                     Hc = #####.#       Cone's Width    =   ###.#" PC_DEGREE,
                           {m.H, widthDeg}));
    }
    ch.lineEnd();
    ch.writeLine("Projecting Point G :");
    // G as the dialogue placed it, from the answers the dial was computed with.
    const std::optional<ConeFrame> f = coneFrame(answers_.ofDial);
    // Without a frame from the stored answers, a default ConePoint stands in for G.
    const ConePoint g = f ? conePoint(*f, answers_.ofDial) : ConePoint{};
    const float d = r[CN_Distance];
    // The distance from the surface, d - rG, is printed only for a positive rG; for example, d =
    // 80 and rG = 50 give 30.
    if (g.rG <= 0)
        ch.writeLine(Using(" - distance from Cone's Axis         = #####.# ", {d}));
    else
        ch.writeLine(
            Using(" - distance from Cone's Axis         = #####.#    dist. from Surf.   = #####.#", {d, d - g.rG}));
    ch.writeLine(Using(" - height                            = #####.# ", {g.height}));
    // The angle of G's vertical plane is set only for the fixed rod, so it is printed only then.
    if (m.rod == ConeRod::Fixed) {
        ch.writeLine(" - angle between the Vertical Plane trough G and the Cone Axis ");
        ch.writeLine(Using("   and the Meridian plane            =  ####.# " PC_DEGREE, {coneDegrees(r[CN_GAngle])}));
    }
    ch.lineEnd();
}

}  // namespace sundial
