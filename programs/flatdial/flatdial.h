// FLATDIAL as a design program: the framework plus the plane dial.
#pragma once
#include "program.h"

namespace sundial {

extern const ProgramTraits kFlatDialTraits;

class FlatDial : public DesignProgram {
public:
    explicit FlatDial(Platform& p);
};

int flatdial_main(Platform& p);

}  // namespace sundial
