#pragma once

// The theme and the widgets of which every screen is made. See docs/kit.md.

#include "scene/kit/buttons.h"
#include "scene/kit/flourishes.h"
#include "scene/kit/layout.h"
#include "scene/kit/meters.h"
#include "scene/kit/panels.h"
#include "scene/kit/theme.h"
#include "scene/kit/tiles.h"
#include "scene/kit/widget.h"
