// VCYLDIAL's dial files over any bytes: the whole load of its menu (LOAD a
// sundial) over a file whose header and checksum are made right, so the
// reader of the cylinder's part sees every mutation.  What must hold: a
// refused file changes nothing in memory; a loaded file, saved again, gives
// the same bytes; what was loaded can be listed, drawn and offered again in
// the dialogue without a fault.
#include <cstdint>
#include <optional>
#include <string>

#include "design_file.h"
#include "design_keys.h"
#include "design_state.h"
#include "fuzz_check.h"
#include "headless.h"
#include "vcyldial.h"

using namespace sundial;
using namespace sundial::fuzzing;

namespace {

using fuzzing::same;

constexpr std::string_view kProgram = "VCYLDIAL", kKind = "SUNDIAL";
constexpr size_t kHeaderSize = 64;

class Probe : public VcylDial {
public:
    using VcylDial::VcylDial;
    void start() {
        StartUp();
        ResetDefaults();
    }
    void load() { loadOrDelete(true); }
    void save() { saveDesign(true); }
    void newCalculation() { NewCalculation(); }
    void dialListing() { SundialListing(); }
    void draw() {
        if (DrawOptions()) DrawSundial();
    }

    // Everything a load may change, as copies.
    struct State {
        SetupSettings settings;
        float lat, lon;
        SunData sun;
        bool dialPresent;
        DataMark dialMark;
        std::string nameSlot;
        DialCopy dial;
        VcylAnswers answers;
        Surface surface;
        int type;
        SurfaceView view;
        float observer;
    };
    State state() const {
        return {settings, LatitudeRad, LongitudeRad, sun,       SundialPresent, SundialMark,   nameSlot,
                dial,     answers(),   surface(),    dialType(), drawingType(),  observerDeg()};
    }
};

bool same(const Probe::State& a, const Probe::State& b) {
    return same(a.settings, b.settings) && a.lat == b.lat && a.lon == b.lon && same(a.sun, b.sun) &&
           a.dialPresent == b.dialPresent && a.dialMark == b.dialMark && a.nameSlot == b.nameSlot &&
           same(a.dial, b.dial) && a.answers == b.answers && a.surface == b.surface && a.type == b.type &&
           a.view == b.view && a.observer == b.observer;
}

struct World {
    HeadlessMachine m;
    std::string baseDial;
    World() {
        m.folder.write("palette.std", readFile(std::string(SOURCE_DIR) + "/data/palette.std"));
        m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
        m.run(vcyldial_main, fuzzing::savedCylinderKeys("base"));
        FUZZ_CHECK(m.folder.exists("GnmColbase.gnm"), "VCYLDIAL saves no dial file");
        baseDial = m.folder.read("GnmColbase.gnm");
        m.platform.folder().remove("azim*.gnm");
    }
    void keys(const KeyScript& k) {
        m.frontend.keys.clear();
        m.frontend.feed(k);
    }
    // Runs a step of the program until its keys end.
    template <class Step>
    void until(const KeyScript& k, Step step) {
        keys(k);
        try {
            step();
        } catch (const ScriptEnded&) {
        }
    }
};

// Lists, draws and asks again what was loaded; only faults matter here.
void useLoaded(World& w, Probe& pr, uint8_t pick) {
    const int hours = pr.dial.hourCount();
    KeyScript k("0");  // on the screen
    k = xs(k.type("5"), 20);
    k = xs(k.type("1").type(std::to_string(1 + pick % std::max(hours, 1))).enter(), 40);
    k = xs(k.type("2").type(pick & 1 ? "0621" : "1104").enter(), 40);
    k = xs(k.type("3"), 40).esc();
    w.until(k, [&] {
        if (pr.ChooseOutput()) pr.dialListing();
    });
    pr.listing.close();
    // Both drawing types, with the day lines, the shadow and the observer turned.
    for (const char* options : {"1", "2\r"}) {
        KeyScript d(options);
        d.pause().type("s").ext(scan::Left).ext(scan::PgUp).pause().esc().pause().esc().pause().esc();
        w.until(d, [&] { pr.draw(); });
        w.m.platform.setScreenMode(ScreenMode::Text);
    }
    w.until(KeyScript().repeat(charKey(kEnter), 4).pause().type(" "), [&] { pr.newCalculation(); });
}

void loadFile(World& w, const std::string& file, uint8_t pick) {
    const Folder& folder = w.m.platform.folder();
    folder.remove("*fuzz.gnm");
    folder.remove("*out.gnm");
    Probe pr(w.m.platform);
    pr.start();
    w.until(loadKeys(1), [&] { pr.load(); });
    FUZZ_CHECK(pr.nameSlot == "base" && pr.SundialPresent, "the base dial did not load");

    const Probe::State before = pr.state();
    folder.writeAtomic("GnmColfuzz.gnm", file);
    w.until(loadKeys(2), [&] { pr.load(); });
    const bool loaded = pr.nameSlot == "fuzz";
    if (!loaded) FUZZ_CHECK(same(pr.state(), before), "a refused file changed what the program holds");

    // Saved again: the very bytes that were loaded (or the base dial).
    w.until(KeyScript("out").enter().type(" "), [&] { pr.save(); });
    FUZZ_CHECK(folder.read("GnmColout.gnm") == (loaded ? file : w.baseDial), "saved again, the file differs");

    if (loaded) useLoaded(w, pr, pick);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool decoded = decodeDesignFile(bytes, kProgram, kKind).has_value();
    const std::string file =
        decoded ? bytes : encodeDesignFile(kProgram, kKind, size >= kHeaderSize ? bytes.substr(kHeaderSize) : bytes);
    loadFile(w, file, size ? data[size - 1] : 0);
    return 0;
}
