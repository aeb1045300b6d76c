// FLATDIAL: sundials on a plane of any inclination and azimuth, the time
// marked by the shadow of a point.
#include "flatdial.h"

#include "plane_drawing.h"
#include "flat_help.h"

namespace sundial {

const ProgramTraits kFlatDialTraits = {
    .name = "FLATDIAL",
    .title = "  PLANE SUNDIALS - ",
    .listingTitle = "PLANE SUNDIAL - ",
};

FlatDial::FlatDial(Platform& p) : PlaneDialProgram(p, kFlatDialTraits) {}

void FlatDial::DrawSundial() { DrawPlaneDial(*this); }

void FlatDial::HelpPages() { ShowHelpPages(*this, flatDialHelp()); }

int flatdial_main(Platform& p) { return FlatDial(p).run(); }

}  // namespace sundial
