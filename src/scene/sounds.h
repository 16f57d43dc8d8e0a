#pragma once

class SoundPlayback;

/// Gives the manager its sound sources and clips. The lobby's music starts with the scene.
void buildSounds(SoundPlayback& sound);
