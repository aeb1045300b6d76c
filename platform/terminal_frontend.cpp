#include "terminal_frontend.h"

namespace sundial {

std::unique_ptr<Frontend> makeTerminalFrontend() { return nullptr; }

}  // namespace sundial
