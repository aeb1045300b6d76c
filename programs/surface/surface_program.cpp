// The frame of the surface programs: menu, titles, type choice, drawing
// options, listings and dial files.
#include "surface_program.h"

#include <cmath>
#include <limits>

#include "design_file.h"
#include "format.h"

namespace sundial {

// Holds the state shared by the surface dial programs: the surface chosen with F2, the dial type
// in force, the type the next question offers, the drawing view and the observer's angle. It feeds
// that state to the menu, title, type question, drawing options, listings and dial files. A
// calculation runs DialTypeChoice and then the program's CalculateDial, which keeps its result
// through keepDialOfType. That call stamps the type, surface, view and angle into the dial record,
// so listings and files read them from dial. Loading checks those record elements against the
// file's own answers and changes nothing until the returned FileRead change is applied.
SurfaceDialProgram::SurfaceDialProgram(Platform& platform, const ProgramTraits& t, const SurfaceProgramTexts& x)
    : DesignProgram(platform, t), dial(t.maxDays), texts(x) {}

void SurfaceDialProgram::ResetDefaults() {
    // Base defaults come first; typeAnswer_ is reset with type_, so the next type question offers
    // 0 on ENTER.
    DesignProgram::ResetDefaults();
    surface_ = Surface::Outer;
    type_ = typeAnswer_ = 0;
    view_ = SurfaceView::Whole;
    observerDeg_ = 0;
    DeclLinesFlag = false;
}

bool SurfaceDialProgram::typeOffered(Surface s, int type) const {
    // Type t is offered when bit t of the surface's mask is set: a mask of 5 (binary 101) offers
    // types 0 and 2 but refuses 1. Types outside 0..2 are refused before the shift.
    return type >= 0 && type <= 2 && (texts.typesOffered[surfaceIndex(s)] >> type & 1u) != 0;
}

const SurfaceTypeTexts& SurfaceDialProgram::dialTexts() const {
    // The type is read from the kept dial's record, not from type_, so the listing texts always
    // name the dial being listed.
    return texts.types[static_cast<size_t>(recordChoice(dial.record[SR_DialType], 0, 2))];
}

std::string_view SurfaceDialProgram::dialSurfaceText() const {
    return texts.listingSurface[surfaceIndex(surfaceFromRecord(dial.record[SR_Surface]))];
}

// --- the main menu ----------------------------------------------------------------

std::string_view SurfaceDialProgram::title() const {
    // While NewCalculation's guard holds typeAsked_, the title names the type being asked.
    // Otherwise it names type_. title_ is a mutable member so a string_view can be returned; the
    // view is valid only until the next call.
    const int type = typeAsked_.value_or(type_);
    title_ = std::string(texts.types[static_cast<size_t>(type)].title) +
             std::string(texts.titleSurface[surfaceIndex(surface_)]);
    return title_;
}

void SurfaceDialProgram::menuEntryTail(const MenuEntry& e) {
    DesignProgram::menuEntryTail(e);
    if (e.action == MenuAction::Draw) {
        p.print(view_ == SurfaceView::Whole ? std::string("whole surface                 ")
                                            : "surface's visible part " + Using("from ####.# deg.", {observerDeg_}));
    } else if (e.key == keycode::F2) {
        // The F2 row gets the surface in force, highlighted, after the base class's tail.
        colour(Highlight, Background);
        p.print("( " + std::string(texts.menuSurface[surfaceIndex(surface_)]) + ")");
    }
}

void SurfaceDialProgram::programKey(int code) {
    // Only F2 is handled here; any other program key is ignored.
    if (code != keycode::F2) return;
    // The other surface: the sun data stay, the dial must be calculated anew.
    surface_ = otherSurface(surface_);
    // Clearing the dial's presence and mark makes the menu's dial items wait for a new calculation
    // on the other surface.
    SundialPresent = false;
    SundialMark = DataMark::None;
}

// --- NEW Calculation ------------------------------------------------------------------

std::optional<int> SurfaceDialProgram::DialTypeChoice() {
    const unsigned offered = texts.typesOffered[surfaceIndex(surface_)];
    // A mask that is a single bit skips the question: a mask of 4 returns type 2 at once, while a
    // mask of 7 matches no single bit and asks.
    for (int t = 0; t <= 2; ++t)
        if (offered == 1u << t) return t;  // one dial on this surface: no question
    // A type this surface does not offer is refused, through ENTER too.
    const std::optional<int> type = askChoice({.prompt = std::string(texts.typePrompt[surfaceIndex(surface_)]) +
                                                         plainNumber(static_cast<float>(typeAnswer_)) + ") ",
                                               .hi = 2,
                                               .enter = typeAnswer_,
                                               .refused = [this](int t) { return !typeOffered(surface_, t); }});
    // Only an accepted answer becomes the next offer; ESC keeps the previous one.
    if (type) typeAnswer_ = *type;
    return type;
}

void SurfaceDialProgram::NewCalculation() {
    const std::optional<int> type = DialTypeChoice();
    if (!type) return;
    // While the dialogue runs the title names the type asked for; the type in
    // force changes only with a computed dial.
    struct Asked {
        // slot refers to typeAsked_; the destructor clears it on both returns below, so an ESC in
        // CalculateDial also puts the title back to type_.
        std::optional<int>& slot;
        ~Asked() { slot.reset(); }
    } asked{typeAsked_ = *type};
    // EndCalculation runs only for a dial that CalculateDial computed and kept.
    if (!CalculateDial(*type)) return;
    EndCalculation();
}

// The record is taken by value and stamped before keepDial stores it. type_ changes only here,
// after a computed dial.
void SurfaceDialProgram::keepDialOfType(int type, SundialRecord record, const ShadowTable& shadow) {
    record[SR_DialType] = static_cast<float>(type);
    record[SR_Surface] = static_cast<float>(surfaceSign(surface_));
    record[SR_DrawingType] = static_cast<float>(view_);
    // The angle is stored in radians through answerRadians; readDialAnswers refuses a file whose
    // record angle differs from this conversion of its degrees.
    record[SR_ObserverAngle] = answerRadians(observerDeg_);
    keepDial(dial, record, shadow);
    type_ = type;
}

// --- the cylinder's questions -------------------------------------------------------

std::string cylinderLengthEcho(float cm) { return Using(cm >= 100 ? "    #####   cm." : "    ###.#   cm.", {cm}); }

bool SurfaceDialProgram::askCylinderRadius(float& radius) {
    // The range allows 0, but accept refuses it, so a kept radius is never 0.
    return ask({.prompt = "Cylinder's Radius - cm          (ENT =",
                .fieldCol = 69,
                .lo = 0,
                .hi = 10000,
                .echo = {.row = 9, .label = "Cylinder's Radius       ", .col = 47, .format = cylinderLengthEcho},
                .accept = [](float r) { return r != 0; }},
               radius) == StepOutcome::Next;
}

bool SurfaceDialProgram::askCylinderDistance(float radius, float& distance, int echoRow, std::string_view label) {
    // The surface is copied into the acceptance lambda, so the test uses the surface in force when
    // the question starts; the lower bound lets G lie up to one radius on the negative side.
    const Surface s = surface_;
    return ask({.prompt = "Distance from the point G to the Cylinder's axis (ENT =",
                .fieldCol = 69,
                .lo = -radius,
                .hi = 10000,
                .echo = {.row = echoRow, .label = label, .col = 47, .format = cylinderLengthEcho},
                .accept = [s, radius](float d) { return cylinderDistanceAccepted(s, radius, d); }},
               distance) == StepOutcome::Next;
}

// --- the drawing options ------------------------------------------------------------

bool SurfaceDialProgram::DrawOptions() {
    // Bit type_ of viewTypes decides whether option 2 is shown and allowed.
    const bool viewChange = (texts.viewTypes >> type_ & 1u) != 0;
    const KeyChoice lines{.prompt = viewChange ? "0 = Without   1 = With Decl. Lines   2 = CHANGE Drawing Type  "
                                               : "0 = Without   1 = With Decl. Lines   ",
                          .hi = 2,
                          .refused = [&](int k) { return k == 2 && !viewChange && !texts.refusedChangeClearsLines; }};
    while (true) {
        const std::optional<int> key = askChoice(lines);
        if (!key) return true;  // the drawing follows with the lines as they were
        // Any accepted key other than 1, including 2, turns the declination lines off.
        DeclLinesFlag = *key == 1;
        if (*key != 2) return true;
        if (!viewChange) continue;
        // Changing the view updates the kept record too, so the next drawing follows it without a
        // new calculation.
        view_ = view_ == SurfaceView::Visible ? SurfaceView::Whole : SurfaceView::Visible;
        dial.record[SR_DrawingType] = static_cast<float>(view_);
        // The observer's angle is asked only when switching to the visible part.
        if (view_ == SurfaceView::Visible) AskObserverAngle();
        return false;  // back to the menu, whose item 9 shows the new type
    }
}

void SurfaceDialProgram::AskObserverAngle() {
    const ObserverQuestion& q = texts.observer;
    if (ask({.prompt = q.lead,
             .fieldCol = q.fieldCol,
             .lo = -180,
             .hi = 180,
             .where = AskedIn::MessageRow,
             .above = q.line},
            observerDeg_) != StepOutcome::Next)
        return;
    // The record takes the radians only after an accepted answer; on ESC it keeps the previous
    // angle.
    dial.record[SR_ObserverAngle] = answerRadians(observerDeg_);
}

// --- listings ---------------------------------------------------------------------------

SunDataPage SurfaceDialProgram::sunDataPage() const {
    return {std::string(texts.sunDataLead) + std::string(kCreditText) + std::string(texts.sunDataTail), " pag. ",
            ClockRule::RoundedMinutes};
}

DialTableSpec SurfaceDialProgram::dialTableSpec() const {
    DialTableSpec spec;
    spec.head.title = std::string(dialTexts().pageTitle) + std::string(dialSurfaceText());
    spec.head.creditLine = kCreditText;
    spec.head.placeLine = placeLineText(dial.place, model.DegPerRad) + "\n";
    spec.head.hourHeads = ClockRule::RoundedMinutes;
    // A cell without a point is not a number: blanks, as beyond the window.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    spec.rows.push_back({"x = ",
                         [this](int slot, int hour) {
                             // The program's hook decides which cells have a point; each row
                             // lambda calls it for its own coordinate.
                             const auto pt = listedPoint(slot, hour);
                             return pt ? static_cast<double>(pt->x) : none;
                         },
                         kListedXWindow});
    spec.rows.push_back({"        y = ",
                         [this](int slot, int hour) {
                             const auto pt = listedPoint(slot, hour);
                             return pt ? static_cast<double>(pt->y) : none;
                         },
                         kListedYWindow});
    return spec;
}

