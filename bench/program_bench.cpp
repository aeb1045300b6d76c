// Every program measured: its calculation over a full year of days (as many
// as it holds) and 24 hours, and every drawing's redraw over that dial, from
// one table of cases.
//
// A calculation case computes what NEW Values and NEW Calculation compute:
// the sun table (in the program's hours) and the dial's shadow points, or
// EQTGRAPH's day table of every day of the year.  A redraw case draws the
// dial once as a key of the drawing asks for; a day-lines case draws it and
// then the day lines, as the first ESC adds them.  The drawings run on a
// headless machine at 640 x 480.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "../tests/programs/design/dial_fixture.h"
#include "bifilar.h"
#include "cone_drawing.h"
#include "eqt_drawing.h"
#include "hcyl_drawing.h"
#include "monofilar.h"
#include "old_hours_sun.h"
#include "oldh_drawing.h"
#include "solo_drawing.h"
#include "surface_program.h"
#include "twin_drawing.h"
#include "vcyl_drawing.h"

namespace sundial {
namespace {

using namespace testing;

// --- the dials ------------------------------------------------------------------

struct Flat {
    PlaneDialAnswers a;
};
struct OldHours {
    HourKind kind;
    PlaneDialAnswers a;
};
struct Twin {
    BifilarAnswers a;
};
struct Solo {
    MonofilarAnswers a;
};
struct Vcyl {
    VcylAnswers a;
};
struct Hcyl {
    HcylAnswers a;
};
struct Cone {
    ConeAnswers a;
};
struct Eqt {
    GraphType type;
};
using Program = std::variant<Flat, OldHours, Twin, Solo, Vcyl, Hcyl, Cone, Eqt>;

// A full year of days at the smallest interval the program holds (75 days:
// every 5th, 73; SOLOWIRE's 50: every 8th, 46), 24 hours at latitude 45.
constexpr float kLatitudeDeg = 45, kFirstHour = 0.30f, kLastHour = 23.30f;
constexpr int kSoloWireDays = 50;
int dayInterval(const Program& p) { return std::holds_alternative<Solo>(p) ? 8 : 5; }

// What a redraw shows.
struct View {
    bool perspective = false;  // plane dials: the perspective after the plan view
    bool shadow = false;       // shadow mode at the middle day and hour
    bool dayLines = false;     // then the day lines
    SurfaceView surface = SurfaceView::Whole;
    int videoCard = 2;  // 1: EGA, 640 x 350
};

struct Case {
    std::string name;
    Program program;
    std::optional<View> redraw;  // none: the calculation
};

// --- answers ------------------------------------------------------------------------

PlaneDialAnswers wall(float alfaDeg) {
    PlaneDialAnswers a;
    a.beta = 90;
    a.alfa = alfaDeg;
    return a;
}
// The line of the default answers over daily curves of a type, sized by
// the days; the shifted curves hold the line's foot.
MonofilarAnswers curves(CurveType type) {
    MonofilarAnswers a;
    chooseCurveType(a.curve, static_cast<int>(type));
    if (type == CurveType::ShiftedCircles) a.curve.second = 120;
    if (type == CurveType::ShiftedEllipses) a.curve.third = 150, a.curve.second = 1.5f;
    return a;
}
// G outside the surface for the outer one, inside for the inner one.
VcylAnswers vcyl(Surface s, VcylRod rod) {
    VcylAnswers a;
    a.surface = s;
    a.rod = rod;
    a.distance = s == Surface::Outer ? 60 : 10;
    a.angle = -20;
    return a;
}
HcylAnswers hcyl(Surface s, HcylDialType dial) {
    HcylAnswers a;
    a.surface = s;
    a.dial = dial;
    a.rotation = 15;
    a.distance = s == Surface::Outer ? 40 : 10;
    a.angle = 30;
    return a;
}
ConeAnswers cone(Surface s, ConeRod rod, ConeKind kind = ConeKind::VertexUp) {
    ConeAnswers a;
    a.surface = s;
    a.rod = rod;
    a.kind = kind;
    a.gDistance = s == Surface::Outer ? 60 : 10;
    a.gAngle = -20;
    return a;
}

// --- the calculations -------------------------------------------------------------

// A program's dial computed on the fixture: its sun table, then its shadow
// points; what its drawing reads besides is kept here.
struct Dial {
    DialFixture f;
    std::array<Wire, 2> wires{};
    std::optional<MonofilarResult> mono;
    MonofilarAnswers monoAnswers;
    std::vector<float> holes;
    EqtModel eqtModel = makeEqtModel();
    DayTable eqtTable;
    MonthMarks eqtMarks;
    GraphRecord graph{};

