// OLDHOURS: the plane dial of FLATDIAL with its hours counted in one of three
// old systems, Italian (from sunset), Babylonian (from sunrise) or temporary
// (the daylight in twelve parts), chosen with F2.
#pragma once
#include "old_hours_sun.h"
#include "plane_dial_program.h"

namespace sundial {

extern const ProgramTraits kOldHoursTraits;

class OldHours : public PlaneDialProgram {
public:
    explicit OldHours(Platform& p);

    HourKind kind() const { return kind_; }

protected:
    std::string_view title() const override;
    void inputTitleBar() override;
    void menuEntryTail(const MenuEntry& e) override;
    void programKey(int code) override;
    void ResetDefaults() override;
    const ValuesDialogue& placeDialogue() const override;
    void SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                            const std::function<void(int hour)>& progress) override;
    std::string_view sunDataKind() const override;
    void stampDialRecord(SundialRecord& record) const override;
    std::string_view dialHours(const SundialRecord& record) const override;
    bool drawingIsProjection() const override { return false; }
    void DrawSundial() override;
    SunDataPage sunDataPage() const override;
    void SundialListingHeader() override;
    DialTableSpec dialTableSpec() const override;
    void HelpPages() override;

private:
    HourKind kind_ = HourKind::Italian;
};

int oldhours_main(Platform& p);

}  // namespace sundial
