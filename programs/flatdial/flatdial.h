// FLATDIAL as a design program: the framework plus the plane dial.
#pragma once
#include "plane_dial_program.h"

namespace sundial {

extern const ProgramTraits kFlatDialTraits;

class FlatDial : public PlaneDialProgram {
public:
    explicit FlatDial(Platform& p);

protected:
    void HelpPages() override;
    void DrawSundial() override;
};

int flatdial_main(Platform& p);

}  // namespace sundial