    Dial() { f.colours = readColourTable(f.m.platform.folder(), 18); }

    void computeSun(const Program& p) {
        DialFixture::SlotSun slotSun;
        if (const auto* o = std::get_if<OldHours>(&p))
            slotSun = [kind = o->kind](const SunModel& m, float lat, const HourRange& h, SunTable& t, int slot) {
                SunPositionForDay(m, kind, lat, h, t, slot);
            };
        f.computeSun(kLatitudeDeg, kFirstHour, kLastHour, 1, static_cast<float>(dayInterval(p)), 101, 1231, slotSun);
    }
    template <class Result>
    void keep(const Result& r, SurfaceView view) {
        f.record = r.record;
        f.shadow = r.shadow;
        f.record[SR_DrawingType] = static_cast<float>(view);
    }
    void compute(const Program& p, SurfaceView view = SurfaceView::Whole) {
        if (const auto* e = std::get_if<Eqt>(&p)) return computeEqt(*e);
        computeSun(p);
        std::visit(
            [&](const auto& d) {
                using T = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<T, Flat> || std::is_same_v<T, OldHours>) {
                    const PlaneDialResult r = computePlaneDial(d.a, f.sunData, f.sun);
                    f.record = r.record;
                    f.shadow = r.shadow;
                    f.centre = r.centre;
                    if constexpr (std::is_same_v<T, OldHours>) f.record[SR_Program36] = hourKindCode(d.kind);
                } else if constexpr (std::is_same_v<T, Twin>) {
                    const BifilarResult r = computeBifilarDial(d.a, f.sunData, f.sun);
                    f.record = r.record;
                    f.shadow = r.shadow;
                    wires = r.record[BD_ResultSystem] == 1 ? r.wiresHoriz : r.wiresPlane;
                } else if constexpr (std::is_same_v<T, Solo>) {
                    mono.emplace(computeMonofilarDial(d.a, f.sunData, f.sun, CurveSizeTable(kSoloWireDays)));
                    monoAnswers = d.a;
                    f.record = mono->record;
                    f.shadow = mono->shadow;
                } else if constexpr (std::is_same_v<T, Vcyl>) {
                    keep(computeVcylDial(d.a, f.sunData, f.sun, {}), view);
                } else if constexpr (std::is_same_v<T, Hcyl>) {
                    const std::vector<float> noHoles(static_cast<size_t>(f.sun.slots()), 0.0f);
                    const HcylResult r = computeHcylDial(d.a, f.sunData, f.sun, {}, noHoles);
                    keep(r, view);
                    holes = r.holes;
                } else if constexpr (std::is_same_v<T, Cone>) {
                    keep(computeConeDial(d.a, f.sunData, f.sun, {}), view);
                }
            },
            p);
    }
    // Every day of the year, and the graph of its type at 200 x 200.
    void computeEqt(const Eqt& e) {
        const DayNumbers days = dayNumbers(101, 1231);
        const int n = calculateDayTable(eqtModel, days, requestedDayNumbers(eqtModel, days, {1, FixedDaysChoice::None}),
                                        eqtTable, eqtMarks);
        graph = makeGraphRecord(eqtModel);
        recordDays(graph, days, n);
        GraphSizeAnswers a;
        if (e.type == GraphType::Cartesian) {
            cartesianHorizontal(a);
            cartesianVertical(a);
        } else if (e.type == GraphType::Lemniscate) {
            lemniscateHorizontal(a);
            lemniscateVertical(a);
        } else {
            polarRadii(a);
        }
        storeGraph(graph, finishGraphSizes(eqtModel, e.type, a));
    }
    // The cells of the dial, and those with a shadow point (the marks of no
    // point and the far points of parallel shadows lie at 1e6 and beyond);
    // EQTGRAPH's rows, each with its values.
    bool eqt() const { return graph[GR_DayCount] > 0; }
    int cells() const {
        if (eqt()) return static_cast<int>(graph[GR_DayCount]) + 3;
        return static_cast<int>(f.record[SR_DayCount] + 3) * static_cast<int>(f.record[SR_HourCount]);
    }
    int points() const {
        if (eqt()) return cells();
        int n = 0;
        for (int i = 1; i <= static_cast<int>(f.record[SR_DayCount]) + 3; ++i)
            for (int h = 1; h <= static_cast<int>(f.record[SR_HourCount]); ++h)
                n += std::fabs(f.shadow(i, h, 2)) < kFarPoint;
        return n;
    }
    // The same counters in every case (the reporters want them so): the
    // dial's cells and points, and the pixels drawn (0 for a calculation).
    void count(benchmark::State& state, double lit = 0) const {
        state.counters["cells"] = cells();
        state.counters["points"] = points();
        state.counters["lit"] = lit;
    }
};

void calculation(benchmark::State& state, const Program& p) {
    Dial dial;
    for (auto _ : state) {
        dial.compute(p);
        benchmark::DoNotOptimize(dial.f.shadow.values().data());
        benchmark::DoNotOptimize(dial.eqtTable.values().data());
        benchmark::ClobberMemory();
    }
    dial.count(state);
}

// --- the redraws -------------------------------------------------------------------

// A drawing with its view set as the keys would set it, and its day lines
// drawn on demand.
template <class D>
struct Probe : D {
    using D::D;
    void show(const View& v) {
        if constexpr (std::is_base_of_v<PlaneDialDrawing, D>) this->perspective_ = v.perspective;
        if constexpr (std::is_base_of_v<DrawingScreen, D>) this->shadowMode_ = v.shadow;
    }
    void dayLines() {
        if constexpr (std::is_base_of_v<DrawingScreen, D>) this->DrawDayLines();
    }
};

template <class D>
void redrawLoop(benchmark::State& state, D& d, const View& v) {
    d.drawOnce();  // the plan view places C for the perspective
    d.show(v);
    for (auto _ : state) {
        d.drawOnce();
        if (v.dayLines) d.dayLines();
        benchmark::ClobberMemory();
    }
}

void redraw(benchmark::State& state, const Program& p, const View& v) {
    Dial dial;
    dial.compute(p, v.surface);
    DialFixture& f = dial.f;
    f.videoCard = v.videoCard;
    std::visit(
        [&](const auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, Flat>) {
                Probe<PlaneDialDrawing> d(f.ctx(), f.centre);
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, OldHours>) {
                Probe<OldHoursDrawing> d(f.ctx(), f.centre);
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, Twin>) {
                Probe<BifilarDrawing> d(f.ctx(), dial.wires);
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, Solo>) {
                const MonofilarResult& r = *dial.mono;
                Probe<MonofilarDrawing> d(f.ctx(), {r.p1Shadow, r.p2Shadow, r.sizes, dial.monoAnswers.curve, r.line});
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, Vcyl>) {
                Probe<VcylDrawing> d(f.ctx());
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, Hcyl>) {
                Probe<HcylDrawing> d(f.ctx(), dial.holes);
                redrawLoop(state, d, v);
            } else if constexpr (std::is_same_v<T, Cone>) {
                Probe<ConeDrawing> d(f.ctx());
                redrawLoop(state, d, v);
            } else {
                Probe<EqtDrawing> d(ScreenContext{f.m.platform, f.colours, false, f.printerKind, f.videoCard},
                                    dial.eqtModel, dial.graph, dial.eqtTable, dial.eqtMarks);
                redrawLoop(state, d, v);
            }
        },
        p);
    // What was drawn, so that a case that draws nothing shows.
    const std::vector<uint8_t>& pixels = f.screen().pixels();
    const auto lit = std::count_if(pixels.begin(), pixels.end(), [](uint8_t c) { return c != 0; });
    dial.count(state, static_cast<double>(lit));
}

