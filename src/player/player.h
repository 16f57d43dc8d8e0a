#pragma once

#include "engine/engine.h"

/// The plane in play.
class Player final : public Component {};
