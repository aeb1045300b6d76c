// The shared lines of the plane dials' data sheets.
#include "plane_data_sheet.h"

#include "format.h"
#include "plane_dial.h"

namespace sundial {

// BETA (element 12) and ALFA (element 13) are stored in radians and are turned into degrees by
// degPerRad.
void SheetPlane(Channel& ch, const SundialRecord& r, double degPerRad) {
    const std::string_view degree(&kDegreeSign, 1);
    // A horizontal plane ends the entry with one full line, and its azimuth is not listed.
    if (r[PD_Beta] == 0) {
        ch.writeLine("Horizontal Plane");
        return;
    }
    // The plane name or its inclination is written without a line end, so the azimuth follows on
    // the same line at column 40.
    if (isVerticalPlane(r[PD_Beta]))
        ch.write("Vertical Plane");
    else
        ch.write(Using("Inclination's Plane       ###.##!", {r[PD_Beta] * degPerRad, degree}));
    ch.tab(40);
    ch.writeLine(Using(" Azimuth       ####.##!", {r[PD_Alfa] * degPerRad, degree}));
}

void SheetCoordinates(Channel& ch, const SundialRecord& r) {
    // Only a form of 1 reads as polar, and any other value is listed as rectangular.
    ch.writeLine(std::string(r[PD_Form] == 1 ? "Polar " : "Rectangular ") + " Coordinates ");
    // Only a result system of 1 is Oxyz, and every other value lists the plane system O'x'y'.
    if (r[PD_System] != 1) {
        ch.writeLine("Coordinates System   O'x'y' on Sundial's  Plane with");
        ch.writeLine("    x' ->  Left      y' ->  Down        ");
    } else {
        ch.writeLine("Coordinates System   Oxy    on Horizontal Plane with");
        ch.writeLine("    x  ->  North     y  ->  West    z ->  Zenith");
    }
}

}  // namespace sundial
