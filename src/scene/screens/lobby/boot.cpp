#include "scene/features.h"

void scene::buildBootScene(Scene& /*scene*/) {}
