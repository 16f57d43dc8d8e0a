#pragma once

class Player;

// The plane, as the enemy side sees it.

Player& flownPlane();
/// Whether the plane is alive and the stage is being played.
bool planeInPlay();
/// A hit that the plane's shields may take: nothing while invincible, else the item shield, else the damage.
void strikePlane(float damage);
