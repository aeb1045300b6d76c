// CONEDIAL: the surface programs' frame with the cone's texts, its
// questions, its computation and mapping, its print-menu block, listings,
// data sheet and files.
#include "conedial.h"

#include <cmath>
#include <limits>

#include "cone_drawing.h"
#include "coneinfo.h"
#include "design_file.h"
#include "format.h"
#include "questions.h"

namespace sundial {

namespace {

// The main menu: item 2 and F3 read as the cone's.
constexpr MenuEntry kConeMenu[] = {
    kSurfaceMenu[0],
    {'2', 5, "  2 - <ENTER>", " - NEW Values", MenuGate::None, MenuAction::NewValues},
    kSurfaceMenu[2], kSurfaceMenu[3], kSurfaceMenu[4], kSurfaceMenu[5], kSurfaceMenu[6], kSurfaceMenu[7],
    kSurfaceMenu[8], kSurfaceMenu[9], kSurfaceMenu[10],
    {keycode::F3, 18, " F3", " - CHANGE Place ", MenuGate::None, MenuAction::ChangePlace},
    kSurfaceMenu[12],
};

}  // namespace

const ProgramTraits kConeDialTraits = {
    .name = "CONEDIAL",
    .title = "  CONICAL SUNDIAL - FIXED G     ",
    .listingTitle = "CONICAL SUNDIAL - ",
    .paletteCount = 18,
    .soundRule = SoundRule::UnlessNO,
    .maxDays = 75,
    .dialFilePrefix = "GnmCon",
    .nameInTitle = false,
    .menu = kConeMenu,
    .values = &kSurfaceValues,
    .pressAKey = "Press a Key",
};

const SurfaceProgramTexts kConeTexts = {
    .types = {{
        {"  CONICAL SUNDIAL - FIXED G     ", "CONICAL SUNDIAL - FIXED G    ", "CONICAL SUNDIAL - FIXED G    "},
        {"  CONICAL SUNDIAL - MOVABLE G   ", "CONICAL SUNDIAL - MOVABLE G  ", "CONICAL SUNDIAL - MOVABLE G  "},
        {"  SHEPHERD'S CONICAL SUNDIAL   ", "SHEPHERD'S CONICAL SUNDIAL   ", "SHEPHERD'S CONICAL SUNDIAL   "},
    }},
    .titleSurface = {" -  OUTER  SURFACE - ", " -  INNER  SURFACE - "},
    .listingSurface = {"-  OUTER SURFACE   ", "-  INNER SURFACE   "},
    .typePrompt = {"0) with Fixed Rod  1) with Movable Rod  2) Shepherd's S. (ENT =",
                   "0) with Fixed Rod  1) with Movable Rod                  (ENT ="},
    // The shepherd's sundial only on the outer surface.
    .typesOffered = {0b111, 0b011},
    .viewTypes = 0b001,
    .refusedChangeClearsLines = false,
    .observer = {"Angle between Observer-Vertical-Plane and Meridian Plane", "(positive Eastward)   (ENT=", 60},
    // The sun-data listing is every design program's (sunDataPage), not the cylinders'.
    .sunDataLead = {},
    .sunDataTail = {},
};

namespace {

constexpr PrintMenuEntry kConePrintEntries[] = {
    kPrintMenuEntries[0], kPrintMenuEntries[1], kPrintMenuEntries[2],
    kPrintMenuEntries[3], kPrintMenuEntries[4], kPrintMenuEntries[5],
};

}  // namespace

const PrintMenuScreen kConePrintMenu = [] {
    PrintMenuScreen m{kConePrintEntries};
    m.stopRow = 21;
    return m;
}();

ConeDial::ConeDial(Platform& p) : SurfaceDialProgram(p, kConeDialTraits, kConeTexts) {}

void ConeDial::ResetDefaults() {
    SurfaceDialProgram::ResetDefaults();
    answers_ = dialAnswers_ = ConeAnswers{};
    listing_ = ConeListing::AlongShadowCircle;
}

void ConeDial::menuEntryTail(const MenuEntry& e) {
    if (e.action == MenuAction::ChangePlace) return;  // no place name after F3's text
    SurfaceDialProgram::menuEntryTail(e);
}

// --- NEW Calculation ----------------------------------------------------------------

namespace {

// A length echoed at column 47: whole units from 100 on.
std::string lengthEcho(float v) { return Using(v >= 100 ? "    #####      " : "    ###.#      ", {v}); }

constexpr std::string_view kKindEcho[3] = {"CONE - Vertex Up           ", "CONE - Vertex Down         ",
                                           "CONE Truncated             "};

float degrees(float rad) { return static_cast<float>(rad * DegPerRadDouble); }

}  // namespace

bool ConeDial::askAt(int row, std::string_view text, float lo, float hi, float& answer, int col,
                     std::string_view close) {
    colour(Text, Background);
    at(row, 3, std::string(text) + plainNumber(answer) + std::string(close));
    return askField(*this, row, col, lo, hi, answer);
}

ConeDial::Step ConeDial::askCone(ConeAnswers& a) {
    while (true) {
        PromptLine();
        p.print("0) CONE-Vrtx Up  1) CONE-Vrtx Down  2) CONE Truncated (ENT =" +
                plainNumber(static_cast<float>(a.kind)) + ") ");
        int code = GetKey(p).code;
        if (code == keycode::Esc) return Step::Escape;
        if (code == keycode::Enter) code = '0' + static_cast<int>(a.kind);
        if (code >= '0' && code <= '2') {
            a.kind = static_cast<ConeKind>(code - '0');
            break;
        }
    }
    colour(Text, Background);
    at(9, 3, kKindEcho[static_cast<size_t>(a.kind)]);
    colour(NoteText, NoteBackground);
    at(6, 3, a.kind == ConeKind::VertexDown ? "Origin : Cone's Vertex"
                                              : "Origin : Intersection of the Base Circumference with the Meridian");
    ClearPromptRows(21, 23, 20);
    return a.kind == ConeKind::Truncated ? askTruncatedCone(a) : askWholeCone(a);
}

ConeDial::Step ConeDial::askWholeCone(ConeAnswers& a) {
    colour(Text, Background);
    at(21, 3, "Given : 0) Height-Base's Radius             1) Base's Radius- Width in " PC_DEGREE " ");
    at(22, 3, "        2) Height-Width in " PC_DEGREE "  (ENT =" + plainNumber(static_cast<float>(a.given)) + ") ");
    while (true) {
        int code = GetKey(p).code;
        if (code == keycode::Esc) return Step::Escape;
        if (code == keycode::Enter) code = '0' + static_cast<int>(a.given);
        if (code >= '0' && code <= '2') {
            a.given = static_cast<ConeGiven>(code - '0');
            break;
        }
    }
    ClearPromptRows(21, 23, 20);
    const bool heightFirst = a.given != ConeGiven::RadiusWidth;
    float& first = heightFirst ? a.height : a.baseRadius;
    if (!askAt(20, heightFirst ? "Cone's Height              (ENT =" : "Base's Radius              (ENT =", 0, 10000,
               first))
        return Step::Escape;
    if (first == 0) return Step::Restart;
    if (a.given == ConeGiven::HeightRadius) {
        if (!askAt(22, "Base's Radius              (ENT =", 0, 10000, a.baseRadius)) return Step::Escape;
        if (a.baseRadius == 0) return Step::Restart;
    } else if (!askAt(22, "Cone's Width in " PC_DEGREE "         (ENT =", 1, 89, a.width)) {
        return Step::Escape;
    }
    const std::optional<ConeFrame> f = coneFrame(a);
    if (!f) return Step::Restart;
    // The measure that follows from the two given becomes its default too.
    switch (a.given) {
        case ConeGiven::HeightRadius: a.width = degrees(f->width); break;
        case ConeGiven::RadiusWidth: a.height = f->H; break;
        case ConeGiven::HeightWidth: a.baseRadius = f->R; break;
    }
    colour(Text, Background);
    at(10, 3, Using("Height = #####    Base's R.= #####   Width = ##.# " PC_DEGREE, {f->H, f->R, degrees(f->width)}));
    return Step::Next;
}

ConeDial::Step ConeDial::askTruncatedCone(ConeAnswers& a) {
    struct Q {
        int row;
        std::string_view text;
        float* answer;
    };
    for (const Q& q : {Q{20, "Truncated Cone's Height    (ENT =", &a.truncHeight},
                       Q{21, "Lower Base's Radius        (ENT =", &a.lowerRadius},
                       Q{22, "Upper Base's Radius         (ENT =", &a.upperRadius}}) {
        if (!askAt(q.row, q.text, 0, 10000, *q.answer)) return Step::Escape;
        if (*q.answer == 0) return Step::Restart;
    }
    colour(Text, Background);
    at(10, 3, Using("Height = #####    Low.Base's R.= #####   Up.Base's R. = #####",
                    {a.truncHeight, a.lowerRadius, a.upperRadius}));
    return coneFrame(a) ? Step::Next : Step::Restart;
}

bool ConeDial::askPointG(ConeAnswers& a, const ConeFrame& f) {
    if (!(a.rod == ConeRod::Shepherd && f.truncated)) {
        ClearPromptRows(19, 23, 21);
        if (!askAt(22, "Projecting Point's Height from Base's Plane  (ENT =", 1, 10000, a.gHeight)) return false;
    }
    const ConePoint g = conePoint(f, a);
    colour(Text, Background);
    at(12, 3, "Point G's Height from Base's plane");
    at(12, 47, lengthEcho(g.height));

    ClearPromptRows(19, 23, 21);
    // G beyond the surface it shades: the smallest distance is offered.
    if (a.gDistance < g.dMin) a.gDistance = g.dMin;
    if (!askAt(22, "Distance from the point G to the Cone's axis (ENT =", g.dMin, 10000, a.gDistance)) return false;
    colour(Text, Background);
    at(13, 3, "Distance from  G to the Cone's axis ");
    at(13, 47, lengthEcho(a.gDistance));

    if (a.rod == ConeRod::Fixed) {
        ClearPromptRows(19, 23, 21);
        at(22, 3, "Angle between the Vertical plane passing through G and Cone's Axis");
        if (!askAt(23, "and the Meridian plane (positive Eastward) (ENT=", -180, 180, a.gAngle, 68, ")  "))
            return false;
        colour(Text, Background);
        at(14, 3, "Angle betw. G. and Meridian");
        at(14, 47, Using("   ####.#   gr.", {a.gAngle}));
    }
    colour(Text, Background);
    if (g.rG >= 0) {
        at(15, 3, "Distance of the Point G from Cone's Surface  ");
        at(15, 47, Using(g.rG >= 100 ? "    #####      " : "    ###.#      ", {a.gDistance - g.rG}));
    } else {
        at(15, 3, "Projecting Point G over the Cone");
    }
    return true;
}

bool ConeDial::CalculateDial(int type) {
    // Each answer is kept as it is accepted: ESC part-way leaves the dial in
    // force whole and offers the answers given so far again.
    ConeAnswers& a = answers_;
    a.surface = surface();
    a.rod = static_cast<ConeRod>(type);
    std::optional<ConeFrame> frame;
    while (!frame) {
        TitleFrame();
        NoteBox(3, {" OXY Coordinates on the Cone.  ",
                    " Y axis in the intersection of the surface with the Meridian Plane",
                    " X-Axis in the intersection of the Cone's surface with the Horizontal Plane ",
                    " X positive Rightward .     Y positive Upward"});
        const Step step = askCone(a);
        if (step == Step::Escape) return false;
        if (step == Step::Next) frame = coneFrame(a);
    }
    if (!askPointG(a, *frame)) return false;
    ClearPromptRows(19, 23);
    const ConeResult r = computeConeDial(a, sun.record, sun.table, dial.record, StartDialCalculation());
    if (r.status != ConeStatus::Computed) return false;
    dialAnswers_ = a;
    KeepDialOfType(type, r.record, r.shadow);
    return true;
}

// --- listings -------------------------------------------------------------------------

SunDataPage ConeDial::sunDataPage() const { return DesignProgram::sunDataPage(); }

namespace {

// The two coordinate options' texts by case code: option 6's, then 7's
// (with its second line for a truncated cone).
std::string_view optionText(ConeListing choice, int caseCode) {
    if (choice == ConeListing::AlongShadowCircle)
        return caseCode == 1 ? " Y from Vertex - X  along the Circumference thr. the Shadow-Point"
                             : " Y from Base   - X  along the Circumference thr. the Shadow-Point";
    switch (caseCode) {
        case 0: return " Y from Base   - X  along Base's Circumference";
        case 1: return " Y from Vertex - X  along Upper Base's Circumference";
        default: return " Y from Base   - X1 along Lower Base's Circumference";
    }
}
constexpr std::string_view kSecondBaseLine = "- X2 along Upper Base's Circumference";

}  // namespace

void ConeDial::PrintMenuOptions(ListingKind kind) {
    if (kind != ListingKind::Dial) return;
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
    if (caseCode >= 2) at(20, 2, std::string(21, ' ') + std::string(kSecondBaseLine));
    colour(Text, Background);
}

bool ConeDial::printMenuOptionKey(ListingKind kind, int code) {
    if (kind != ListingKind::Dial || (code != '6' && code != '7')) return false;
    listing_ = code == '6' ? ConeListing::AlongShadowCircle : ConeListing::AlongBase;
    return true;
}

void ConeDial::SundialListing() {
    listing_ = ConeListing::AlongShadowCircle;  // each listing from the main menu starts with 6
    SurfaceDialProgram::SundialListing();
}

std::vector<std::string> ConeDial::coordinateLines() const {
    const int caseCode = recordChoice(dial.record[CN_Case], 0, 3);
    std::vector<std::string> lines{"Coordinates : " + std::string(optionText(listing_, caseCode))};
    if (listing_ == ConeListing::AlongBase && caseCode >= 2)
        lines.push_back(std::string(29, ' ') + std::string(kSecondBaseLine));
    return lines;
}

void ConeDial::SundialListingHeader() {
    Channel& ch = listing.out();
    const bool hat = recordChoice(dial.record[SR_DialType], 0, 2) != static_cast<int>(ConeRod::Shepherd);
    ch.writeLine(std::string(dialTexts().listingTitle) + (hat ? std::string(dialSurfaceText()) : std::string()));
    ch.write("for  " + settings.UserName);
    ch.tab(66);
    ch.writeLine(kCreditText);
    ch.lineEnd();
    PlaceLine(dial.place);
    for (const std::string& line : coordinateLines()) ch.writeLine(line);
    ch.writeLine(std::string(80, '_'));
}

std::optional<ConeListedPoint> ConeDial::listed(int slot, int hour) const {
    return coneListedPoint(coneMapping(dial.record), listing_, dial.shadow(slot, hour, 1), dial.shadow(slot, hour, 2),
                           dial.shadow(slot, hour, 3));
}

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
    const bool twoBases = listing_ == ConeListing::AlongBase && m.truncated();
    spec.rows.front().label = twoBases ? "x1= " : "x = ";
    if (twoBases)
        spec.rows.insert(spec.rows.begin() + 1,
                         DialTableRow{"        x2= ",
                                      [this](int slot, int hour) {
                                          const auto pt = listed(slot, hour);
                                          return pt && pt->x2 ? static_cast<double>(*pt->x2) : none;
                                      },
                                      kListedXWindow});
    // Each day counts four lines toward its page.
    spec.linesPerDay = 4;
    return spec;
}