void SurfaceDialProgram::SundialListingHeader() {
    Channel& ch = listing.out();
    // The title is the dial type's listing title followed by the kept dial's surface text.
    ch.writeLine(std::string(dialTexts().listingTitle) + std::string(dialSurfaceText()));
    ch.write("for  " + settings.UserName);
    ch.tab(60);
    ch.writeLine(kCreditText);
    ch.lineEnd();
    PlaceLine(dial.place);
}

void SurfaceDialProgram::DialDataSheet() {
    Channel& ch = listing.out();
    const SundialRecord& r = dial.record;
    // The order is clear screen, header, time-equation line, the program's body, day ranges, then
    // finish.
    listing.clearScreen();
    SundialListingHeader();
    DialSheetTimeEquation(r);
    DataSheetBody(ch);
    DialSheetRanges(r, false);
    listing.finish(true);
}

// --- dial files -----------------------------------------------------------------------------

void SurfaceDialProgram::putDialAnswers(RecordWriter& w) const {
    // The program's answers go into their own writer and are written as one byte block. This lets
    // readDialAnswers check that the program read exactly that block, with nothing left over,
    // before the observer's angle follows.
    RecordWriter answers;
    putSurfaceAnswers(answers);
    w.put(answers.bytes()).put(observerDeg_);
}

