// EQTGRAPH: the declination and the equation of time over a range of days,
// as tables and as one of three graphs (cartesian, lemniscate, polar).  It
// is built on the programs' screen kit (ProgramBase) without the dial
// programs' sun table, dial or design files: its one result table is the
// day table, with the month marks beside it, and its graph parameters live
// in the graph record.
#pragma once
#include <span>
#include <string_view>

#include "eqt_model.h"
#include "graph_geometry.h"
#include "program_base.h"

namespace sundial {

extern const ProgramTraits kEqtGraphTraits;

// The size dialogue's screens (eqt_sizes.cpp).
struct GraphSizeChoice;
struct GraphSizeQuestion;

// The steps of the size dialogue (menu 2); each graph type asks its own.
enum class GraphSizeStep {
    HorizontalChoice,
    HorizontalSize,
    Mode,
    VerticalChoice,
    VerticalSize,
    InnerRadius,
    Done,
    Leave
};

// The day answers of NEW Calculation, offered again after "(ENT =".
struct EqtDayAnswers {
    float firstDay = 101;   // MMDD
    float lastDay = 1231;   // MMDD
    float dayInterval = 7;  // whole days
    DaysBy daysBy = DaysBy::Interval;
    FixedDaysChoice fixedChoice = FixedDaysChoice::None;  // kept when an interval is chosen
};

// What the last calculation produced: the rows, the month marks and what
// they were computed from.
struct EqtResults {
    DayTable table;
    MonthMarks marks;
    int dayCount = 0;         // requested rows
    bool zodiacDays = false;  // the days were the beginnings of the zodiac signs
};

class EqtGraph : public ProgramBase {
public:
    explicit EqtGraph(Platform& p);

    // --- state ------------------------------------------------------------
    EqtModel model;
    GraphType graphType = GraphType::None;
    bool SunDataPresent = false;   // a calculation has filled the day table
    bool GraphTypeChosen = false;  // F2 since the last calculation started
    bool GraphSizesSet = false;    // the size dialogue completed since the last F2
    EqtDayAnswers days;
    EqtResults results;
    GraphSizeAnswers sizes;       // offered again by the size dialogue
    GraphRecord record;           // the graph the listings and the drawing read
    float listingStartAngle = 0;  // s0 of the last polar graph-values listing, degrees

    // The key ENTER stands for: 1 until a calculation and a graph type, then 2.
    int enterKey() const override;

protected:
    std::string_view title() const override;
    void drawMenu() override;
    void menuEntryTail(const MenuEntry& e) override;
    bool gateOpen(MenuGate gate) const override;
    void runMenuEntry(const MenuEntry& e, int code) override;
    double placeDegPerRad() const override { return model.DegPerRad; }

    // Menu 1: the days, then the day table.
    void NewCalculation();
    // Menu 2: the size of the graph of the current type.
    void GraphSize();
    // Menu 3: the print menu over the open channel until it is left.
    void Printing();
    // Menu 4.
    void Drawing();
    // F1.
    void HelpPages() override;

private:
    StepOutcome askCalculationStep(ValuesStep step, DayNumbers& range, int& count);
    void CalculateRows(const DayNumbers& range);

    // The size dialogue's steps (a refused size goes back to the start).
    StepOutcome askSizeStep(GraphSizeStep ask);
    StepOutcome chooseSize(const GraphSizeChoice& screen, int& answer);
    StepOutcome askSize(const GraphSizeQuestion& q, int questionRow);
    void showSizes(GraphSizeStep answered);
    void showFinalSizes(const GraphGeometry& g);

    // The listings.
    PrintSelect EqtPrintMenu();
    // Under the print menu: how the cartesian and lemniscate values are measured.
    void PrintingNotes(GraphType type);
    void EqtPageHeader(PrintSelect select);
    // False when ESC stopped it (back to the main menu).
    bool ListEqtTable(PrintSelect select);
    void ListGraphValues();
    // The polar rotation of the graph values: false on ESC.
    bool askListingRotation();
};

int eqtgraph_main(Platform& p);

}  // namespace sundial
