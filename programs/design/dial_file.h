// The dial files of every design program ("<prefix><name>.gnm"), one layout:
//
//   header       the program, "SUNDIAL", version kDialFileVersion
//   sun part     the sun data in force, as a sun-data file holds them
//   dial part    own part     the program's: the answers its dial was computed
//                             from and what it keeps beside the tables
//                record       SundialRecord
//                shadow       ShadowTable
//                sun          the dial's own sun table
//                place        name, time zone, whether the days were the zodiac's
//
// Files of the first version laid each program's own part out around the
// tables in a way of its own.  Those layouts are kept as data
// (DialLayoutV1); such a file's dial part is read into this layout first, so
// one reader serves both.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_file.h"
#include "program.h"

namespace sundial {

// A record read back from a dial file: every element finite, the day and
// hour counts whole and within the tables of a program of maxDays days.
bool dialRecordReadable(const SundialRecord& record, int maxDays);

// The dial part of a dial file.
std::string encodeDialPart(const DialCopy& dial, std::string_view ownPart);
// Reads it into `dial` (record, tables, place) and gives the own part's
// bytes; nothing, `dial` unchanged, for a part that is damaged or whose
// record or place no program could have written.
std::optional<std::string> readDialPart(std::string_view bytes, DialCopy& dial, int maxDays);

// A dial file of `program`.
std::string encodeDialFile(std::string_view program, std::string_view sunPart, std::string_view dialPart);
struct DialPayload {
    std::string sunPart, dialPart;  // the dial part in the one layout
};
// A dial file's payload, of either version; nothing when it is damaged.
std::optional<DialPayload> decodeDialFile(std::string_view fileBytes, std::string_view program,
                                          const DialLayoutV1& firstLayout);

}  // namespace sundial
