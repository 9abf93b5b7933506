// The weapons a soldier holds (SoldierRecord::weapon and request_weapon) and
// the guns' firing rhythm.
#pragma once
#include <cstdint>

constexpr int WEAPON_NONE = 0;
constexpr int WEAPON_RIFLE = 1;
constexpr int WEAPON_BAZOOKA = 2;
constexpr int WEAPON_MACHINE_GUN = 3;
constexpr int WEAPON_SHOTGUN = 4;
constexpr int WEAPON_PISTOL = 5;
constexpr int WEAPON_GUIDED_MISSILE = 6;
constexpr int WEAPON_GRENADE = 7;
constexpr int WEAPON_COUNT = 8;

// A gun fires bursts: burst_shots shots, one per frame while fire is asked
// for, then a pause of burst_cooldown_frames frames. Every shot is pellets
// bullets, each turned by random(pellets) - pellets / 2 degrees. The
// launchers, the grenade and the empty hand are all zeros here, so they fire
// no gun shot; the launchers' sound is the launch sound.
struct GunRecord {
    int8_t burst_shots;
    int8_t burst_cooldown_frames;
    int8_t pellets;
    int sound;  // 0: none
};

// The row of a weapon; any number outside 0 to 7 (a weapon read from a file)
// is the empty hand.
const GunRecord& gun_of(int weapon);
