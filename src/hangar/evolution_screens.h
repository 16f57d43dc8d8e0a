#pragma once

#include "engine/engine.h"

/// The screens on which a craft rises a grade.
class EvolutionScreens : public virtual Component {
public:
    Ref<Object> OBJ_EvolveMenu;
    Ref<Object> OBJ_EvolveInfoMenu;
};
