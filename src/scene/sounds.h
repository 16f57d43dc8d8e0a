#pragma once

#include <string>

#include "engine/engine.h"

class SoundPlayback;

/// Gives the manager its sound sources and clips. The lobby's music starts with the scene.
void buildSounds(SoundPlayback& sound);

/// Makes an object sound an effect, such as "whoosh", `delay` seconds of game time after each time it is shown.
void soundWhenShown(Object& object, const std::string& effect, float delay = 0);