// --- the table ------------------------------------------------------------------------

// The plane dials' drawings: plan view, perspective, each in shadow mode,
// and the plan view's day lines.
void planeDrawings(std::vector<Case>& cases, const std::string& name, const Program& p) {
    cases.push_back({name + "/plan", p, View{}});
    cases.push_back({name + "/plan shadow", p, View{.shadow = true}});
    cases.push_back({name + "/plan day lines", p, View{.dayLines = true}});
    cases.push_back({name + "/perspective", p, View{.perspective = true}});
    cases.push_back({name + "/perspective shadow", p, View{.perspective = true, .shadow = true}});
}
// The plane dial at 640 x 350 too.
void egaDrawing(std::vector<Case>& cases, const std::string& name, const Program& p) {
    cases.push_back({name + "/plan shadow EGA", p, View{.shadow = true, .videoCard = 1}});
}
// The surface drawings: the whole surface, in shadow mode, with its day
// lines, and for a fixed rod the visible part too.
void surfaceDrawings(std::vector<Case>& cases, const std::string& name, const Program& p, bool visible) {
    cases.push_back({name + "/whole", p, View{}});
    cases.push_back({name + "/whole shadow", p, View{.shadow = true}});
    cases.push_back({name + "/whole day lines", p, View{.dayLines = true}});
    if (!visible) return;
    cases.push_back({name + "/visible", p, View{.surface = SurfaceView::Visible}});
    cases.push_back({name + "/visible shadow", p, View{.shadow = true, .surface = SurfaceView::Visible}});
    cases.push_back({name + "/visible day lines", p, View{.dayLines = true, .surface = SurfaceView::Visible}});
}

