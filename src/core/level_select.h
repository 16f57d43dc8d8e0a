#pragma once

#include "engine/engine.h"

/// A stage's button on the map.
class LevelSelect final : public Component {
public:
    /// The stage's number. A plane stage has the number of the campaign stage after which it opens.
    int NUM_level = 0;
    /// A plane stage's position from 1; 0 on campaign buttons.
    int NUM_planeStage = 0;
    int savedStar = 0;
    int NUM_rewardAirplane = 1;
    int NUM_rewardDrone = 1;
    int NUM_rewardGem = 0;

    Ref<Slider> starSlider;
    /// Shown once the stage has a star. Its child 0 is the ring that fills with the bonus missions.
    Ref<Object> OBJ_clearImg;
    Ref<Object> OBJ_newPlaneStageEff;

    /// Load the stage's stars and add them to the player's total.
    void LevelStarCheck() { loadStars(); }
    void LevelStarCheck_Plane() { loadStars(); }
    void loadMissionRing();
    void showStars(int stars);
    void SelectLevel();

    bool planeStage() const { return NUM_planeStage > 0; }
    int starsOnRecord() const;
    /// Whether the player has the stars that this stage asks for.
    bool gateOpen() const;

private:
    void loadStars();
    void fillCard() const;
};
