#pragma once

#include "core/encrypted_player_prefs.h"
#include "frontend/widgets/dropdown.h"

/// The graphics choice of the options. It is only remembered: every machine draws at the same quality.
class SettingsMenu final : public Component {
public:
    Ref<Dropdown> resolutionDropdown;
    int qualityIndex = 1;

    void Select_Quality() {
        qualityIndex = resolutionDropdown->value;
        Prefs::SetInt("QualityLevel", qualityIndex);
    }
};
