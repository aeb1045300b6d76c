// The bifilar dial's part of a dial file ("gnmib*.gnm"): the answers with
// the wire points, the record, the shadow points, the sun table of the dial
// and its place.  The wires in both systems and their directions are worked
// out again from the answers when the file is read.
#include <cmath>

#include "design_file.h"
#include "record_slots.h"
#include "twinwire.h"

namespace sundial {
namespace {

constexpr float kCoordinateLimit = 99999;  // what the dialogue's fields take

// Answers the dialogue itself could have taken: angles and coordinates in
// its fields' ranges, wires it would not refuse.
bool answersValid(const BifilarAnswers& a) {
    for (const Wire& wire : a.wires)
        for (const Vec3& v : {wire.p1, wire.p2})
            if (!finiteWithin(v.x, -kCoordinateLimit, kCoordinateLimit) ||
                !finiteWithin(v.y, -kCoordinateLimit, kCoordinateLimit) ||
                !finiteWithin(v.z, -kCoordinateLimit, kCoordinateLimit))
                return false;
    return finiteWithin(a.beta, -90, 90) && finiteWithin(a.alfa, -180, 180) && isChoice(a.resultSystem, 1) &&
           isChoice(a.polarForm, 1) && isChoice(a.polarCentre, 1) && isChoice(a.pointSystem, 1) &&
           checkWires(a.wires) == WireFault::None;
}

// The record as the computation writes it from these answers at its
// latitude: the plane, the systems and the form.
bool recordFitsAnswers(const SundialRecord& r, const BifilarAnswers& a) {
    const BifilarChoices c = bifilarChoices(a, r[SR_Latitude]);
    const PlaneFrame f = bifilarFrame(a, r[SR_Latitude]);
    return r[BD_Beta] == f.beta && r[BD_Alfa] == f.alfa && r[BD_ResultSystem] == static_cast<float>(c.resultSystem) &&
           r[BD_PointSystem] == static_cast<float>(c.pointSystem) &&
           r[BD_PolarForm] == static_cast<float>(a.polarForm) &&
           r[BD_PolarCentre] == (a.polarForm == 1 ? static_cast<float>(a.polarCentre) : 0.0f);
}

}  // namespace

void TwinWire::putDialAnswers(RecordWriter& w) const { putField(w, dial.answers); }

FileRead TwinWire::readDialAnswers(RecordReader& own, DialCopy common) {
    BifilarDialCopy c(std::move(common));
    getField(own, c.answers);
    const SundialRecord& r = c.record;
    if (!answersValid(c.answers) || !recordFitsAnswers(r, c.answers)) return {};
    c.wires = bifilarWires(c.answers, r[SR_Latitude]);
    return FileRead::taking([this, c = std::move(c)] {
        dial = c;
        answers = c.answers;
    });
}

DialLayoutV1 TwinWire::firstDialLayout() const {
    // The answers with the wire points, then the tables and the place.
    static constexpr V1Segment layout[] = {
        {V1Piece::OwnWords, 18}, {V1Piece::Record}, {V1Piece::Shadow}, {V1Piece::Sun}, {V1Piece::Place}};
    return {layout};
}

}  // namespace sundial
