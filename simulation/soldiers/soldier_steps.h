// The steps of the soldier pass, in the order it runs them. Before the walk
// of soldier_list: the targeting of every soldier. Then, for each soldier:
//   control (the player's keys, or the computer), weapons, terrain probes,
//   movement, damage and pickups, the player-killed test (in the pass),
//   boarding and removal.
// The steps talk to each other only through the request values
// (simulation/soldiers/soldier_requests.h), the contact flags
// (simulation/soldiers/soldier_probes.h) and the soldier's record.
#pragma once
#include "core/records.h"

// Aim points and target flags, whole-pixel positions and riders carried
// along with their helicopters, for every soldier of a team other than 0.
void target_soldiers();

// The keyboard and mouse, for every soldier named player_name.
void control_player_soldier(SoldierRecord& soldier);
// Every other soldier of a team other than 0.
void control_computer_soldier(SoldierRecord& soldier);

// Fall-back, guns, mounted guns, launchers, grenades, switching, readiness.
void run_soldier_weapons(SoldierRecord& soldier);

// The five contact flags from the terrain around the body box.
void probe_soldier_terrain(const SoldierRecord& soldier);
// Camera follow, world bounds, gravity, walking, jumping, parachute, ladders,
// seated pose and animation, from the contact flags and the requests.
void move_soldier(SoldierRecord& soldier);
// Where move_soldier places the view for this soldier standing where he
// stands: false when the view does not follow him.
bool view_following(const SoldierRecord& soldier, float& view_x, float& view_y);

// Rocket hits, packs, explosion damage and bleeding.
void apply_soldier_damage(SoldierRecord& soldier);
// Boarding a helicopter; a soldier who died or took a pilot seat is deleted
// from soldier_list (he is its current element), so the record must not be
// used afterwards.
void board_or_remove_soldier(SoldierRecord& soldier);
