// Loading the window front-end module, only where a display is named.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "window_frontend.h"

namespace sundial {

std::unique_ptr<Frontend> makeWindowFrontend(const char* title, const std::filesystem::path& programDir) {
    auto named = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) return nullptr;
    // Only the module beside the executable, by its full path: no search
    // path and nothing the environment names can put another one here.
    if (programDir.empty() || !programDir.is_absolute()) return nullptr;
    const std::filesystem::path module = programDir / kWindowModuleName;
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "%s: no window, the terminal instead: %s\n", title, ::dlerror());
        return nullptr;
    }
    // The module stays loaded for the rest of the process: the front-end's
    // code lives in it.
    auto make = reinterpret_cast<decltype(&sundial_window_frontend)>(::dlsym(handle, "sundial_window_frontend"));
    if (!make) {
        std::fprintf(stderr, "%s: %s is not the window front-end\n", title, module.c_str());
        return nullptr;
    }
    return std::unique_ptr<Frontend>(make(title, kWindowModuleVersion));
}

}  // namespace sundial
