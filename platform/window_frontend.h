// The window front-end (SDL2).  Nothing when no display can be opened.
#pragma once
#include <memory>

#include "frontend.h"

namespace sundial {

std::unique_ptr<Frontend> makeWindowFrontend(const char* title);

}  // namespace sundial
