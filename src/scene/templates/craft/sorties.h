#pragma once

#include "engine/engine.h"

namespace craft {

/// The eight planes' bomb sorties and then the flash of the shared detonation, all hidden.
Refs<Object> addSorties(Object& parent);

}  // namespace craft
