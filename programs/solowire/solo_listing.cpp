// SOLOWIRE's sundial listing: the data sheet of the plane, the straight
// line, the daily curves and the size law, and the rows of its tables (the
// tables themselves are the framework's).
#include <cmath>

#include "format.h"
#include "plane_dial.h"
#include "solo_names.h"
#include "solowire.h"

namespace sundial {

// Rectangular results list components 1 and 2 of the shadow table as the x and y rows; polar
// results list component 1 as r and component 2, converted from radians to degrees, as the angle.
DialTableSpec SoloWire::dialTableSpec() const {
    const ShadowTable& shadow = dial.shadow;
    // Only a form of exactly 1 is polar; any other value lists rectangular rows.
    const bool polar = dial.record[MD_Form] == 1;
    // Every value of the dial's own range is listed; an hour without a time
    // point (1e9) is blank.
    constexpr ValueWindow kWindow{-99999, 99999};
    DialTableSpec spec;
    spec.head.title = std::string(traits.listingTitle) + "  " + std::string(kCreditText);
    spec.head.placeLine = placeLineText(dial.place, model.DegPerRad);
    spec.head.hourHeads = ClockRule::RoundedMinutes;
    if (!polar) {
        spec.rows.push_back(componentRow("x = ", shadow, 1, 1, kWindow));
        spec.rows.push_back(componentRow("        y = ", shadow, 2, 1, kWindow));
        return spec;
    }
    spec.rows.push_back(componentRow("r = ", shadow, 1, 1, kWindow));
    // The angle in degrees, blank where the radius is.
    const float degPerRad = static_cast<float>(model.DegPerRad);
    // The row's function captures the shadow table by reference, so it reads the dial's table each
    // time it is called.
    spec.rows.push_back({"       ang= ",
                         [&shadow, degPerRad](int slot, int hour) -> double {
                             // The negated test also catches a NaN radius, so such a slot and hour
                             // is listed as blank too.
                             if (!(std::fabs(shadow(slot, hour, 1)) <= 99999)) return kNoPoint;
                             return shadow(slot, hour, 2) * degPerRad;
                         },
                         kWindow});
    return spec;
}

void SoloWire::SundialListingHeader() {
    // The header and the place line each end with a single line end.
    DialSheetHead(dial.place, false);
}

namespace {

// The daily curves' type and its parameters.
void writeCurveLines(Channel& ch, const DailyCurveRecord& curve, double degPerRad) {
    // The type name is written without a line end; each case finishes the line with the type's own
    // parameter, or leaves it open for the law line.
    ch.write("Daily Lines  : " + curveTypeName(curve.type) + "  ");
    // Computed for every type, but used only by the types whose first parameter is a slope in
    // radians; the ratio types print the first parameter as it is.
    const float slopeDeg = static_cast<float>(curve.first * degPerRad);
    switch (static_cast<CurveType>(curve.type)) {
        case CurveType::ParallelLines: ch.writeLine(Using("Slope     ###.#" PC_DEGREE "  ", {slopeDeg})); break;
        case CurveType::ConcentricEllipses:
            ch.writeLine(Using("Axis  Ratio: Axis // X " PC_DIVISION " Axis // Y = ###.#", {curve.first}));
            break;
        case CurveType::ConcentricRectangles:
            ch.writeLine(Using("Sides Ratio: Side // X " PC_DIVISION " Side // Y = ###.#", {curve.first}));
            break;
        case CurveType::ShiftedCircles:
            // Ends the type name's line, so the shifted centre's slope and size get a line of
            // their own.
            ch.writeLine(" ");
            ch.writeLine(Using("Slope of the Line on which the Center is shifted  ###.##" PC_DEGREE "  ", {slopeDeg}) +
                         Using("Radius = #####", {curve.second}));
            break;
        case CurveType::ShiftedEllipses:
            ch.writeLine(" ");
            ch.writeLine(Using("Slope of the Line on which the Center is shifted ###.##" PC_DEGREE "  ", {slopeDeg}));
            ch.writeLine(Using("Axis Ratio: Axis // X " PC_DIVISION " Axis // Y = ###.#   ", {curve.second}) +
                         Using("Axis // X  Length = #####", {curve.third}));
            break;
        case CurveType::Hyperbolas:
            ch.writeLine(Using("Rapporto Asse // X " PC_DIVISION " Asse // Y = ###.#", {curve.first}));
            break;
        default:  // concentric circles and rhombi: the law follows on the line
            break;
    }
}

}  // namespace

void SoloWire::DialDataSheet() {
    Channel& ch = listing.out();
    const SundialRecord& r = dial.record;
    const MonofilarLine& line = dial.line;
    const DailyCurveRecord& curve = dial.answers.curve;
    const SizeLawAnswers& ends = dial.answers.sizes;
    const double degPerRad = model.DegPerRad;
    const std::string_view degree(&kDegreeSign, 1);
    listing.clearScreen();
    SundialListingHeader();
    // Only a flag of exactly 1 counts as "With".
    ch.writeLine(std::string("Calculated ") + (r[SR_TimeEquationFlag] == 1 ? "With" : "Without") + " Time Equation ");

    // A typed 0 is held as 0.001 degrees: the plane is always inclined.
    if (isVerticalPlane(r[MD_Beta]))
        ch.write("Vertical Plane");
    else
        ch.write(Using("Inclination's Plane       ###.##!", {r[MD_Beta] * degPerRad, degree}));
    // Puts the azimuth in a second column on the same line as the inclination.
    ch.tab(40);
    ch.writeLine(Using(" Azimuth       ####.##!", {r[MD_Alfa] * degPerRad, degree}));
    ch.lineEnd();

    ch.writeLine(std::string(r[MD_Form] == 1 ? "Polar " : "Rectangular ") + " Coordinates ");
    if (r[MD_Form] == 1) {
        // A centre value of 0 means the origin of O'x'y'z'; any other value is written as the
        // sundial's centre.
        ch.writeLine(std::string(": Center ") +
                     (r[MD_PolarCentre] == 0 ? "in the Origin of the System O'x'y'z'" : "in the Sundial's Center") +
                     " ");
    } else {
        ch.writeLine("Coordinates System   O'x'y' on Sundial's  Plane with");
        ch.writeLine("    x' ->  Left      y' ->  Down     z' ->  Normal ");
        ch.writeLine(" ");
    }

    ch.writeLine("Projecting Straight Line through :");
    ch.writeLine(
        Using("         P1 )   x = #####.##   y = #####.##   z = #####.##", {line.p1.x, line.p1.y, line.p1.z}));
    ch.writeLine(
        Using("         P2 )   x = #####.##   y = #####.##   z = #####.##", {line.p2.x, line.p2.y, line.p2.z}));
    ch.writeLine(Using("    dir.cos.)  g1 =  ##.####  g2 =  ##.####  g3 =  ##.####", {line.g.x, line.g.y, line.g.z}));
    // C is printed only when the line meets the plane, and its zC is always 0 because it lies on
    // the plane.
    if (line.crossesPlane)
        ch.writeLine(
            Using("Crossing Point with Plane : xC = #####.##  yC = #####.##  zC = #####.##", {line.xC, line.yC, 0}));

    ch.writeLine(" ");
    writeCurveLines(ch, curve, degPerRad);
    ch.writeLine("Distaces " PC_ALMOST " " + sizeLawName(curve.law));
    // Typed sizes are listed for slots 1 through the day count, eight to a line; with 20 days the
    // lines end after slots 8, 16 and 20.
    if (curve.law == static_cast<int>(SizeLaw::ValuesFromInput)) {
        const int days = dial.dayCount();
        for (int i = 1; i <= days; ++i) {
            ch.write(Using("##)##### ", {i, dial.sizes(i)}));
            if (i % 8 == 0 || i == days) ch.lineEnd();
        }
    }
    // The two ends of the law are printed with the names that fit the chosen curve type.
    ch.writeLine(sizeMinName(curve) + Using(" = #####    ", {ends.min}) + sizeMaxName(curve) +
                 Using(" = #####", {ends.max}));
    ch.writeLine(" ");

    // The tables' ranges follow the data sheet, and the listing is finished last.
    DialSheetRanges(r, true);
    listing.finish(true);
}

}  // namespace sundial
