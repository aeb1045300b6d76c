/*
 * Recognises the names the suite saves: SETUP.GNM, and "<prefix><name>.gnm" design files, which
 * designFileName builds and isSuiteSavedFile takes apart by the same rule.
 */
#include "saved_files.h"

#include <algorithm>
#include <cctype>

#include "setup_files.h"

namespace sundial {
namespace {

constexpr std::string_view kDesignEnding = ".gnm";

}  // namespace

bool isDesignName(std::string_view name) {
    // The cast to unsigned char keeps bytes above 127 valid input for isalnum.
    return !name.empty() && name.size() <= 8 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string designFileName(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name) + std::string(kDesignEnding);
}

std::string designFilePattern(std::string_view prefix) { return designFileName(prefix, "*"); }

bool isSuiteSavedFile(std::string_view file) {
    if (file == kSetupFile) return true;
    // Matching is case-sensitive. For example, "gnmipsun1.gnm" has the stem "gnmipsun1", the
    // prefix "gnmip" and the name "sun1", so it is taken, but "gnmipsun1.GNM" is not.
    if (!file.ends_with(kDesignEnding)) return false;
    const std::string_view stem = file.substr(0, file.size() - kDesignEnding.size());
    return std::any_of(std::begin(fileprefix::All), std::end(fileprefix::All), [&](std::string_view prefix) {
        return stem.starts_with(prefix) && isDesignName(stem.substr(prefix.size()));
    });
}

}  // namespace sundial
