// CONEDIAL: the surface programs' frame with the cone's texts and menus,
// its files, drawing and help pages.  The dialogue is cone_dialog.cpp, the
// listings cone_listing.cpp.
#include "conedial.h"

#include "cone_drawing.h"
#include "cone_help.h"
#include "design_file.h"
#include "format.h"

namespace sundial {

namespace {

// The main menu: item 2 and F3 read as the cone's.
constexpr auto kConeMenu =
    dialMenu({surfaceMenu::Draw,
              surfaceMenu::Help,
              surfaceMenu::Surface,
              {keycode::F3, 18, " F3", " - CHANGE Place ", MenuGate::None, MenuAction::ChangePlace},
              menu::EndBelowF2},
             {'2', 5, "  2 - <ENTER>", " - NEW Values", MenuGate::None, MenuAction::NewValues});

}  // namespace

const ProgramTraits kConeDialTraits = {
    .name = "CONEDIAL",
    .title = "  CONICAL SUNDIAL - FIXED G     ",
    .listingTitle = "CONICAL SUNDIAL - ",
    .paletteCount = 18,
    .soundRule = SoundRule::UnlessNO,
    .dialFilePrefix = fileprefix::ConeDial,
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
    answers_.reset();
    listing_ = ConeListing::AlongShadowCircle;
}

void ConeDial::menuEntryTail(const MenuEntry& e) {
    if (e.action == MenuAction::ChangePlace) return;  // no place name after F3's text
    SurfaceDialProgram::menuEntryTail(e);
}

float coneDegrees(float rad) { return static_cast<float>(rad * DegPerRadDouble); }

// --- dial files ---------------------------------------------------------------------------

void ConeDial::putSurfaceAnswers(RecordWriter& w) const { putField(w, answers_.ofDial); }

std::function<void()> ConeDial::readSurfaceAnswers(RecordReader& rd, const SundialRecord& r) {
    ConeAnswers a;
    getField(rd, a);
    const int kind = static_cast<int>(a.kind), given = static_cast<int>(a.given);
    if (rd.failed() || kind < 0 || kind > 2 || given < 0 || given > 2) return {};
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
    if (!coneDistanceAccepted(g, a.gDistance) || r[CN_GHeight] != g.zG || r[CN_Distance] != a.gDistance ||
        r[CN_GAngle] != gAngle || r[CN_Radius] != f->R || r[CN_Height] != f->H || r[CN_Width] != f->width ||
        r[CN_Case] != static_cast<float>(f->caseCode) || r[CN_K2] != f->k2 || r[CN_VertexZ] != f->zv ||
        r[CN_TopZ] != f->zTop || r[CN_VertexDown] != (f->vertexDown ? 1.0f : 0.0f) ||
        r[CN_Truncated] != (f->truncated ? 1.0f : 0.0f) ||
        (f->truncated && (r[CN_LowerRadius] != f->lower || r[CN_UpperRadius] != f->upper || r[CN_TruncHeight] != f->h)))
        return {};
    return [this, a] { answers_.loaded(a); };
}

// --- drawing and help ------------------------------------------------------------------------

void ConeDial::DrawSundial() {
    ConeDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun));
    drawing.run();
}

void ConeDial::HelpPages() { ShowHelpPages(*this, coneHelp()); }

int conedial_main(Platform& p) { return ConeDial(p).run(); }

}  // namespace sundial
