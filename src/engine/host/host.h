#pragma once

#include <filesystem>
#include <string>

#include "engine/base/math.h"
#include "engine/content/picture.h"
#include "engine/render/bitmap.h"

namespace engine {

class App;

/// Opens the window and runs the application in it until it quits. Gives the
/// process's exit code.
int runInWindow(App& app, const std::string& title, Picture icon = {});

/// Says why the program cannot start: on standard error, and also in a box that waits to be closed wherever a display
/// can show one, since a program started from the desktop has nobody reading its standard error.
void refuseToStart(const std::string& title, const std::string& reason);

/// Draws the application's scene and overlay as they stand, with no display,
/// into a PNG file.
void saveScreenshot(const App& app, const std::filesystem::path& file, glm::ivec2 size = {540, 960});
/// The same, into memory.
Bitmap takeScreenshot(const App& app, glm::ivec2 size = {540, 960});

}  // namespace engine
