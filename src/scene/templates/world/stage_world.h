#pragma once

class GameMnger;

/// Builds what every stage is played in: the contact matrix, the play area and its walls, the four supply items, and
/// the templates of enemy shots, explosions and coins. It also lets the application load levels by name.
void buildStageWorld(GameMnger& gm);
