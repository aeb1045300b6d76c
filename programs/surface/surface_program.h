// The frame of the surface programs (vertical cylinder, horizontal cylinder,
// cone) over the design-program framework: the outer or inner surface (F2),
// the dial type asked before each calculation, the drawing options with the
// whole surface or the part an observer sees, the menu rows, titles made of
// the dial type and the surface, the listings in the developed surface's
// coordinates and the dial files.  A surface program gives its texts as
// data and its dial (dialogue, computation, mapping of a cell, data sheet
// lines, drawing) through the hooks below.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dial_table_listing.h"
#include "program.h"
#include "surface_math.h"

namespace sundial {

// SundialRecord elements every surface program fills alike (36 is SR_Surface).
enum SurfaceElement : int {
    SR_ObserverAngle = 15,  // radians, as the drawing options left it
    SR_DrawingType = 16,    // SurfaceView: 0 whole surface, 1 visible part
    SR_DialType = 17,       // the program's dial type 0..2
};

// Texts of the two surfaces: [0] outer, [1] inner.
using SurfacePair = std::array<std::string_view, 2>;
constexpr size_t surfaceIndex(Surface s) { return s == Surface::Outer ? 0 : 1; }

// What one dial type is called.
struct SurfaceTypeTexts {
    std::string_view title;         // the title bar's, before the surface's
    std::string_view listingTitle;  // the dial listing header's, before the surface's
    std::string_view pageTitle;     // the dial tables' page header's, before the surface's
};

// The observer's direction asked by the drawing options: a line on row 22,
// then on row 23 the lead, the angle in force (degrees) and the field.
struct ObserverQuestion {
    std::string_view line;
    std::string_view lead;
    int fieldCol = 60;
};

struct SurfaceProgramTexts {
    std::array<SurfaceTypeTexts, 3> types;
    SurfacePair titleSurface;                        // after the type's title
    SurfacePair listingSurface;                      // after the listing titles
    SurfacePair menuSurface = {"OUTER ", "INNER "};  // F2's mark in the menu
    SurfacePair typePrompt;                          // the type question, before the type in force
    // The dial types each surface offers (bit t for type t); a surface that
    // offers one type takes it without a question.
    std::array<unsigned, 2> typesOffered = {7, 7};
    unsigned viewTypes = 1;  // types whose drawing may show the visible part
    // Whether a "2" that the dial type refuses at the drawing options has
    // first cleared the day-lines flag (the cylinders); the cone refuses it
    // before, leaving the flag as it was.
    bool refusedChangeClearsLines = true;
    ObserverQuestion observer;
    std::string_view sunDataLead, sunDataTail;  // the sun-data page's first line, around the credit text
};

// The entries of the surface programs' menu from item 9 on, by name: 9 with
// the drawing type (its text follows), F1, F2 for the surface; F3 and END
// below F2 as OLDHOURS has them.
namespace surfaceMenu {
inline constexpr MenuEntry Draw{'9', 13, "  9", " - Draw the ", MenuGate::Dial, MenuAction::Draw};
inline constexpr MenuEntry Help{keycode::F1, 15, " F1", " - HELP", MenuGate::None, MenuAction::Help};
inline constexpr MenuEntry Surface{keycode::F2,           16, " F2", " - Outer , Inner  Surface    ", MenuGate::None,
                                   MenuAction::ProgramKey};
}  // namespace surfaceMenu

// The main menu of the surface programs: items 1..8 as every dial
// program's, then the surface programs' own.
inline constexpr auto kSurfaceMenu =
    dialMenu({surfaceMenu::Draw, surfaceMenu::Help, surfaceMenu::Surface, menu::ChangePlaceBelowF2, menu::EndBelowF2});

// NEW Values of the surface programs: the clock-hour questions, the running
// day slot at column 21 and the hour at column 44 of row 19.
inline constexpr ValuesDialogue kSurfaceValues{kClockHourSteps, 90, 21, 44};

// A length of the cylinders echoed at column 47: whole centimetres from 100 on.
std::string cylinderLengthEcho(float cm);

// The value windows of the surface listings: a listed x beyond 999999 or a
// listed y beyond 99999 in magnitude is eight blanks.
inline constexpr ValueWindow kListedXWindow{-999999, 999999};
inline constexpr ValueWindow kListedYWindow{-99999, 99999};

// A surface program's answers: those the next calculation offers (each kept
// as it is accepted, an ESC part-way too) and those of the dial in force,
// which its file and its data sheet read.
template <class Answers>
struct SurfaceAnswers {
    Answers offered, ofDial;
    void reset() { offered = ofDial = Answers{}; }
    // The offered answers computed into the dial in force.
    void computed() { ofDial = offered; }
    // A dial's answers read from its file: in force and offered again.
    void loaded(const Answers& a) { offered = ofDial = a; }
};

class SurfaceDialProgram : public DesignProgram {
public:
    SurfaceDialProgram(Platform& p, const ProgramTraits& traits, const SurfaceProgramTexts& texts);

