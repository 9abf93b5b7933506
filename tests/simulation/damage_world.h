// The pieces of a world that the damage, boarding and pickup tests build:
// rockets, explosions, packs and helicopters placed around a soldier, the
// death sound made loadable, and the soldier made current in soldier_list as
// the soldier pass leaves him.
#pragma once
#include <cstdint>
#include <string>

#include "core/records.h"

// clear_soldier_world, and the lists it leaves alone emptied too.
void clear_damage_world();

ExplosionRecord& add_explosion(float x, float y);
PickupRecord& add_pickup(float x, float y, int kind, int amount);
HelicopterRecord& add_helicopter(float x, float y, int team, const std::string& model,
                                 const std::string& pilot = "Pusty");

// The explosion's damage centre lies d pixels to the right of the soldier's
// point (x + 12, y + 16).
ExplosionRecord& add_explosion_beside(const SoldierRecord& s, float d);
// The helicopter's centre lies d pixels to the right of the soldier's
// boarding point (x + 7, y + 10).
HelicopterRecord& add_helicopter_beside(const SoldierRecord& s, float d, int team,
                                        const std::string& model,
                                        const std::string& pilot = "Pusty");

// The soldier becomes soldier_list's current element.
void make_current(const SoldierRecord& s);
bool in_soldier_list(const std::string& name);

// A short WAV written into the game's folder and loaded as the death sound;
// false when the sound service is not open.
bool load_death_sound(const std::string& game_folder);

// An image of width x height whose every pixel is solid, or (solid false)
// none is.
void make_package_image(int number, int width, int height, bool solid = true);
