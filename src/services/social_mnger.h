#pragma once

#include "engine/engine.h"

/// Game services and analytics events.
class SocialMnger final : public Component {
public:
    void SignIn_Gueset() {}
    void Set_ScoreLanguage() {}
    void LbScoreCheck() {}
    void Event_Attend(int /*day*/) {}
    void Event_BugReport(int /*bugType*/, const std::string& /*text*/) {}
    void Event_PlaneLevelUp(int /*PlaneNum*/, int /*currentLevel*/) {}
    void Event_DroneLevelUp(int /*DroneNum*/, std::int64_t /*currentLevel*/) {}
};