FileRead SurfaceDialProgram::readDialAnswers(RecordReader& own, DialCopy common) {
    // Reads in the order putDialAnswers wrote: the answer block, then the angle in degrees.
    const std::string answerBytes = own.getBytes();
    const float observerDeg = own.getFloat();
    const SundialRecord& r = common.record;
    const float sign = r[SR_Surface], type = r[SR_DialType], view = r[SR_DrawingType];
    const Surface s = surfaceFromRecord(sign);
    // A type outside 0..2 maps to -1, which typeOffered refuses.
    const int t = type >= 0 && type <= 2 ? static_cast<int>(type) : -1;
    // The file is refused when the surface sign is not ±1, the type is not a whole offered number,
    // or the view is not 0 or 1. It is also refused when the angle is outside ±180 (NaN fails the
    // negated test) or the record's radians do not match the stored degrees.
    if (own.failed() || (sign != 1 && sign != -1) || type != std::floor(type) || !typeOffered(s, t) ||
        (view != 0 && view != 1) || !(observerDeg >= -180 && observerDeg <= 180) ||
        r[SR_ObserverAngle] != answerRadians(observerDeg))
        return {};
    RecordReader answers(answerBytes);
    std::function<void()> takeAnswers = readSurfaceAnswers(answers, r);
    // The answers are refused when no change is returned, the reader failed, or bytes are left
    // unread in the block.
    if (!takeAnswers || answers.failed() || !answers.atEnd()) return {};
    // Everything is captured by value, and the program's state changes only when the FileRead
    // change runs.
    return FileRead::taking([this, c = std::move(common), s, t, view, observerDeg, takeAnswers] {
        dial = c;
        surface_ = s;
        type_ = typeAnswer_ = t;
        view_ = static_cast<SurfaceView>(static_cast<int>(view));
        observerDeg_ = observerDeg;
        takeAnswers();
    });
}

DialLayoutV1 SurfaceDialProgram::firstDialLayout() const {
    // The program's answers, the tables, the place, then the observer's angle.
    static constexpr V1Segment layout[] = {{V1Piece::OwnBytes}, {V1Piece::Record}, {V1Piece::Shadow},
                                           {V1Piece::Sun},      {V1Piece::Place},  {V1Piece::OwnWords, 1}};
    // The OwnWords piece with count 1 is the single observer angle written after the answer block.
    return {layout};
}

}  // namespace sundial
