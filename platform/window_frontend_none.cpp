// Built when the window front-end is not available.
#include "window_frontend.h"

namespace sundial {

std::unique_ptr<Frontend> makeWindowFrontend(const char*) { return nullptr; }

}  // namespace sundial
