// The design files of every dial program over any bytes.  The first byte
// picks the program; the rest is a file, sun data or a dial as the header
// says, whose header and checksum are made right so that the readers see
// every mutation of what follows.  The program's menu loads it (LOAD from
// disk) over a base design it saved itself.  What must hold: a refused file
// changes nothing the program holds; a loaded file, saved again, gives the
// same bytes (a dial file of the first layout: a file that loads the same
// and is saved again as it is); what was loaded can be listed, drawn (a dial
// computed from loaded sun data too) and offered again in the dialogues
// without a fault; and the place it holds agrees in all its forms.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "angles.h"
#include "design_file.h"
#include "design_keys.h"
#include "design_state.h"
#include "fuzz_check.h"
#include "saved_files.h"

using namespace sundial;
using namespace sundial::fuzzing;

namespace {

constexpr size_t kHeaderSize = 64;

// A program with the menu's actions in reach and everything a load may
// change read out: the framework's state as bytes, the answers the program
// offers through `offered`.
class Probe {
public:
    virtual ~Probe() = default;
    virtual DesignProgram& program() = 0;
    virtual void start() = 0;
    virtual void load(bool dial) = 0;
    virtual void save(bool dial) = 0;
    virtual void newValues() = 0;
    virtual void newCalculation() = 0;
    virtual void dialListing() = 0;
    virtual void draw() = 0;
    // Whether the answers offered are those of `other`.
    virtual bool sameOffers(const Probe& other) const = 0;
    std::string state() {
        DesignProgram& d = program();
        RecordWriter w;
        const SetupSettings& s = d.settings;
        w.put(s.PlaceName).put(s.LatitudeDegMin).put(s.LongitudeDegMin).put(s.UserName);
        w.put(int32_t{s.TimeZoneHours}).put(d.LatitudeRad).put(d.LongitudeRad);
        const ValuesAnswers& v = d.values;
        w.put(v.firstDay).put(v.lastDay).put(v.dayInterval).put(v.firstHour).put(v.lastHour).put(v.hourInterval);
        w.put(static_cast<int32_t>(v.daysBy)).put(static_cast<int32_t>(v.fixedChoice));
        w.put(d.sun.record).put(d.sun.table).put(d.sun.place.name).put(int32_t{d.sun.present});
        w.put(static_cast<int32_t>(d.sun.mark.kind)).put(int32_t{d.sun.mark.number});
        w.put(int32_t{d.SundialPresent})
            .put(static_cast<int32_t>(d.SundialMark.kind))
            .put(int32_t{d.SundialMark.number});
        w.put(int32_t{d.DeclLinesFlag}).put(d.nameSlot).put(d.dialPayload());
        return w.bytes();
    }
};

template <class Program, class Offers>
class ProbeOf final : public Program, public Probe {
public:
    ProbeOf(Platform& p, Offers offers) : Program(p), offers_(offers) {}
    DesignProgram& program() override { return *this; }
    void start() override {
        this->StartUp();
        this->ResetDefaults();
    }
    void load(bool dial) override { this->loadOrDelete(dial); }
    void save(bool dial) override { this->saveDesign(dial); }
    void newValues() override { this->NewValues(); }
    void newCalculation() override { this->NewCalculation(); }
    void dialListing() override { this->SundialListing(); }
    void draw() override {
        if (!this->DrawOptions()) return;
        if (this->drawingIsProjection()) this->ProjectionNote();
        this->DrawSundial();
    }
    bool sameOffers(const Probe& other) const override {
        const auto& o = dynamic_cast<const ProbeOf&>(other);
        return offers_(*this) == offers_(o);
    }

private:
    Offers offers_;
};

template <class Program, class Offers>
std::unique_ptr<Probe> makeProbe(Platform& p, Offers offers) {
    return std::make_unique<ProbeOf<Program, Offers>>(p, offers);
}

// The surface programs' state of their own: the surface, the type offered,
// the drawing type and the observer.
auto surfaceState(const SurfaceDialProgram& s) {
    return std::make_tuple(s.surface(), s.dialType(), s.typeAnswer(), s.drawingType(), s.observerDeg());
}

// A probe of each program of kDialPrograms, in its order, with the answers
// it offers.
using MakeProbe = std::unique_ptr<Probe> (*)(Platform&);
const MakeProbe kProbes[] = {
    [](Platform& p) { return makeProbe<FlatDial>(p, [](const FlatDial& d) { return d.dialAnswers; }); },
    [](Platform& p) { return makeProbe<OldHours>(p, [](const OldHours& d) { return d.dialAnswers; }); },
    [](Platform& p) { return makeProbe<TwinWire>(p, [](const TwinWire& d) { return d.answers; }); },
    [](Platform& p) {
        return makeProbe<SoloWire>(p, [](const SoloWire& d) { return std::make_pair(d.answers, d.typedSizes); });
    },
    [](Platform& p) {
        return makeProbe<VcylDial>(p, [](const VcylDial& d) { return std::make_pair(d.answers(), surfaceState(d)); });
    },
    [](Platform& p) {
        return makeProbe<HcylDial>(
            p, [](const HcylDial& d) { return std::make_tuple(d.answers(), d.holes(), surfaceState(d)); });
    },
    [](Platform& p) {
        return makeProbe<ConeDial>(
            p, [](const ConeDial& d) { return std::make_tuple(d.answers(), d.listingChoice(), surfaceState(d)); });
    },
};
constexpr size_t kTargetCount = std::size(kProbes);
static_assert(kTargetCount == std::size(kDialPrograms), "a probe for every dial program");

struct Target {
    const DialProgram& program;
    MakeProbe make;
};

// A machine where the program saved its base design.
struct World {
    Target target;
    HeadlessMachine m;
    std::string baseSun, baseDial;
    explicit World(size_t index) : target{kDialPrograms[index], kProbes[index]} {
        const DialProgram& t = target.program;
        m.folder.write("palette.std", readFile(std::string(SOURCE_DIR) + "/data/palette.std"));
        m.folder.write("SETUP.GNM", fuzzing::kSetupFile);
        m.run(t.entry, t.savedKeys("base"));
        baseSun = m.folder.read("azimbase.gnm");
        baseDial = m.folder.read(dialFile("base"));
        FUZZ_CHECK(!baseDial.empty(), "the program saves no dial file");
    }
    std::string dialFile(std::string_view stem) const {
        return std::string(target.program.dialPrefix) + std::string(stem) + ".gnm";
    }
    // Runs a step of the program until its keys end.
    template <class Step>
    void until(const KeyScript& k, Step step) {
        m.frontend.keys.clear();
        m.frontend.feed(k);
        try {
            step();
        } catch (const ScriptEnded&) {
        }
    }
};

World& worldOf(size_t index) {
    static std::map<size_t, std::unique_ptr<World>> worlds;
    std::unique_ptr<World>& w = worlds[index];
    if (!w) w = std::make_unique<World>(index);
    return *w;
}

// Lists, draws and asks again what was loaded; only faults matter here.
void useLoaded(World& w, Probe& pr, bool dial, uint8_t pick) {
    DesignProgram& d = pr.program();
    const int hours = d.hourCount();
    KeyScript k("0");  // on the screen
    if (dial) k = xs(k.type("5"), 20);
    k = xs(k.type("1").type(std::to_string(1 + pick % std::max(hours, 1))).enter(), 40);
    k = xs(k.type("2").type(pick & 1 ? "0621" : "1104").enter(), 40);
    k = xs(k.type("3"), 40).esc();
    w.until(k, [&] {
        if (d.ChooseOutput()) {
            if (dial)
                pr.dialListing();
            else
                d.SunDataListing();
        }
    });
    d.listing.close();
    // A dial computed from the loaded sun data with the answers offered.
    if (!dial) w.until(KeyScript().repeat(charKey(kEnter), 16).pause().type(" "), [&] { pr.newCalculation(); });
    if (d.SundialPresent) {
        // With the day lines, the shadow and the view turned, then out.
        for (const char* options : {"1", "2\r"}) {
            KeyScript k2(options);
            k2.pause().type(" s").ext(scan::Left).ext(scan::PgUp).pause().esc().pause().esc().pause().esc();
            w.until(k2, [&] { pr.draw(); });
            w.m.platform.setScreenMode(ScreenMode::Text);
        }
        // The dial's answers offered again.
        w.until(KeyScript().repeat(charKey(kEnter), 24).pause().type(" "), [&] { pr.newCalculation(); });
    }
    w.until(KeyScript().repeat(charKey(kEnter), 16).pause().type(" "), [&] { pr.newValues(); });
}

// What saving a loaded file writes: a sun-data file under the kind of sun
// data it holds; a dial file in the one layout (checked by loading it).
std::optional<std::string> savedForm(const std::string& file, bool dial) {
    const std::optional<DesignHeader> header = readDesignHeader(file);
    if (dial) return header && header->version == kDialFileVersion ? std::optional(file) : std::nullopt;
    const std::optional<std::string> payload = decodeDesignFile(file, header ? header->program : "", "SUNDATA");
    // Sun files that name FLATDIAL are of clock hours.
    const std::string kind = header && header->program != "FLATDIAL" ? header->program : "CLOCK";
    return payload ? encodeDesignFile(kind, "SUNDATA", *payload) : file;
}

// A program that holds the base design, then loads the fuzz file of the kind.
std::unique_ptr<Probe> loadedOverTheBase(World& w, bool dial) {
    std::unique_ptr<Probe> pr = w.target.make(w.m.platform);
    pr->start();
    w.until(loadKeys(1), [&] { pr->load(false); });
    w.until(loadKeys(1), [&] { pr->load(true); });
    FUZZ_CHECK(pr->program().nameSlot == "base" && pr->program().SundialPresent, "the base design did not load");
    w.until(loadKeys(2), [&] { pr->load(dial); });
    return pr;
}

void loadFile(size_t index, const std::string& file, bool dial, uint8_t pick) {
    World& w = worldOf(index);
    const Folder& folder = w.m.platform.folder();
    const std::string target = dial ? w.dialFile("fuzz") : "azimfuzz.gnm";
    const std::string out = dial ? w.dialFile("out") : "azimout.gnm";
    folder.remove("*fuzz.gnm");
    folder.remove("*out.gnm");
    folder.writeAtomic("azimbase.gnm", w.baseSun, isSuiteSavedFile);
    folder.writeAtomic(w.dialFile("base"), w.baseDial, isSuiteSavedFile);

    // The base design alone (no fuzz file yet: LOAD's second file is none).
    const std::unique_ptr<Probe> base = loadedOverTheBase(w, dial);
    const std::string before = base->state();
    folder.writeAtomic(target, file, isSuiteSavedFile);
    const std::unique_ptr<Probe> pr = loadedOverTheBase(w, dial);
    const bool loaded = pr->program().nameSlot == "fuzz";
    const std::string loadedState = pr->state();
    if (!loaded) {
        FUZZ_CHECK(loadedState == before, "a refused file changed what the program holds");
        FUZZ_CHECK(pr->sameOffers(*base), "a refused file changed the answers offered");
    } else {
        // The place taken is one place in all its forms: packed, in radians
        // and in the record the sun table was computed with.
        const DesignProgram& d = pr->program();
        FUZZ_CHECK(d.LatitudeRad == d.sun.record[SD_Latitude] && d.LongitudeRad == d.sun.record[SD_Longitude] &&
                       static_cast<float>(d.settings.TimeZoneHours) == d.sun.record[SD_TimeZone] &&
                       degMinAgreesWithRadians(d.settings.LatitudeDegMin, d.LatitudeRad) &&
                       degMinAgreesWithRadians(d.settings.LongitudeDegMin, d.LongitudeRad),
                   "a loaded place whose forms disagree");
    }

    // Saved again: the very bytes that were loaded (or the base design).
    w.until(KeyScript("out").enter().type(" "), [&] { pr->save(dial); });
    const std::string saved = folder.read(out);
    const std::optional<std::string> form = savedForm(file, dial);
    if (!loaded) {
        FUZZ_CHECK(saved == (dial ? w.baseDial : w.baseSun), "saved again, the base design differs");
    } else if (form && (dial || saved == *form)) {
        FUZZ_CHECK(saved == *form, "saved again, the file differs");
    } else {
        // Saved in another form (a dial file of the first layout in the one
        // layout, sun data in this program's number of day slots): it loads
        // as the file did and is saved again as it is.
        folder.remove(target);
        folder.writeAtomic(target, saved, isSuiteSavedFile);
        const std::unique_ptr<Probe> again = loadedOverTheBase(w, dial);
        FUZZ_CHECK(again->state() == loadedState, "saved in another form, the file loads otherwise");
        FUZZ_CHECK(again->sameOffers(*pr), "saved in another form, the file offers other answers");
        folder.remove(out);
        w.until(KeyScript("out").enter().type(" "), [&] { again->save(dial); });
        FUZZ_CHECK(folder.read(out) == saved, "saved a second time, the file differs");
    }
    if (loaded) useLoaded(w, *pr, dial, pick);
}

// FUZZ_DIAL_PROGRAM=n keeps a run to the program of that index (for
// figures per program); otherwise the first byte picks it.
std::optional<size_t> onlyProgram() {
    const char* only = std::getenv("FUZZ_DIAL_PROGRAM");
    if (only == nullptr) return std::nullopt;
    return static_cast<size_t>(std::atoi(only)) % kTargetCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::optional<size_t> only = onlyProgram();
    if (size == 0) return 0;
    const size_t index = only.value_or(data[0] % kTargetCount);
    const DialProgram& t = kDialPrograms[index];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // The kind the file names; anything else is taken as sun data.
    const bool dial = bytes.size() >= 36 && bytes.compare(28, 8, "SUNDIAL ") == 0;
    const std::optional<DesignHeader> header = readDesignHeader(bytes);
    const uint32_t version = dial && header && header->version == kDesignFileVersion ? kDesignFileVersion
                             : dial                                                  ? kDialFileVersion
                                                                                     : kDesignFileVersion;
    const std::string program = dial ? std::string(t.name) : header ? header->program : std::string(t.sunKind);
    const std::string_view kind = dial ? "SUNDIAL" : "SUNDATA";
    // The header check alone: what it takes is exactly what would be written.
    std::optional<std::string> payload = decodeDesignFile(bytes, program, kind, version);
    if (payload)
        FUZZ_CHECK(encodeDesignFile(program, kind, *payload, version) == bytes, "a header that is not ours was taken");
    const std::string file =
        payload
            ? bytes
            : encodeDesignFile(program, kind, bytes.size() >= kHeaderSize ? bytes.substr(kHeaderSize) : bytes, version);
    loadFile(index, file, dial, data[size - 1]);
    return 0;
}
