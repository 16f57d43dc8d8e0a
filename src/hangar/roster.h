#pragma once

#include "engine/engine.h"

/// The eight planes and eight drones: which are equipped, and how far each has grown.
class Roster : public virtual Component {
public:
    int NUM_currentPlayer = 0;
    int NUM_currentDrone = 0;
    int NUM_tempUiPlayer = 0;
    int NUM_tempUiDrone = 0;
    int NUM_AlarmUpgrade = 0;
    std::array<int, 8> NUM_PlayerGrade{};
    std::array<int, 8> NUM_PlayerLevel{};
    std::array<int, 8> NUM_AirplanePiece{};
    std::array<int, 8> NUM_DroneGrade{};
    std::array<int, 8> NUM_DroneLevel{};
    std::array<int, 8> NUM_DronePiece{};
    std::array<Ref<Object>, 8> OBJ_PlayerSelectUI;
    std::array<Ref<Object>, 8> OBJ_DroneSelectUI;
    std::array<Picture, 8> IMG_AirplanePiece;
    std::array<Picture, 8> IMG_DronePiece;
    std::array<Color, 7> Color_AirplaneGrade;

    void Player_GetLevel() {}
    void Drone_GetLevel() {}
    void AlarmCheck_Upgrade() {}
};
