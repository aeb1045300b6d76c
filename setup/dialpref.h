// DIALPREF: shows the eight settings of SETUP.GNM on one screen, lets the
// user change them, writes the file and starts DIALMENU.
#pragma once
#include "platform.h"
#include "setup_files.h"

namespace sundial {

namespace dialpref {
// What DIALPREF starts from when SETUP.GNM is missing or cannot be read
// whole, so the user can write a good file.
SetupSettings builtInSettings();
}  // namespace dialpref

int dialpref_main(Platform& p);

}  // namespace sundial
