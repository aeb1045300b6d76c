// The files the suite saves whole (Folder::writeAtomic): the settings file
// SETUP.GNM and the design files of every program, "<prefix><name>.gnm"
// with the name the user typed, 1 to 8 letters and digits.  A save sweeps
// the temporary files that saves of these names cut short left, and no
// other file.
#pragma once
#include <string>
#include <string_view>

namespace sundial {

// The prefixes of the design files: the sun data, shared by the suite, and
// each dial program's dials.
namespace fileprefix {
inline constexpr std::string_view SunData = "azim";
inline constexpr std::string_view FlatDial = "gnmip", OldHours = "gnmiit", TwinWire = "gnmib", SoloWire = "gnmim",
                                  VcylDial = "GnmCol", HcylDial = "GnmCor", ConeDial = "GnmCon";
inline constexpr std::string_view All[] = {SunData,  FlatDial, OldHours, TwinWire,
                                           SoloWire, VcylDial, HcylDial, ConeDial};
}  // namespace fileprefix

// A design's name as a save takes it: 1 to 8 letters and digits.
bool isDesignName(std::string_view name);
// "<prefix><name>.gnm", and the pattern of every file of that prefix.
std::string designFileName(std::string_view prefix, std::string_view name);
std::string designFilePattern(std::string_view prefix);
// Whether the suite saves a file of exactly this name (the spelling a save
// writes: the prefix and ".gnm" as above, SETUP.GNM in capitals).
bool isSuiteSavedFile(std::string_view file);

}  // namespace sundial
