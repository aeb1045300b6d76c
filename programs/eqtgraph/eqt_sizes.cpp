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
    // The highest digit askChoice accepts. chooseSize appends the current answer and ") " to the
    // last line, which is the value ENTER keeps.
    int lastDigit = 1;
};

// A size question: asked at row 22 after the row is blanked, its field at
// (fieldRow, 69); the answer it sets.
struct GraphSizeQuestion {
    std::string_view prompt;
    // The GraphSizeAnswers member that askSize offers as the ENTER value and overwrites with the
    // answer.
    float GraphSizeAnswers::*answer;
    // The row of the input field. It defaults to the question's row 22; the Cartesian height uses
    // 23.
    int fieldRow = 22;
};
namespace {

// The question of each choice: the size itself, or its scale.
struct SizeQuestions {
    // askSizeStep picks size when the axis choice is SizeChoice::Size, and scale otherwise.
    GraphSizeQuestion size, scale;
};

// One graph type's screens: four note lines that GraphSize shows once, then a choice and its two
// questions for each axis. Polar leaves the vertical ones empty because its step table never
// reaches them.
struct GraphSizeScreens {
    std::array<std::string, 4> note;  // rows 3..6
    GraphSizeChoice horizontal;
    SizeQuestions horizontalQuestions;
    GraphSizeChoice vertical;
    SizeQuestions verticalQuestions;
};

// One-character strings made from kDegreeSign and kGreekAlpha, so they can be joined into the note
// lines.
const std::string kDegree(1, kDegreeSign);
const std::string kAlpha(1, kGreekAlpha);

// Built as function-local statics on first use. Any type other than Lemniscate and Polar, None
// included, gets the Cartesian screens.
const GraphSizeScreens& screensOf(GraphType type) {
    static const GraphSizeScreens cartesian = {
        .note = {" Are required the sizes of the rectangle containing the ", " Time Equation's Graph",
                 " For CARTESIAN graph the X axis is the Time-axis (days-months)",
                 " On Vertical axis is Time Equation in minutes"},
        .horizontal = {"Horizontal Axis ",
                       21,
                       3,
                       {"Will you give :  0) Drawing's Width",
                        "                 1) Length of the space between 30 days (ENT ="},
                       1},
        .horizontalQuestions = {{"Horizontal's size (Drawing's Width)   (ENT =", &GraphSizeAnswers::width, 22},
                                {"Length of the space between 30 days   (ENT =", &GraphSizeAnswers::thirtyDayLength,
                                 22}},
        .vertical = {"Vertical Axis",
                     21,
                     3,
                     {"Will you give :  0) Drawing's Height",
                      "                 1) Length Equivalent to 1 minute (ENT ="},
                     1},
        // The height's field stands on row 23, under its question.
        .verticalQuestions = {{"Vertical Size (Height)   (ENT =", &GraphSizeAnswers::height, 23},
                              {"Length Equivalent to 1 minute   (ENT =", &GraphSizeAnswers::minuteLength, 22}},
    };
    static const GraphSizeScreens lemniscate = {
        .note = {" Are required the sizes of the rectangle containing the ", " Lemniscata's Graph",
                 " For LEMNISCATA's graph on Vertical axis is Sun's Declination  in " + kDegree,
                 " The distance from Vertical axis is proportional to Time Equation"},
        .horizontal = {"Horizontal Axis",
                       21,
                       3,
                       {"Will you give :  0) Drawing's Width",
                        "                 1) Length Equivalent to 1 minute (ENT ="},
                       1},
        .horizontalQuestions = {{"Horizontal's size (Drawing's Width)   (ENT =", &GraphSizeAnswers::width, 22},
                                {"Length Equivalent to 1 minute   (ENT =", &GraphSizeAnswers::minuteLength, 22}},
        .vertical = {"",
                     21,
                     3,
                     {"Will you give :  0) Drawing's Height",
                      "                 1) Length of  1" PC_DEGREE " in Sun's Declination (ENT ="},
                     1},
        .verticalQuestions = {{"Vertical Size (Height)   (ENT =", &GraphSizeAnswers::height, 22},
                              {"Length of  1" PC_DEGREE " in Sun's Declination  (ENT =",
                               &GraphSizeAnswers::degreeLength, 22}},
    };
    static const GraphSizeScreens polar = {
        .note = {" Is required the radius of the circle containing the Graph", "",
                 " The RADIUS is proportional to the Time Equation",
                 " " + kAlpha + "  is proportional to number of days from the year's beginning"},
        .horizontal = {"Drawing's Sizes",
                       21,
                       3,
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
const GraphSizeChoice kModeChoice = {
    "Vertical Axis ",
    20,
    21,
    {"Will you   :  0) Proportional to  + Decl. ", "              1) Proportional to  - Decl. ",
     "              2) Y as on a Horizontal Plane", "              3) Y as on a Vertical Plane       (ENT ="},
    3};

// The polar inner radius is stored in height and asked on row 21, above the usual question row.
const GraphSizeQuestion kInnerRadius = {"Radius of the Internal Empty Zone (ENT =", &GraphSizeAnswers::height, 21};

// The steps of each type: ESC leaves, a refused size starts again.
using A = GraphSizeStep;
// Rows read as step, following step, the step after ESC, and the step after a refusal. The run
// ends at Done or Leave.
constexpr StepRow<A> kCartesianSteps[] = {
    {A::HorizontalChoice, A::HorizontalSize, A::Leave, A::HorizontalChoice},
    {A::HorizontalSize, A::VerticalChoice, A::Leave, A::HorizontalChoice},
    {A::VerticalChoice, A::VerticalSize, A::Leave, A::HorizontalChoice},
    {A::VerticalSize, A::Done, A::Leave, A::HorizontalChoice},
};
// Mode comes before the vertical choice because the plane modes skip that choice in askSizeStep.
constexpr StepRow<A> kLemniscateSteps[] = {
    {A::HorizontalChoice, A::HorizontalSize, A::Leave, A::HorizontalChoice},
    {A::HorizontalSize, A::Mode, A::Leave, A::HorizontalChoice},
    {A::Mode, A::VerticalChoice, A::Leave, A::HorizontalChoice},
    {A::VerticalChoice, A::VerticalSize, A::Leave, A::HorizontalChoice},
    {A::VerticalSize, A::Done, A::Leave, A::HorizontalChoice},
};
// Polar asks only the outer radius, or its minute scale, and then the inner radius.
constexpr StepRow<A> kPolarSteps[] = {
    {A::HorizontalChoice, A::HorizontalSize, A::Leave, A::HorizontalChoice},
    {A::HorizontalSize, A::InnerRadius, A::Leave, A::HorizontalChoice},
    {A::InnerRadius, A::Done, A::Leave, A::HorizontalChoice},
};

std::span<const StepRow<A>> stepsOf(GraphType type) {
    switch (type) {
        case GraphType::Lemniscate: return kLemniscateSteps;
        case GraphType::Polar: return kPolarSteps;
        default: return kCartesianSteps;
    }
}

// kSizeFieldCol is the column of every size field, kLargestSize is the upper bound askSize allows,
// and kBlankRow blanks a prompt row from column 3.
constexpr int kSizeFieldCol = 69;
constexpr float kLargestSize = 10000;
const std::string kBlankRow(75, ' ');

}  // namespace

void EqtGraph::GraphSize() {
    // A type of None is replaced by Cartesian and kept in graphType, so the steps, the screens and
    // the final sizes all agree.
    if (graphType == GraphType::None) graphType = GraphType::Cartesian;
    TitleFrame();
    const auto& note = screensOf(graphType).note;
    NoteBox(3, {note[0], note[1], note[2], note[3]});

    // Each step that ends in Next shows the sizes derived so far. When runSteps reports false, the
    // function returns before the geometry is finished, so record and GraphSizesSet keep their old
    // values.
    const bool asked = runSteps(stepsOf(graphType), [this](GraphSizeStep step) {
        const StepOutcome o = askSizeStep(step);
        if (o == StepOutcome::Next) showSizes(step);
        return o;
    });
    if (!asked) return;
    // The final geometry comes from the answers; storeGraph writes it into the record that the
    // listings and the drawing read.
    const GraphGeometry g = finishGraphSizes(model, graphType, sizes);
    showFinalSizes(g);
    storeGraph(record, g);
    GraphSizesSet = true;
    Beep();
    at(22, 3, kBlankRow);
    at(22, 3, "Press a Key");
    GetKey(p);
}

// Shows one choice screen and reads a digit from 0 to lastDigit. answer goes in as the ENTER
// default and comes out as the chosen digit; on ESC it is unchanged.
StepOutcome EqtGraph::chooseSize(const GraphSizeChoice& screen, int& answer) {
    // The lines, then one key; ENTER keeps the previous choice.
    ClearPromptRows(21, 23, 20);
    // An empty label, as on the lemniscate's vertical screen, leaves row 20 as it was.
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
    // An empty result means ESC, and then the prompt rows stay on screen.
    const std::optional<int> key = askChoice({.hi = screen.lastDigit, .enter = answer});
    if (!key) return StepOutcome::Escape;
    answer = *key;
    // Clears the rows again so the next question starts on blank rows.
    ClearPromptRows(21, 23, 20);
    return StepOutcome::Next;
}

// The prompt goes on questionRow and the field on q.fieldRow. The value offered and the value
// written back are both the member q.answer names.
StepOutcome EqtGraph::askSize(const GraphSizeQuestion& q, int questionRow) {
    // 0, typed or kept, restarts the dialogue.
    return ask({.prompt = q.prompt,
                .fieldCol = kSizeFieldCol,
                .lo = 0,
                .hi = kLargestSize,
                .where = AskedIn::Body,
                .row = questionRow,
                .fieldRow = q.fieldRow,
                .accept = [](float v) { return v != 0; },
                .refusalBack = true,
                .blank = kBlankRow,
                .textColour = pc::White},
               sizes.*q.answer);
}

StepOutcome EqtGraph::askSizeStep(GraphSizeStep ask) {
    const GraphSizeScreens& screens = screensOf(graphType);
    // chooseSize edits an int, so each enum answer goes out as an int and is cast back after the
    // call.
    auto choiceOf = [](SizeChoice c) { return static_cast<int>(c); };
    switch (ask) {
        case GraphSizeStep::HorizontalChoice: {
            int c = choiceOf(sizes.horizontal);
            const StepOutcome o = chooseSize(screens.horizontal, c);
            // Also assigned on ESC, which is harmless because chooseSize leaves c unchanged then.
            sizes.horizontal = static_cast<SizeChoice>(c);
            return o;
        }
        case GraphSizeStep::HorizontalSize: {
            const SizeQuestions& q = screens.horizontalQuestions;
            return askSize(sizes.horizontal == SizeChoice::Size ? q.size : q.scale, 22);
        }
        case GraphSizeStep::Mode: {
            int m = static_cast<int>(sizes.mode);
            const StepOutcome o = chooseSize(kModeChoice, m);
            sizes.mode = static_cast<LemniscateMode>(m);
            return o;
        }
        case GraphSizeStep::VerticalChoice: {
            // The plane modes skip this screen and force Size, so VerticalSize asks the height
            // rather than the degree length.
            if (graphType == GraphType::Lemniscate && lemniscateOnPlane(sizes.mode)) {
                sizes.vertical = SizeChoice::Size;  // the plane modes take the height
                return StepOutcome::Next;
            }
            int c = choiceOf(sizes.vertical);
            const StepOutcome o = chooseSize(screens.vertical, c);
            sizes.vertical = static_cast<SizeChoice>(c);
            return o;
        }
        case GraphSizeStep::VerticalSize: {
            const SizeQuestions& q = screens.verticalQuestions;
            return askSize(sizes.vertical == SizeChoice::Size ? q.size : q.scale, 22);
        }
        case GraphSizeStep::InnerRadius: {
            ClearPromptRows(21, 23, 20);
            // The offered inner radius is preset into height, so ENTER at the question keeps it.
            sizes.height = polarOfferedInnerRadius(sizes);
            // The offered value is kept so it can be put back when the typed radius does not fit.
            const float before = sizes.height;
            const StepOutcome o = askSize(kInnerRadius, 21);
            // The inner radius stays below the outer one: asked again.
            if (o == StepOutcome::Next && !polarInnerRadiusFits(sizes, sizes.height)) {
                sizes.height = before;
                // Again repeats this step, not the whole dialogue, with the offered radius
                // restored.
                return StepOutcome::Again;
            }
            return o;
        }
        // Done and Leave only end the step table and are never asked; they fall through to Next.
        case GraphSizeStep::Done:
        case GraphSizeStep::Leave: break;
    }
    return StepOutcome::Next;
}

// Runs after each step that ends in Next. It recomputes the derived sizes for the answered step
// and prints some of them in rows 8 to 11. Choice and mode steps change nothing here.
void EqtGraph::showSizes(GraphSizeStep answered) {
    auto label = [&](int row, std::string_view text) {
        p.color(pc::LightRed);
        at(row, 3, text);
        p.color(pc::White);
    };
    switch (answered) {
        case GraphSizeStep::HorizontalSize:
            if (graphType == GraphType::Cartesian) {
                // The printed width and thirty-day length are read only after this call.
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
        case GraphSizeStep::VerticalSize:
            // Only Cartesian and Lemniscate reach VerticalSize, so the else branch serves the
            // lemniscate. Their vertical sizes are only computed here; showFinalSizes prints them.
            if (graphType == GraphType::Cartesian)
                cartesianVertical(sizes);
            else
                lemniscateVertical(sizes);
            break;
        case GraphSizeStep::InnerRadius: polarRadii(sizes); break;
        default: break;
    }
    // Restores the text colours after the label and value colours used above.
    colour(Text, Background);
}

// Prints the finished geometry below the echo rows from showSizes. The Cartesian horizontal lines
// are already on screen, so only its vertical results are added here.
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
            // The plane modes show their plane in cyan beside the LEMNISCATA heading, and they
            // print no degree length.
            if (lemniscateOnPlane(g.mode)) {
                p.color(pc::LightCyan);
                at(8, 14,
                   g.mode == LemniscateMode::HorizontalPlane ? "( Y as on a Horizontal Plane )"
                                                             : "( Y as on a Vertical   Plane )");
            } else {
                label(13, 3, "Vertical Axis ");
                p.print(g.mode == LemniscateMode::PlusDeclination ? "proportional to + " PC_DELTA " "
                                                                  : "proportional to - " PC_DELTA " ");
            }
            // Blanks rows 19..23 so the degree-length line on row 19 and the rows below start
            // clean.
            ClearPromptRows(19, 23, 22);
            p.color(pc::White);
            at(14, 3, Using("Total Height                                        = #####.#", {g.height}));
            at(16, 3, Using("Distance from Horizontal Axis  ( x ) to base        = #####.##", {g.yBase}));
            at(17, 3, Using("Distance from Vertical   Axis  ( y ) to left edge   = #####.##", {g.xOffset}));
            if (!lemniscateOnPlane(g.mode))
                at(19, 3,
                   Using("Length of  1" PC_DEGREE " in Sun's Declination                  = #####.##",
                         {g.degreeLength}));
            break;
        case GraphType::Polar:
            // Clears the prompt rows before the four radius lines. The polar branch of showSizes
            // printed nothing, so the labels start fresh here.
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
