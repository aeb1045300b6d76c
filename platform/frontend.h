// The seam between the suite and the machine it runs on.  A front-end shows
// the video state, delivers keys, sounds tones and starts another program.
// Back-ends: headless (tests), terminal, window.
#pragma once
#include <optional>
#include <string>

#include "keys.h"
#include "video.h"

namespace sundial {

class Frontend {
public:
    virtual ~Frontend() = default;
    // Shows the video state; called before every wait for a key and while a
    // program polls the keyboard.  Cheap when nothing changed.
    virtual void present(const Video& video) = 0;
    // The next key; with wait false, nothing when no key is waiting.
    virtual std::optional<KeyEvent> readKey(bool wait) = 0;
    // A tone of the speaker; blocks for its duration where sound is real.
    virtual void tone(double hz, double seconds) = 0;
    // Whether the printer accepts output (beside the folder being writable).
    virtual bool printerOnline() { return true; }
    // Replaces the running program by the executable at path.  Called after
    // the program has unwound; returns the exit status when it comes back.
    virtual int startProgram(const std::string& path, const std::string& name) = 0;
};

}  // namespace sundial
