// SOLOWIRE's NEW Calculation dialogue: the plane, the form of the results,
// the two points of the straight line, the daily curves, their sizes and
// the size law.  A table of steps, each with the step that comes next, the
// step ESC returns to and the step a refused answer returns to, run by the
// framework's runSteps; the answers are kept as soon as each is taken.
#pragma once
#include <span>

#include "monofilar.h"
#include "program.h"

namespace sundial {

enum class MonofilarStep {
    Inclination,
    Azimuth,  // not for a horizontal plane
    Form,
    PolarCentre,  // polar results only
    Points,
    CurveType,
    CurveParameters,  // types 2 and 7 have none
    Sizes,
    SizeLaw,
    LawEnds,       // the ends the law cannot take are refused
    ReferenceDay,  // law 1
    FunctionType,  // laws 4, 5, 6
    EndChoice,     // laws 2..8
    InputSizes,    // law 9
    Done,
    Leave,  // back to the menu
};

// A row: the step, the step after an accepted answer (or a step that does
// not apply), after ESC, and after an answer the dialogue refuses (Back).
using MonofilarStepRow = StepRow<MonofilarStep>;

// The dialogue's order.
extern const std::span<const MonofilarStepRow> kMonofilarSteps;

// Runs the dialogue over the program's sun data; false when ESC left it for
// the menu.  `answers` and `typedSizes` (law 9) are the remembered answers.
bool askMonofilarDialogue(DesignProgram& d, MonofilarAnswers& answers, CurveSizeTable& typedSizes);

// The note box's row for a horizontal plane: the axes as the computation
// lays them (a plane of a tiny inclination facing South).
inline constexpr std::string_view kHorizontalPlaneNote =
    " Horizontal Plane  : x' -> West      y' -> South   z' -> Zenith";

}  // namespace sundial