void ConeDial::DataSheetBody(Channel& ch) {
    const SundialRecord& r = dial.record;
    const ConeMapping m = coneMapping(r);
    const float widthDeg = degrees(r[CN_Width]);
    switch (m.caseCode) {
        case 0: ch.writeLine(Using("Cone with Vertex up               Hc = #####.# ", {m.H})); break;
        case 1: ch.writeLine(Using("Cone with Vertex down             Hc = #####.# ", {m.H})); break;
        case 2: ch.writeLine(Using("Cone Truncated ( Vertex up )      Ht = #####.# ", {m.h})); break;
        default: ch.writeLine(Using("Cone Truncated ( Vertex down )    Ht = #####.# ", {m.h})); break;
    }
    if (!m.truncated()) {
        ch.writeLine(Using("Cone Generatrix's Lenght           L = #####.# ", {m.L}));
        ch.writeLine(Using("Base's Radius                      R = #####.# ", {m.R}));
        ch.writeLine(Using("Cone's Width                    alfa = #####.# ", {widthDeg}));
    } else {
        ch.writeLine(Using("Trunc. Cone Generatrix's Lenght   Lt = #####.# ", {m.Lt}));
        ch.writeLine(Using("Lower Base's Radius              RB1 = #####.#       Upper R.    RB2 = #####.#",
                           {m.lower, m.upper}));
        ch.writeLine(
            Using("Cone's Height                     Hc = #####.#       Cone's Width    =   ###.#" PC_DEGREE, {m.H, widthDeg}));
    }
    ch.lineEnd();
    ch.writeLine("Projecting Point G :");
    // G as the dialogue placed it, from the answers the dial was computed with.
    const std::optional<ConeFrame> f = coneFrame(dialAnswers_);
    const ConePoint g = f ? conePoint(*f, dialAnswers_) : ConePoint{};
    const float d = r[CN_Distance];
    if (g.rG <= 0)
        ch.writeLine(Using(" - distance from Cone's Axis         = #####.# ", {d}));
    else
        ch.writeLine(Using(" - distance from Cone's Axis         = #####.#    dist. from Surf.   = #####.#", {d, d - g.rG}));
    ch.writeLine(Using(" - height                            = #####.# ", {g.height}));
    if (m.rod == ConeRod::Fixed) {
        ch.writeLine(" - angle between the Vertical Plane trough G and the Cone Axis ");
        ch.writeLine(Using("   and the Meridian plane            =  ####.# " PC_DEGREE, {degrees(r[CN_GAngle])}));
    }
    ch.lineEnd();
}

