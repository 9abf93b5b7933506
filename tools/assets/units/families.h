// Every family of unit pictures adds its finished, keyed pictures to a list;
// main writes the list. The sizes and anchors are in the table of main.cpp.
#pragma once
#include "tools/assets/units/paint.h"

namespace units {

void add_legs(Pictures& out);       // legs: stand, sit, slide, walk, jump, climb
void add_body(Pictures& out);       // head and torso
void add_headgear(Pictures& out);   // the five helmets and caps
void add_backpacks(Pictures& out);  // the four backpacks
void add_weapons(Pictures& out);    // weapons in hand, rocket, back-blast
void add_probes(Pictures& out);     // collision shapes
void add_effects(Pictures& out);    // explosion frames, smoke puff
void add_corpses(Pictures& out);    // the ten corpses
void add_objects(Pictures& out);    // cursor, pickups, parachute, grenade,
                                    // guided missile, mounted gun

// All of the above, in a fixed order.
Pictures all_pictures();

}  // namespace units