std::vector<Case> cases() {
    struct Row {
        std::string name;
        Program program;
        enum { Plane, PlaneEga, Surface, FixedSurface, Graph } drawings;
    };
    const std::vector<Row> dials = {
        {"FLATDIAL horizontal", Flat{}, Row::PlaneEga},
        {"FLATDIAL south wall", Flat{wall(0)}, Row::Plane},
        {"FLATDIAL wall SE", Flat{wall(-30)}, Row::Plane},
        {"OLDHOURS Italian", OldHours{HourKind::Italian, {}}, Row::Plane},
        {"OLDHOURS Babylonian", OldHours{HourKind::Babylonian, {}}, Row::Plane},
        {"OLDHOURS temporary", OldHours{HourKind::Temporary, {}}, Row::Plane},
        {"TWINWIRE horizontal", Twin{}, Row::Plane},
        {"SOLOWIRE parallel lines", Solo{curves(CurveType::ParallelLines)}, Row::Plane},
        {"SOLOWIRE circles", Solo{curves(CurveType::ConcentricCircles)}, Row::Plane},
        {"SOLOWIRE ellipses", Solo{curves(CurveType::ConcentricEllipses)}, Row::Plane},
        {"SOLOWIRE rectangles", Solo{curves(CurveType::ConcentricRectangles)}, Row::Plane},
        {"SOLOWIRE shifted circles", Solo{curves(CurveType::ShiftedCircles)}, Row::Plane},
        {"SOLOWIRE shifted ellipses", Solo{curves(CurveType::ShiftedEllipses)}, Row::Plane},
        {"SOLOWIRE rhombi", Solo{curves(CurveType::ConcentricRhombi)}, Row::Plane},
        {"SOLOWIRE hyperbolas", Solo{curves(CurveType::Hyperbolas)}, Row::Plane},
        {"VCYLDIAL outer fixed", Vcyl{vcyl(Surface::Outer, VcylRod::Fixed)}, Row::FixedSurface},
        {"VCYLDIAL inner fixed", Vcyl{vcyl(Surface::Inner, VcylRod::Fixed)}, Row::FixedSurface},
        {"VCYLDIAL outer movable", Vcyl{vcyl(Surface::Outer, VcylRod::Movable)}, Row::Surface},
        {"VCYLDIAL inner movable", Vcyl{vcyl(Surface::Inner, VcylRod::Movable)}, Row::Surface},
        {"VCYLDIAL shepherd", Vcyl{vcyl(Surface::Outer, VcylRod::Shepherd)}, Row::Surface},
        {"HCYLDIAL outer cylinder", Hcyl{hcyl(Surface::Outer, HcylDialType::Cylinder)}, Row::FixedSurface},
        {"HCYLDIAL inner cylinder", Hcyl{hcyl(Surface::Inner, HcylDialType::Cylinder)}, Row::FixedSurface},
        {"HCYLDIAL fixed hole", Hcyl{hcyl(Surface::Inner, HcylDialType::FixedHole)}, Row::Surface},
        {"HCYLDIAL movable hole", Hcyl{hcyl(Surface::Inner, HcylDialType::MovableHole)}, Row::Surface},
        {"CONEDIAL outer fixed", Cone{cone(Surface::Outer, ConeRod::Fixed)}, Row::FixedSurface},
        {"CONEDIAL inner fixed", Cone{cone(Surface::Inner, ConeRod::Fixed)}, Row::FixedSurface},
        {"CONEDIAL vertex down fixed", Cone{cone(Surface::Inner, ConeRod::Fixed, ConeKind::VertexDown)},
         Row::FixedSurface},
        {"CONEDIAL truncated fixed", Cone{cone(Surface::Outer, ConeRod::Fixed, ConeKind::Truncated)},
         Row::FixedSurface},
        {"CONEDIAL outer movable", Cone{cone(Surface::Outer, ConeRod::Movable)}, Row::Surface},
        {"CONEDIAL inner movable", Cone{cone(Surface::Inner, ConeRod::Movable)}, Row::Surface},
        {"CONEDIAL shepherd", Cone{cone(Surface::Outer, ConeRod::Shepherd)}, Row::Surface},
        {"EQTGRAPH cartesian", Eqt{GraphType::Cartesian}, Row::Graph},
        {"EQTGRAPH lemniscate", Eqt{GraphType::Lemniscate}, Row::Graph},
        {"EQTGRAPH polar", Eqt{GraphType::Polar}, Row::Graph},
    };
    std::vector<Case> all;
    for (const Row& d : dials) {
        // EQTGRAPH's calculation is the same for its three graphs.
        if (!std::holds_alternative<Eqt>(d.program) || d.name == "EQTGRAPH cartesian")
            all.push_back({"calculation/" + (d.drawings == Row::Graph ? std::string("EQTGRAPH") : d.name), d.program,
                           std::nullopt});
    }
    for (const Row& d : dials) {
        const std::string name = "redraw/" + d.name;
        switch (d.drawings) {
            case Row::PlaneEga:
                planeDrawings(all, name, d.program);
                egaDrawing(all, name, d.program);
                break;
            case Row::Plane: planeDrawings(all, name, d.program); break;
            case Row::Surface: surfaceDrawings(all, name, d.program, false); break;
            case Row::FixedSurface: surfaceDrawings(all, name, d.program, true); break;
            case Row::Graph: all.push_back({name, d.program, View{}}); break;
        }
    }
    return all;
}

// One registration over the table.
const bool registered = [] {
    for (const Case& c : cases()) {
        if (c.redraw)
            benchmark::RegisterBenchmark(c.name.c_str(), redraw, c.program, *c.redraw)->Unit(benchmark::kMicrosecond);
        else
            benchmark::RegisterBenchmark(c.name.c_str(), calculation, c.program)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace sundial
