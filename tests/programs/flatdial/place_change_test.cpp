// A change of place (F3) after a computation: what was computed keeps the
// place it was computed for in every listing, dial, drawing and file; the new
// place counts from the next NEW Values on.
#include <gtest/gtest.h>

#include "../design/machine.h"
#include "flatdial.h"

namespace sundial {
namespace {
using namespace testing;

// F3 to Roma, 41 54' N, 12 29' E, zone -1.
KeyScript toRoma() {
    return KeyScript()
        .ext(scan::F3)
        .type("Roma")
        .enter()
        .type("41.54")
        .enter()
        .type("-12.29")
        .enter()
        .type("-1")
        .enter()
        .pause()
        .type(" ");
}

KeyScript& append(KeyScript& k, const KeyScript& more) {
    for (const KeyEvent& e : more.keys()) k.key(e);
    return k;
}

// Default values at the test place (latitude 45), then `between`, then the
// horizontal default dial, then `after`.
KeyScript run(const KeyScript& between, std::string_view after) {
    KeyScript k = defaultValues().type(" ");
    append(k, between).type("6");
    for (int i = 0; i < 4; ++i) k.enter();
    k.pause().type(" ").type(after);
    return k;
}

struct Outcome {
    std::vector<std::string> jobs;
    std::vector<uint8_t> picture;
};

Outcome outcome(const KeyScript& between) {
    Outcome o;
    // The sun data listed in full, the dial's data sheet and its tables.
    DesignMachine m;
    m.run(flatdial_main, run(between, "414").pause().type("0815").pause().type("4").pause().type("0"));
    o.jobs = m.printerJobs();
    // The drawing.
    DesignMachine d;
    d.run(flatdial_main, run(between, "90"));
    const GraphicsScreen& g = d.platform.graphics();
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) o.picture.push_back(static_cast<uint8_t>(g.pixel(x, y)));
    return o;
}

TEST(ChangeOfPlace, WhatWasComputedKeepsItsPlace) {
    const Outcome before = outcome(KeyScript());
    const Outcome after = outcome(toRoma());
    ASSERT_EQ(before.jobs.size(), 2u);  // the sun data, then the dial's sheet and tables
    ASSERT_EQ(after.jobs.size(), 2u);
    for (size_t i = 0; i < before.jobs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.jobs[i], before.jobs[i]);
        EXPECT_NE(after.jobs[i].find("Test Place"), std::string::npos);
        EXPECT_EQ(after.jobs[i].find("Roma"), std::string::npos);
    }
    EXPECT_TRUE(after.picture == before.picture) << "the drawing is the dial of latitude 45";
}

TEST(ChangeOfPlace, SavedSunDataKeepTheirPlace) {
    DesignMachine m;
    KeyScript k = defaultValues().type(" ");
    append(k, toRoma());
    m.run(flatdial_main, k.type("3").type("before").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("azimbefore.gnm"));
    DesignMachine other;
    other.folder.write("azimbefore.gnm", m.folder.read("azimbefore.gnm"));
    other.run(flatdial_main, KeyScript("10").type("1").enter().type(" 414").pause().type("0"));
    EXPECT_ROW(other, 16, 22, " F3 - CHANGE Place - now : Test Place");
    auto jobs = other.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(jobs[0].find(cp437::fromUtf8("Test Place             \u00bb Latit.  45\u00b0  0'")), std::string::npos);
}

TEST(ChangeOfPlace, TheNewPlaceCountsFromTheNextNewValues) {
    DesignMachine m;
    KeyScript k = defaultValues().type(" ");
    append(k, toRoma());
    k.type("2");
    for (int i = 0; i < 12; ++i) k.enter();
    m.run(flatdial_main, k.pause().type(" 414").pause().type("0"));
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(
        jobs[0].find(cp437::fromUtf8(
            "Roma                   \u00bb Latit.  41\u00b0 54'  \u00bb Longit.  -12\u00b0 29' East  \u00bb TZ  -1h")),
        std::string::npos)
        << jobs[0].substr(0, 300);
}

TEST(ChangeOfPlace, AnUnfinishedNewValuesLeavesTheSunDataWhole) {
    // NEW Values left with ESC at the hours: the listing is the first one.
    DesignMachine first, second;
    first.run(flatdial_main, defaultValues().type(" 414").pause().type("0"));
    KeyScript k = defaultValues().type(" 2");
    for (int i = 0; i < 6; ++i) k.enter();
    k.type("601").enter().type("701").enter().type("1").enter().esc().esc().esc().pause();
    second.run(flatdial_main, k.type("414").pause().type("0"));
    ASSERT_EQ(first.printerJobs().size(), 1u);
    ASSERT_EQ(second.printerJobs().size(), 1u);
    EXPECT_EQ(second.printerJobs()[0], first.printerJobs()[0]);
}

}  // namespace
}  // namespace sundial