    // The state in force: the surface F2 chose, the dial type of the dial in
    // force (and the type the next calculation offers), the drawing type and
    // the observer's angle (degrees as answered).
    Surface surface() const { return surface_; }
    int dialType() const { return type_; }
    int typeAnswer() const { return typeAnswer_; }
    SurfaceView drawingType() const { return view_; }
    float observerDeg() const { return observerDeg_; }

    // The dial of the last calculation or load: what its listing and drawing read.
    DialCopy dial;

protected:
    // --- what each surface program adds ---------------------------------------
    // The dialogue and computation of a dial of `type` on surface(): true
    // when the dial was computed and kept with keepDialOfType; false on ESC,
    // with the dial in force left whole and the answers accepted so far
    // offered again.
    virtual bool CalculateDial(int type) = 0;
    // The listed coordinates (cm) of a cell of the dial, none for a cell
    // without a point.
    virtual std::optional<SurfacePoint> listedPoint(int slot, int hour) const = 0;
    // The data sheet's lines between the time-equation line and the days.
    virtual void DataSheetBody(Channel& ch) = 0;
    // The answers of the dial in force in its dial file, and reading them
    // back with the dial's record: the change that takes them, none for
    // answers that are damaged or that the dialogue could not have left
    // with this record.
    virtual void putSurfaceAnswers(RecordWriter& w) const = 0;
    virtual std::function<void()> readSurfaceAnswers(RecordReader& r, const SundialRecord& record) = 0;

    // --- the frame ----------------------------------------------------------------
    std::string_view title() const override;
    void menuEntryTail(const MenuEntry& e) override;
    void programKey(int code) override;
    void ResetDefaults() override;
    void NewCalculation() override;
    bool DrawOptions() override;
    SunDataPage sunDataPage() const override;
    const DialCopy& keptDial() const override { return dial; }
    // The dial's part of a dial file: the program's answers, then the
    // observer's angle as answered.
    void putDialAnswers(RecordWriter& w) const override;
    FileRead readDialAnswers(RecordReader& own, DialCopy common) override;
    DialLayoutV1 firstDialLayout() const override;

    // The cylinder's questions (VCYLDIAL, HCYLDIAL), each false on ESC.  The
    // radius, 0 refused, echoed on row 9; G's distance to the axis, G beyond
    // the surface in force it shades, echoed on echoRow after `label`.
    bool askCylinderRadius(float& radius);
    bool askCylinderDistance(float radius, float& distance, int echoRow, std::string_view label);

    // The type of the next dial, asked on the surface in force; none on ESC.
    std::optional<int> DialTypeChoice();
    // Keeps a computed dial of `type` with the sun data it was computed from;
    // the record takes the type, the surface, the drawing type and the
    // observer's angle in force.
    void keepDialOfType(int type, SundialRecord record, const ShadowTable& shadow);
    // The dial listing's header (title, user, credit text, place line) and
    // its tables' rows and page header.
    virtual void SundialListingHeader();
    DialTableSpec dialTableSpec() const override;
    void DialDataSheet() override;
    // The texts of the dial in force: its type's and its surface's.
    const SurfaceTypeTexts& dialTexts() const;
    std::string_view dialSurfaceText() const;

    const SurfaceProgramTexts& texts;

private:
    bool typeOffered(Surface s, int type) const;
    void AskObserverAngle();

    Surface surface_ = Surface::Outer;
    int type_ = 0;
    int typeAnswer_ = 0;            // the type chosen last, offered again
    std::optional<int> typeAsked_;  // the type of a dialogue running: the title names it
    SurfaceView view_ = SurfaceView::Whole;
    float observerDeg_ = 0;
    mutable std::string title_;
};

}  // namespace sundial
