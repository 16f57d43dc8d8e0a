#pragma once

#include "engine/engine.h"

/// The templates of the bosses, in the order in which the campaign meets them.
namespace bosses {

void buzzard(Object& self);
void manta(Object& self);
void scorpion(Object& self);
void dragonfly(Object& self);
void mammoth(Object& self);
void warden(Object& self);
void condor(Object& self);
void dreadnought(Object& self);
void crucible(Object& self);
void idol(Object& self);
void kraken(Object& self);
void foundry(Object& self);
void shard(Object& self);
void citadel(Object& self);
void eclipse(Object& self);

/// The special mission's and the raid's.
void hammerhead(Object& self);
void hydra(Object& self);

}  // namespace bosses
