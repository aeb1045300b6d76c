// The records and result tables that every design program fills and its
// listings and drawing read, and the built-in tables of the sun model.
#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace sundial {

// Element numbers of SunDataRecord (element 0 unused).
enum SunDataElement : int {
    SD_Latitude = 1,     // radians, North positive
    SD_Longitude = 2,    // radians, West positive
    SD_FirstDay = 3,     // day number
    SD_LastDay = 4,      // day number, +365 when before the first
    SD_DayInterval = 5,  // days (30, 15, 10, 30 for fixed days 1..4)
    SD_FirstHour = 6,    // decimal hours
    SD_LastHour = 7,
    SD_HourInterval = 8,
    SD_TimeEquationFlag = 9,  // 0 without, 1 with
    SD_DayCount = 10,
    SD_HourCount = 11,
    SD_TimeZone = 12,   // whole hours, West positive
    SD_DayOffset = 13,  // 0.5
};
using SunDataRecord = std::array<float, 14>;

// SundialRecord: 1..8 copy SunDataRecord 1..8; 9..31 and 36 are the
// program's own; these are shared by every program.
enum SundialElement : int {
    SR_TimeEquationFlag = 32,
    SR_TimeZone = 33,
    SR_HourCount = 34,
    SR_DayCount = 35,
    SR_Program36 = 36,
};
using SundialRecord = std::array<float, 41>;

// Rows of SunTable beyond the hour rows.
inline constexpr int kMaxHours = 24;
inline constexpr int kDayRow = kMaxHours + 1;  // component 1: the day number
inline constexpr int kSunRow = kMaxHours + 2;  // 1 right ascension, 2 declination, 3 equation of time
// Components of an hour row of SunTable.
enum SunComponent : int { SunAzimuth = 1, SunAltitude = 2, SunClockHour = 3 };
enum SunRowComponent : int { SunRightAscension = 1, SunDeclination = 2, SunEquationOfTime = 3 };

// Marks an hour without a shadow point.
inline constexpr float kNoPoint = 1e9f;

// A single-precision table indexed (day slot, row, component) from 0; every
// index is checked, so a fault shows at once instead of reading elsewhere.
class Table3 {
public:
    Table3(int slots, int rows, int comps)
        : slots_(slots), rows_(rows), comps_(comps), v_(static_cast<size_t>(slots * rows * comps), 0.0f) {}
    float& operator()(int slot, int row, int comp) { return v_[index(slot, row, comp)]; }
    float operator()(int slot, int row, int comp) const { return v_[index(slot, row, comp)]; }
    int slots() const { return slots_; }
    int rows() const { return rows_; }
    int comps() const { return comps_; }
    void clear() { std::fill(v_.begin(), v_.end(), 0.0f); }
    const std::vector<float>& values() const { return v_; }
    std::vector<float>& values() { return v_; }
    bool operator==(const Table3&) const = default;

private:
    size_t index(int s, int r, int c) const {
        if (s < 0 || s >= slots_ || r < 0 || r >= rows_ || c < 0 || c >= comps_) throw std::out_of_range("table index");
        return static_cast<size_t>((s * rows_ + r) * comps_ + c);
    }
    int slots_, rows_, comps_;
    std::vector<float> v_;
};

// SunTable: day slots 0..maxDays+3, rows 0..26, components 0..3.
struct SunTable : Table3 {
    explicit SunTable(int maxDays = 75) : Table3(maxDays + 4, kMaxHours + 3, 4) {}
};
// ShadowTable: day slots 0..maxDays+3, hours 0..24, components 0..3.
struct ShadowTable : Table3 {
    explicit ShadowTable(int maxDays = 75) : Table3(maxDays + 4, kMaxHours + 1, 4) {}
};

// The day of the month (1..12) on which the sun enters the sign beginning in
// that month.  (MonthStart and MonthNames are in format.h.)
inline constexpr std::array<float, 13> ZodiacStart = {0,      19.9052f, 18.5f,   20.20575f, 19.667f, 20.633f, 20.966f,
                                                      21.42f, 23.71f,   22.615f, 23.0f,     21.9f,   21.5f};

}  // namespace sundial
