#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// The box in which the program says why it cannot start. It is laid out and drawn with the game's own fonts, so it
/// needs nothing of the display but a window: an X server may have no fonts of its own, and then a system box shows
/// nothing at all. Lengths are in pixels.
class RefusalBox {
public:
    static constexpr int preferredWidth = 460;

    RefusalBox(std::string title, std::string reason, int width = preferredWidth);

    glm::ivec2 size() const { return size_; }
    /// The rectangle of the button that closes the box, from its top left corner.
    glm::ivec4 button() const;
    bool onButton(glm::ivec2 point) const;
    /// The rectangle that the reason's lines take, broken to fit the box: inside a word where no space will do.
    glm::ivec4 reason() const { return reason_; }

    /// The whole box, opaque, with its button up or held down.
    Bitmap paint(bool pressed) const;

private:
    std::string title_;
    std::string reasonText_;
    glm::ivec4 reason_{0};
    glm::ivec2 size_{0};
};

/// Shows a refusal's box in a window of its own, no wider than the screen, until its button, Return, Escape or the
/// window's own close ends it. False if no window could be opened.
bool showRefusal(const std::string& title, const std::string& reason);

}  // namespace engine
