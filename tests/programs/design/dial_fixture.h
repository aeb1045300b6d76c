// A plane dial computed without the dialogue, and everything its drawing is
// given, on a headless machine; the pixels of a drawing where a test knows
// the window.  The keys and pictures of a drawing reached from a program's
// menu are in menu_drawing.h.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "machine.h"
#include "menu_drawing.h"
#include "day_list.h"
#include "drawing_screen.h"
#include "plane_dial.h"
#include "setup_files.h"
#include "sun_model.h"

namespace sundial::testing {

struct DialFixture {
    HeadlessMachine m;
    ColourTable colours{};
    int16_t printerKind = 2;
    int videoCard = 2;
    bool dayLines = false;  // the day lines after the first ESC
    bool sound = false;
    SunDataRecord sunData{};
    SunTable sun{75};
    SundialRecord record{};
    ShadowTable shadow{75};
    int centre = 0;

    DialFixture() {
        m.folder.write("palette.std", readSource("data/palette.std"));
        colours = readColourTable(m.platform.folder(), 16);
    }

    // The sun of one day slot: FLATDIAL's at clock hours unless a test
    // gives another (the old hours).
    using SlotSun = std::function<void(const SunModel&, float latitudeRad, const HourRange&, SunTable&, int slot)>;

    // The values of the default dialogue at latitude 45 (days 1 January to
    // 31 December every 30 days, hours 6 to 18), then the dial.
    void computeDial(const PlaneDialAnswers& a, float latitudeDeg = 45, float firstHour = 6, float lastHour = 18,
                     float hourInterval = 1, float dayInterval = 30, const SlotSun& slotSun = {}) {
        computeSun(latitudeDeg, firstHour, lastHour, hourInterval, dayInterval, 101, 1231, slotSun);
        const PlaneDialResult r = computePlaneDial(a, sunData, sun);
        record = r.record;
        shadow = r.shadow;
        centre = r.centre;
    }

    // The sun data of the values dialogue at a latitude (longitude and time
    // zone 0, without the equation of time), over the days firstMMDD to
    // lastMMDD every dayInterval days and the hours given; the slots filled
    // by slotSun when one is given (the old hours).
    void computeSun(float latitudeDeg = 45, float firstHour = 6, float lastHour = 18, float hourInterval = 1,
                    float dayInterval = 30, float firstMMDD = 101, float lastMMDD = 1231, const SlotSun& slotSun = {}) {
        const SunModel model = makeSunModel();
        const DayNumbers days = dayNumbers(firstMMDD, lastMMDD);
        const int interval = static_cast<int>(dayInterval);
        const int n = intervalDayCount(days, interval);
        const HourRange hours = hourRange(firstHour, lastHour, hourInterval);
        sunData = {};
        sunData[SD_Latitude] = static_cast<float>(latitudeDeg / model.DegPerRad);
        sunData[SD_FirstDay] = days.first;
        sunData[SD_LastDay] = days.last;
        sunData[SD_DayInterval] = dayInterval;
        sunData[SD_FirstHour] = hours.first;
        sunData[SD_LastHour] = hours.last;
        sunData[SD_HourInterval] = hours.interval;
        sunData[SD_DayCount] = static_cast<float>(n);
        sunData[SD_HourCount] = static_cast<float>(hours.count);
        sunData[SD_DayOffset] = 0.5f;
        sun.clear();
        fillIntervalDays(sun, days, interval, n, model.EquinoxDay);
        fillSpecialDays(sun, n, model.EquinoxDay);
        const SunPlace place{sunData[SD_Latitude], 0, 0, 0};
        for (int i = 1; i <= n + 3; ++i) {
            if (slotSun)
                slotSun(model, sunData[SD_Latitude], hours, sun, i);
            else
                SunPositionForDay(model, place, hours, sun, i);
        }
    }

    // A dial in the plane system drawn from hand-made points: every cell
    // without a point, G at (0, 0, 100), C at (0, -100), clock hour h + 7 on
    // hour row h and day number 30 i on day slot i.
    void emptyDial(int days, int hours) {
        record = {};
        record[SR_DayCount] = static_cast<float>(days);
        record[SR_HourCount] = static_cast<float>(hours);
        record[SR_FirstDay] = 1;
        record[SR_LastDay] = 365;
        record[PD_Beta] = 1.5707963f;
        record[PD_System] = 0;
        record[PD_Form] = 0;
        record[PD_CentreY] = -100;
        record[PD_GPlaneX + 2] = 100;
        shadow.clear();
        sun.clear();
        for (int i = 0; i < shadow.slots(); ++i)
            for (int h = 0; h < shadow.rows(); ++h)
                for (int c = 1; c <= 3; ++c) shadow(i, h, c) = kNoPoint;
        for (int i = 1; i <= days + 3; ++i) {
            sun(i, kDayRow, 1) = static_cast<float>(30 * i);
            for (int h = 1; h <= hours; ++h) sun(i, h, SunClockHour) = static_cast<float>(h + 7);
        }
    }
    void setPoint(int slot, int hour, float x, float y) {
        shadow(slot, hour, 1) = x;
        shadow(slot, hour, 2) = y;
        shadow(slot, hour, 3) = 0;
    }

    DrawingContext ctx() {
        return DrawingContext{m.platform, colours, sound, printerKind, videoCard, dayLines, record, shadow, sun};
    }
    void keys(const KeyScript& k) { m.frontend.feed(k); }

    const GraphicsScreen& screen() { return m.platform.graphics(); }
    int pixel(int x, int y) { return screen().pixel(x, y); }
    // The characters of the graphics screen's text cells, as UTF-8.
    std::string textAt(int row, int col, int len) {
        std::string s;
        for (int c = col; c < col + len && c <= 80; ++c) {
            const auto& cell = screen().textCell(row, c);
            s += cell.used ? static_cast<char>(cell.ch) : ' ';
        }
        return cp437::toUtf8(s);
    }
    // Every text row of the graphics screen without its trailing blanks,
    // one line each.
    std::string screenText() {
        const int rows = screen().height() == 350 ? 25 : 30;
        std::string all;
        for (int r = 1; r <= rows; ++r) {
            std::string row = textAt(r, 1, 80);
            row.erase(row.find_last_not_of(' ') + 1);
            all += row + "\n";
        }
        return all;
    }
};

// Runs a drawing until its keys run out (true) or it returns (false).
template <class D>
bool runUntilKeysEnd(D& drawing) {
    try {
        drawing.run();
    } catch (const ScriptEnded&) {
        return true;
    }
    return false;
}

// The pixels of a drawing in the window the test knows.
struct Picture {
    DialFixture& f;
    DrawingScreen::Window w;
    double px(double x) const { return (x - w.x1) * 639.0 / (w.x2 - w.x1); }
    double py(double y) const { return (y - w.y1) * 479.0 / (w.y2 - w.y1); }
    bool near(double x, double y, int colour, int reach = 1) const {
        const int cx = static_cast<int>(std::floor(px(x) + 0.5)), cy = static_cast<int>(std::floor(py(y) + 0.5));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (f.pixel(cx + dx, cy + dy) == colour) return true;
        return false;
    }
};

}  // namespace sundial::testing
