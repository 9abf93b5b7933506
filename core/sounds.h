// Playing the game's event sounds.
#pragma once

constexpr int SOUND_DEATH = 1;
constexpr int SOUND_LAUNCH = 4;
constexpr int SOUND_HELI_GUN = 5;
constexpr int SOUND_PISTOL = 12;
constexpr int SOUND_MACHINE_GUN = 13;
constexpr int SOUND_RIFLE = 15;
constexpr int SOUND_SHOTGUN = 23;

// 100 - distance / divisor, rounded (ties to even); the sound service limits
// it to 0 to 100.
int sound_volume(float distance, float divisor);
// Restarts sound n at that volume (cutting off its previous play); only while
// sound_enabled is 1.
void play_restarted(int n, float distance, float divisor);
// A new overlapping instance of n with its own volume; only while
// sound_enabled is 1.
void play_overlapping(int n, float distance, float divisor);
