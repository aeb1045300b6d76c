// Menu 2, the size of the graph: for each graph type its explanation box,
// its choices (the size or its scale), its size questions and what it shows
// of the result, as tables; the steps run in the type's order and the
// geometry is the graph model's.
#include <array>
#include <string>
#include <vector>

#include "eqtgraph.h"
#include "format.h"

namespace sundial {
// A choice of the prompt box: a label on row 20, then its lines from
// firstRow at col; the last line offers the previous choice.
struct GraphSizeChoice {
    std::string_view label;  // at row 20, column 3, in light red; empty for none
    int firstRow = 21;
    int col = 3;
    std::vector<std::string_view> lines;
    int lastDigit = 1;
};

// A size question: asked at row 22 after the row is blanked, its field at
// (fieldRow, 69); the answer it sets.
struct GraphSizeQuestion {
    std::string_view prompt;
    float GraphSizeAnswers::*answer;
    int fieldRow = 22;
};
namespace {

// The question of each choice: the size itself, or its scale.
struct SizeQuestions {
    GraphSizeQuestion size, scale;
};

struct GraphSizeScreens {
    std::array<std::string, 4> note;  // rows 3..6
    GraphSizeChoice horizontal;
    SizeQuestions horizontalQuestions;
    GraphSizeChoice vertical;
    SizeQuestions verticalQuestions;
};

const std::string kDegree(1, kDegreeSign);
const std::string kAlpha(1, kGreekAlpha);

const GraphSizeScreens& screensOf(GraphType type) {
    static const GraphSizeScreens cartesian = {
        .note = {" Are required the sizes of the rectangle containing the ", " Time Equation's Graph",
                 " For CARTESIAN graph the X axis is the Time-axis (days-months)",
                 " On Vertical axis is Time Equation in minutes"},
        .horizontal = {"Horizontal Axis ", 21, 3,
                       {"Will you give :  0) Drawing's Width",
                        "                 1) Length of the space between 30 days (ENT ="},
                       1},
        .horizontalQuestions = {{"Horizontal's size (Drawing's Width)   (ENT =", &GraphSizeAnswers::width, 22},
                                {"Length of the space between 30 days   (ENT =", &GraphSizeAnswers::thirtyDayLength, 22}},
        .vertical = {"Vertical Axis", 21, 3,
                     {"Will you give :  0) Drawing's Height", "                 1) Length Equivalent to 1 minute (ENT ="},
                     1},
        // The height's field stands on row 23, under its question.
        .verticalQuestions = {{"Vertical Size (Height)   (ENT =", &GraphSizeAnswers::height, 23},
                              {"Length Equivalent to 1 minute   (ENT =", &GraphSizeAnswers::minuteLength, 22}},
    };
    static const GraphSizeScreens lemniscate = {
        .note = {" Are required the sizes of the rectangle containing the ", " Lemniscata's Graph",
                 " For LEMNISCATA's graph on Vertical axis is Sun's Declination  in " + kDegree,
                 " The distance from Vertical axis is proportional to Time Equation"},
        .horizontal = {"Horizontal Axis", 21, 3,
                       {"Will you give :  0) Drawing's Width", "                 1) Length Equivalent to 1 minute (ENT ="},
                       1},
        .horizontalQuestions = {{"Horizontal's size (Drawing's Width)   (ENT =", &GraphSizeAnswers::width, 22},
                                {"Length Equivalent to 1 minute   (ENT =", &GraphSizeAnswers::minuteLength, 22}},
        .vertical = {"", 21, 3,
                     {"Will you give :  0) Drawing's Height",
                      "                 1) Length of  1" PC_DEGREE " in Sun's Declination (ENT ="},
                     1},
        .verticalQuestions = {{"Vertical Size (Height)   (ENT =", &GraphSizeAnswers::height, 22},
                              {"Length of  1" PC_DEGREE " in Sun's Declination  (ENT =", &GraphSizeAnswers::degreeLength, 22}},
    };
    static const GraphSizeScreens polar = {
        .note = {" Is required the radius of the circle containing the Graph", "",
                 " The RADIUS is proportional to the Time Equation",
                 " " + kAlpha + "  is proportional to number of days from the year's beginning"},
        .horizontal = {"Drawing's Sizes", 21, 3,
                       {"Will you give :  0) Maximum Radius containig the drawing",
                        "                 1) Length Equivalent to 1 T.Eq.'s minute (ENT ="},
                       1},
        .horizontalQuestions = {{"Maximum Radius containig the drawing (ENT = ", &GraphSizeAnswers::width, 22},
                                {"Length Equivalent to 1 T.Eq.'s minute  (ENT =", &GraphSizeAnswers::minuteLength, 22}},
        .vertical = {},
        .verticalQuestions = {},
    };
    switch (type) {
        case GraphType::Lemniscate: return lemniscate;
        case GraphType::Polar: return polar;
        default: return cartesian;
    }
}

// What the lemniscate's vertical axis shows, asked beside its label.
const GraphSizeChoice kModeChoice = {"Vertical Axis ", 20, 21,
                                  {"Will you   :  0) Proportional to  + Decl. ",
                                   "              1) Proportional to  - Decl. ",
                                   "              2) Y as on a Horizontal Plane",
                                   "              3) Y as on a Vertical Plane       (ENT ="},
                                  3};

const GraphSizeQuestion kInnerRadius = {"Radius of the Internal Empty Zone (ENT =", &GraphSizeAnswers::height, 21};

constexpr int kSizeFieldCol = 69;
constexpr float kLargestSize = 10000;
const std::string kBlankRow(75, ' ');

}  // namespace

void EqtGraph::GraphSize() {
    if (graphType == GraphType::None) graphType = GraphType::Cartesian;
    TitleFrame();
    const auto& note = screensOf(graphType).note;
    NoteBox(3, {note[0], note[1], note[2], note[3]});

    std::vector<SizeAsk> steps = {SizeAsk::HorizontalChoice, SizeAsk::HorizontalSize};
    if (graphType == GraphType::Lemniscate) steps.push_back(SizeAsk::Mode);
    if (graphType == GraphType::Polar) {
        steps.push_back(SizeAsk::InnerRadius);
    } else {
        steps.push_back(SizeAsk::VerticalChoice);
        steps.push_back(SizeAsk::VerticalSize);
    }
    size_t i = 0;
    while (i < steps.size()) {
        switch (askSizeStep(steps[i])) {
            case SizeOutcome::Next: showSizes(steps[i]); ++i; break;
            case SizeOutcome::Again: break;
            case SizeOutcome::Restart: i = 0; break;
            case SizeOutcome::Leave: return;
        }
    }
    const GraphGeometry g = finishGraphSizes(model, graphType, sizes);
    showFinalSizes(g);
    storeGraph(record, g);
    GraphSizesSet = true;
    Beep();
    at(22, 3, kBlankRow);
    at(22, 3, "Press a Key");
    GetKey(p);
}

EqtGraph::SizeOutcome EqtGraph::chooseSize(const GraphSizeChoice& screen, int& answer) {
    // The lines, then one key; ENTER keeps the previous choice.
    ClearPromptRows(21, 23, 20);
    if (!screen.label.empty()) {
        p.color(pc::LightRed);
        at(20, 3, screen.label);
    }
    p.color(pc::White);
    for (size_t k = 0; k < screen.lines.size(); ++k) {
        std::string line(screen.lines[k]);
        if (k + 1 == screen.lines.size()) line += plainNumber(static_cast<float>(answer)) + ") ";
        at(screen.firstRow + static_cast<int>(k), screen.col, line);
    }
    int code = GetKey(p).code;
    if (code == keycode::Esc) return SizeOutcome::Leave;
    if (code == keycode::Enter) code = '0' + answer;
    if (code < '0' || code > '0' + screen.lastDigit) return SizeOutcome::Again;
    answer = code - '0';
    ClearPromptRows(21, 23, 20);
    return SizeOutcome::Next;
}

EqtGraph::SizeOutcome EqtGraph::askSize(const GraphSizeQuestion& q, int questionRow) {
    // 0, typed or kept, restarts the dialogue.
    float& value = sizes.*q.answer;
    p.color(pc::White);
    at(questionRow, 3, kBlankRow);
    at(questionRow, 3, std::string(q.prompt) + plainNumber(value) + ") ");
    const FieldAnswer a = AskNumber(p, q.fieldRow, kSizeFieldCol, 0, kLargestSize);
    if (a.escaped()) return SizeOutcome::Leave;
    const float v = a.valueOr(value);
    if (v == 0) return SizeOutcome::Restart;
    value = v;
    return SizeOutcome::Next;
}

EqtGraph::SizeOutcome EqtGraph::askSizeStep(SizeAsk ask) {
    const GraphSizeScreens& screens = screensOf(graphType);
    auto choiceOf = [](SizeChoice c) { return static_cast<int>(c); };
    switch (ask) {
        case SizeAsk::HorizontalChoice: {
            int c = choiceOf(sizes.horizontal);
            // A wrong key at the first question restarts the dialogue.
            const SizeOutcome o = chooseSize(screens.horizontal, c);
            sizes.horizontal = static_cast<SizeChoice>(c);
            return o == SizeOutcome::Again ? SizeOutcome::Restart : o;
        }
        case SizeAsk::HorizontalSize: {
            const SizeQuestions& q = screens.horizontalQuestions;
            return askSize(sizes.horizontal == SizeChoice::Size ? q.size : q.scale, 22);
        }
        case SizeAsk::Mode: {
            int m = static_cast<int>(sizes.mode);
            const SizeOutcome o = chooseSize(kModeChoice, m);
            sizes.mode = static_cast<LemniscateMode>(m);
            return o;
        }
        case SizeAsk::VerticalChoice: {
            if (graphType == GraphType::Lemniscate && lemniscateOnPlane(sizes.mode)) {
                sizes.vertical = SizeChoice::Size;  // the plane modes take the height
                return SizeOutcome::Next;
            }
            int c = choiceOf(sizes.vertical);
            const SizeOutcome o = chooseSize(screens.vertical, c);
            sizes.vertical = static_cast<SizeChoice>(c);
            return o;
        }
        case SizeAsk::VerticalSize: {
            const SizeQuestions& q = screens.verticalQuestions;
            return askSize(sizes.vertical == SizeChoice::Size ? q.size : q.scale, 22);
        }
        case SizeAsk::InnerRadius: {
            ClearPromptRows(21, 23, 20);
            sizes.height = polarOfferedInnerRadius(sizes);
            const float before = sizes.height;
            const SizeOutcome o = askSize(kInnerRadius, 21);
            // The inner radius stays below the outer one: asked again.
            if (o == SizeOutcome::Next && !polarInnerRadiusFits(sizes, sizes.height)) {
                sizes.height = before;
                return SizeOutcome::Again;
            }
            return o;
        }
    }
    return SizeOutcome::Next;
}

void EqtGraph::showSizes(SizeAsk answered) {
    auto label = [&](int row, std::string_view text) {
        p.color(pc::LightRed);
        at(row, 3, text);
        p.color(pc::White);
    };
    switch (answered) {
        case SizeAsk::HorizontalSize:
            if (graphType == GraphType::Cartesian) {
                cartesianHorizontal(sizes);
                label(9, "Horizontal Axis");
                at(10, 3, Using("Total Length                      = #####.#", {sizes.width}));
                at(11, 3, Using("Space between 30 days             = #####.##", {sizes.thirtyDayLength}));
            } else if (graphType == GraphType::Lemniscate) {
                lemniscateHorizontal(sizes);
                p.color(pc::LightCyan);
                at(8, 3, "LEMNISCATA");
                label(9, "Horizontal Axis");
                at(10, 3, Using("Total Width                       = #####.#", {sizes.width}));
                at(11, 3, Using("Length Equivalent to 1 minute     = #####.##", {sizes.minuteLength}));
            }
            break;
        case SizeAsk::VerticalSize:
            if (graphType == GraphType::Cartesian) cartesianVertical(sizes);
            else lemniscateVertical(sizes);
            break;
        case SizeAsk::InnerRadius: polarRadii(sizes); break;
        default: break;
    }
    colour(Text, Background);
}

void EqtGraph::showFinalSizes(const GraphGeometry& g) {
    auto label = [&](int row, int col, std::string_view text) {
        p.color(pc::LightRed);
        at(row, col, text);
        p.color(pc::White);
    };
    switch (g.type) {
        case GraphType::Cartesian:
            label(13, 3, "Vertical Axis");
            at(14, 3, Using("Total Heigth                      = #####.#", {g.height}));
            at(15, 3, Using("Length Equivalent to 1 minute     = #####.##", {g.minuteLength}));
            at(17, 3, Using("Distance from Horizontal Axis ( x ) to drawing's base = #####.##", {g.yBase}));
            break;
        case GraphType::Lemniscate:
            if (lemniscateOnPlane(g.mode)) {
                p.color(pc::LightCyan);
                at(8, 14, g.mode == LemniscateMode::HorizontalPlane ? "( Y as on a Horizontal Plane )"
                                                                    : "( Y as on a Vertical   Plane )");
            } else {
                label(13, 3, "Vertical Axis ");
                p.print(g.mode == LemniscateMode::PlusDeclination ? "proportional to + " PC_DELTA " " : "proportional to - " PC_DELTA " ");
            }
            ClearPromptRows(19, 23, 22);
            p.color(pc::White);
            at(14, 3, Using("Total Height                                        = #####.#", {g.height}));
            at(16, 3, Using("Distance from Horizontal Axis  ( x ) to base        = #####.##", {g.yBase}));
            at(17, 3, Using("Distance from Vertical   Axis  ( y ) to left edge   = #####.##", {g.xOffset}));
            if (!lemniscateOnPlane(g.mode))
                at(19, 3, Using("Length of  1" PC_DEGREE " in Sun's Declination                  = #####.##", {g.degreeLength}));
            break;
        case GraphType::Polar:
            ClearPromptRows(19, 23, 22);
            label(9, 3, "Drawing's Sizes");
            at(11, 3, Using("Maximum Radius containig the drawing   = #####.#", {g.width}));
            at(12, 3, Using("Length Equivalent to 1 T.Eq.'s minute  = #####.##", {g.minuteLength}));
            at(14, 3, Using("Radius of the Internal Empty Zone      = #####.#", {g.height}));
            at(15, 3, Using("Radius of the Circle with T.Eq. = 0    = #####.#", {g.yBase}));
            break;
        case GraphType::None: break;
    }
    colour(Text, Background);
}

}  // namespace sundial
