// The design-file reader, over any bytes: the header check alone, then the
// whole load of FLATDIAL's menu (LOAD from disk) over a file whose header
// and checksum are made right, so the payload reader sees every mutation.
// What must hold: a refused file changes nothing in memory; a loaded file,
// saved again, gives the same bytes; what was loaded can be listed, drawn
// (a dial computed from loaded sun data too) and offered again in the
// dialogue without a fault.
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "design_file.h"
#include "design_keys.h"
#include "design_state.h"
#include "flatdial.h"
#include "fuzz_check.h"
#include "headless.h"

using namespace sundial;
using namespace sundial::fuzzing;

namespace {

using fuzzing::same;

constexpr std::string_view kProgram = "FLATDIAL";
// Sun-data files are named by the kind of sun data they hold; older ones by
// the program that wrote them, which still reads them.
constexpr std::string_view kSunKind = "CLOCK";
constexpr size_t kHeaderSize = 64;

class Probe : public FlatDial {
public:
    using FlatDial::FlatDial;
    void start() {
        StartUp();
        ResetDefaults();
    }
    void load(bool dial) { loadOrDelete(dial); }
    void save(bool dial) { saveDesign(dial); }
    void newValues() { NewValues(); }
    void newCalculation() { NewCalculation(); }
    void dialListing() { SundialListing(); }
    void draw() {
        DrawOptions();
        if (drawingIsProjection()) ProjectionNote();
        DrawSundial();
    }

