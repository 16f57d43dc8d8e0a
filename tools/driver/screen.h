#pragma once

#include "engine/engine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the running application's screen as a player would.
namespace driver {

/// The shown objects whose path ends in `name`, such as "Start" or "LobbyMenu/Start"; the overlay's come first.
/// When there is none, levels may be left out: "Exit/Quit" then finds ".../Exit/Panel/Quit".
std::vector<Object*> findShown(std::string_view name);

/// A screen point at which a press would reach this object, or the button that it is part of.
std::optional<Vec2> reachablePoint(const Object& object);

/// The text of the first shown label on or below an object.
std::string captionOf(const Object& object);

/// The labels with any text, and the buttons, that lie on the screen and within their scroll views.
std::vector<Label*> visibleLabels();
std::vector<Button*> visibleButtons();

}  // namespace driver