// --- dial files ---------------------------------------------------------------------------

void ConeDial::putSurfaceAnswers(RecordWriter& w) const {
    const ConeAnswers& a = dialAnswers_;
    w.put(int32_t{static_cast<int32_t>(a.kind)}).put(int32_t{static_cast<int32_t>(a.given)});
    w.put(a.height).put(a.baseRadius).put(a.width).put(a.truncHeight).put(a.lowerRadius).put(a.upperRadius);
    w.put(a.gHeight).put(a.gDistance).put(a.gAngle);
}

std::function<void()> ConeDial::readSurfaceAnswers(RecordReader& rd, const SundialRecord& r) {
    ConeAnswers a;
    const int32_t kind = rd.getInt(), given = rd.getInt();
    for (float* v : {&a.height, &a.baseRadius, &a.width, &a.truncHeight, &a.lowerRadius, &a.upperRadius, &a.gHeight,
                     &a.gDistance, &a.gAngle})
        *v = rd.getFloat();
    if (rd.failed() || kind < 0 || kind > 2 || given < 0 || given > 2) return {};
    a.kind = static_cast<ConeKind>(kind);
    a.given = static_cast<ConeGiven>(given);
    a.surface = surfaceFromRecord(r[SR_Surface]);
    a.rod = static_cast<ConeRod>(recordChoice(r[CN_RodType], 0, 2));
    // The whole cone's measures may follow from the other two, or be carried
    // over by ENTER from such a cone: any cone's (positive, a width up to a
    // half turn, which a derived one may pass by its last digits).  The
    // others are only typed.
    if (!(a.height > 0 && a.baseRadius > 0 && a.width > 0 && a.width < 181)) return {};
    for (float v : {a.truncHeight, a.lowerRadius, a.upperRadius})
        if (!(v >= 0 && v <= 10000)) return {};
    if (!(a.gHeight >= 1 && a.gHeight <= 10000) || !(a.gAngle >= -180 && a.gAngle <= 180) ||
        !coneRodAllowed(a.surface, a.rod))
        return {};
    // The answers are the record's: computed again they give the same cone
    // and G, G beyond the surface it shades (its smallest distance, which
    // the dialogue offers, may exceed the field's range).
    const std::optional<ConeFrame> f = coneFrame(a);
    if (!f) return {};
    const ConePoint g = conePoint(*f, a);
    const float gAngle = a.rod == ConeRod::Fixed ? answerRadians(a.gAngle) : 0.0f;
    if (!coneDistanceAccepted(g, a.gDistance) || r[CN_GHeight] != g.zG ||
        r[CN_Distance] != a.gDistance || r[CN_GAngle] != gAngle || r[CN_Radius] != f->R || r[CN_Height] != f->H ||
        r[CN_Width] != f->width || r[CN_Case] != static_cast<float>(f->caseCode) || r[CN_K2] != f->k2 ||
        r[CN_VertexZ] != f->zv || r[CN_TopZ] != f->zTop || r[CN_VertexDown] != (f->vertexDown ? 1.0f : 0.0f) ||
        r[CN_Truncated] != (f->truncated ? 1.0f : 0.0f) ||
        (f->truncated && (r[CN_LowerRadius] != f->lower || r[CN_UpperRadius] != f->upper || r[CN_TruncHeight] != f->h)))
        return {};
    return [this, a] { answers_ = dialAnswers_ = a; };
}

// --- drawing and help ------------------------------------------------------------------------

void ConeDial::DrawSundial() {
    ConeDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun));
    drawing.run();
}

void ConeDial::HelpPages() { ShowHelpPages(*this, coneHelp()); }

int conedial_main(Platform& p) {
    ConeDial program(p);
    return program.run();
}

}  // namespace sundial
