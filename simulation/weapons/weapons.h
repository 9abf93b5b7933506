// The guns' firing rhythm, by the weapon a soldier holds (the WEAPON_ numbers
// of core/records.h).
#pragma once
#include <cstdint>

#include "core/records.h"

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
