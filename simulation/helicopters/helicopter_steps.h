// The steps of the helicopter pass, in the order it runs them. Before the
// walk of helicopter_list: the computer pilots' targeting over every
// helicopter. Then, for each helicopter: the requests cleared, control (the
// player's keys and mouse, or the computer pilot; none for an empty one),
// hull contact, movement, hits, damage smoke, thrust, leaving, weapons, and
// the finish, which may delete the helicopter.
// The steps talk to each other only through the request values
// (simulation/helicopters/helicopter_requests.h) and the helicopter's record.
#pragma once
#include "core/records.h"

// Targets, passenger recount and the like, for every helicopter.
void scan_helicopter_targets();

// The keyboard and mouse, for a helicopter flown by the player.
void control_player_helicopter(HelicopterRecord& heli);
// Every other helicopter with a pilot.
void fly_computer_helicopter(HelicopterRecord& heli);

// Hull points and ground contact.
void collide_helicopter_hull(HelicopterRecord& heli);
// Gun angle, movement, drag, gravity and gun mount point.
void move_helicopter(HelicopterRecord& heli);
// Hit polygon, bullet and rocket hits.
void hit_helicopter(HelicopterRecord& heli);
// Smoke from a damaged hull.
void smoke_damaged_helicopter(HelicopterRecord& heli);
// Speed caps and thrust.
void thrust_helicopter(HelicopterRecord& heli);
// The destroyed-while-occupied test and the pilot leaving.
void leave_helicopter(HelicopterRecord& heli);
// Gun, rockets, guided missiles and reload counters.
void fire_helicopter_weapons(HelicopterRecord& heli);
// Idle gun angle, camera follow, map bounds and removal of a destroyed
// helicopter: it is deleted from helicopter_list (it is its current element),
// so the record must not be used afterwards.
void finish_helicopter_step(HelicopterRecord& heli);
