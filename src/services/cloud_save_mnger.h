#pragma once

#include "engine/engine.h"

/// The cloud copy of the saved values.
class CloudSaveMnger final : public Component {
public:
    void SignIn_FirstPlay() {}
};