    // Everything a load may change, as copies.
    struct State {
        SetupSettings settings;
        float lat, lon;
        SunData sun;
        bool dialPresent;
        DataMark dialMark;
        bool declLines;
        ValuesAnswers values;
        std::string nameSlot;
        PlaneDialCopy dial;
        PlaneDialAnswers dialAnswers;
    };
    State state() const {
        return {settings, LatitudeRad, LongitudeRad, sun,   SundialPresent, SundialMark,
                DeclLinesFlag, values,  nameSlot,    dial, dialAnswers};
    }
    void restore(const State& s) {
        settings = s.settings;
        LatitudeRad = s.lat;
        LongitudeRad = s.lon;
        sun = s.sun;
        SundialPresent = s.dialPresent;
        SundialMark = s.dialMark;
        DeclLinesFlag = s.declLines;
        values = s.values;
        nameSlot = s.nameSlot;
        dial = s.dial;
        dialAnswers = s.dialAnswers;
    }
};

bool same(const PlaneDialCopy& a, const PlaneDialCopy& b) {
    return same(static_cast<const DialCopy&>(a), static_cast<const DialCopy&>(b)) && a.centre == b.centre &&
           a.answers == b.answers;
}

bool same(const Probe::State& a, const Probe::State& b) {
    return same(a.settings, b.settings) && a.lat == b.lat && a.lon == b.lon && same(a.sun, b.sun) &&
           a.dialPresent == b.dialPresent && a.dialMark == b.dialMark && a.declLines == b.declLines &&
           same(a.values, b.values) && a.nameSlot == b.nameSlot && same(a.dial, b.dial) && a.dialAnswers == b.dialAnswers;
}

struct World {
    HeadlessMachine m;
    std::string baseSun, baseDial;
    std::optional<Probe::State> base;  // what loading both base files gives
    World() {
        m.folder.write("palette.std", readFile(std::string(SOURCE_DIR) + "/data/palette.std"));
        m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
        m.run(flatdial_main, fuzzing::savedDesignKeys("base"));
        FUZZ_CHECK(m.folder.exists("azimbase.gnm") && m.folder.exists("gnmipbase.gnm"), "FLATDIAL saves no design files");
        baseSun = m.folder.read("azimbase.gnm");
        baseDial = m.folder.read("gnmipbase.gnm");
    }
    void keys(const KeyScript& k) {
        m.frontend.keys.clear();
        m.frontend.feed(k);
    }
};

// Lists and asks again what was loaded; only faults matter here.
void useLoaded(World& w, Probe& pr, bool dial, uint8_t pick) {
    try {
        const int hours = dial ? pr.dial.hourCount() : pr.hourCount();
        KeyScript k("0");  // on the screen
        if (dial) k = xs(k.type("5"), 20);
        k = xs(k.type("1").type(std::to_string(1 + pick % std::max(hours, 1))).enter(), 40);
        k = xs(k.type("2").type(pick & 1 ? "0621" : "1104").enter(), 40);
        k = xs(k.type("3"), 40).esc();
        w.keys(k);
        if (pr.ChooseOutput()) {
            if (dial) pr.dialListing();
            else pr.SunDataListing();
        }
    } catch (const ScriptEnded&) {
    }
    pr.listing.close();
    if (!dial) {
        // A dial computed from the loaded sun data, with the default answers.
        try {
            w.keys(KeyScript().repeat(charKey(kEnter), 12).pause().type(" "));
            pr.newCalculation();
        } catch (const ScriptEnded&) {
        }
    }
    if (pr.SundialPresent) {
        try {
            // With the day lines, the projection note's key, out at once.
            w.keys(KeyScript("1 ").pause().esc().pause().esc().pause().esc());
            pr.draw();
        } catch (const ScriptEnded&) {
        }
        w.m.platform.setScreenMode(ScreenMode::Text);
    }
    try {
        w.keys(KeyScript().repeat(charKey(kEnter), 16).pause().type(" "));
        pr.newValues();
    } catch (const ScriptEnded&) {
    }
}

// What saving a loaded file writes.
std::string savedForm(const std::string& file, bool dial) {
    if (dial) return file;
    const std::optional<DesignHeader> header = readDesignHeader(file);
    const std::optional<std::string> payload = decodeDesignFile(file, header ? header->program : "", "SUNDATA");
    return payload ? encodeDesignFile(kSunKind, "SUNDATA", *payload) : file;
}

void loadFile(World& w, const std::string& file, bool dial, uint8_t pick) {
    const Folder& folder = w.m.platform.folder();
    const std::string prefix = dial ? "gnmip" : "azim";
    folder.remove("*fuzz.gnm");
    folder.remove("*out.gnm");

    Probe pr(w.m.platform);
    pr.start();
    if (!w.base) {
        w.keys(loadKeys(1));
        pr.load(false);
        w.keys(loadKeys(1));
        pr.load(true);
        FUZZ_CHECK(pr.nameSlot == "base" && pr.SundialPresent, "the base design did not load");
        w.base = pr.state();
    }
    pr.restore(*w.base);

    const Probe::State before = pr.state();
    folder.writeAtomic(prefix + "fuzz.gnm", file);
    w.keys(loadKeys(2));
    pr.load(dial);
    const bool loaded = pr.nameSlot == "fuzz";
    if (!loaded) FUZZ_CHECK(same(pr.state(), before), "a refused file changed what the program holds");

    // Saved again: the very bytes that were loaded (or the base design); a
    // sun-data file under the kind of sun data it holds.
    w.keys(KeyScript("out").enter().type(" "));
    pr.save(dial);
    const std::string saved = folder.read(prefix + "out.gnm");
    FUZZ_CHECK(saved == (loaded ? savedForm(file, dial) : (dial ? w.baseDial : w.baseSun)), "saved again, the file differs");

    if (loaded) useLoaded(w, pr, dial, pick);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The header check alone: what it takes is exactly what would be written.
    bool decoded = false;
    const std::pair<std::string_view, std::string_view> headers[] = {
        {kProgram, "SUNDATA"}, {kSunKind, "SUNDATA"}, {kProgram, "SUNDIAL"}};
    for (const auto& [program, kind] : headers) {
        if (auto payload = decodeDesignFile(bytes, program, kind)) {
            FUZZ_CHECK(encodeDesignFile(program, kind, *payload) == bytes, "a header that is not ours was taken");
            decoded = true;
        }
    }
    // The kind the file names; anything else is taken as sun data.
    const bool dial = size >= 36 && bytes.compare(28, 8, "SUNDIAL ") == 0;
    const std::string file =
        decoded ? bytes
                : encodeDesignFile(dial ? kProgram : kSunKind, dial ? "SUNDIAL" : "SUNDATA",
                                   size >= kHeaderSize ? bytes.substr(kHeaderSize) : bytes);
    loadFile(w, file, dial, size ? data[size - 1] : 0);
    return 0;
}
