/*
 * A constant table of firing rhythms, one row per weapon number, read only through gun_of.
 */
#include "simulation/weapons/weapons.h"

#include "core/sounds.h"

namespace {

// The rows are in weapon order; the shotgun, for example, fires one shot of 10 pellets and then
// pauses 100 frames.
constexpr GunRecord GUNS[WEAPON_COUNT] = {
    {0, 0, 0, 0},                  // none
    {3, 20, 1, SOUND_RIFLE},       // rifle
    {0, 0, 0, SOUND_LAUNCH},       // bazooka
    {1, 5, 1, SOUND_MACHINE_GUN},  // machine gun
    {1, 100, 10, SOUND_SHOTGUN},   // shotgun
    {1, 20, 1, SOUND_PISTOL},      // pistol
    {0, 0, 0, SOUND_LAUNCH},       // guided-missile launcher
    {0, 0, 0, 0},                  // grenade
};

}  // namespace

const GunRecord& gun_of(int weapon) {
    if (weapon < 0 || weapon >= WEAPON_COUNT) return GUNS[WEAPON_NONE];
    return GUNS[weapon];
}
