#pragma once

#include "engine/engine.h"

/// What each type of the bestiary carries: its guns, engines and behaviour, added to a finished body. A gun's first
/// delay counts from when the enemy comes on screen.
namespace equipment {

using Fitting = void(Object&);

Fitting gnat, dart, wasp, moth, sickle, hornet, spinner, ram, stalker;
Fitting locust, manta, mantis, scorpion, heron, beetle, lancer, prism, torch, toad, owl;
Fitting condor, hive, whale, citadel, orca, kraken;
Fitting tank, flak, gunboat, bunker, silo, crab;
Fitting mule, courier, bomb, seeker, mine, leech, saw;

/// These go on the mover.
Fitting ramSteering, stalkerSteering, seekerSteering;

}  // namespace equipment
