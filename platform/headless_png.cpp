/*
 * Saves the headless screens as indexed PNG files: each screen is rendered to a palette image,
 * encoded with kPalette and written, and the result tells whether the file was written.
 */
#include "headless.h"
#include "png.h"
#include "render.h"

namespace sundial {

bool HeadlessMachine::saveGraphicsPng(const std::filesystem::path& file) const {
    const GraphicsScreen& g = const_cast<Platform&>(platform).graphics();
    // In text mode there are no pixels, so there is nothing to save.
    if (g.height() == 0) return false;
    IndexedImage img = renderGraphics(g);
    return png::writeFile(file, png::encodeIndexed(img.width, img.height, img.pixels, kPalette));
}

bool HeadlessMachine::saveTextPng(const std::filesystem::path& file) const {
    IndexedImage img = renderText(const_cast<Platform&>(platform).text());
    return png::writeFile(file, png::encodeIndexed(img.width, img.height, img.pixels, kPalette));
}

}  // namespace sundial
