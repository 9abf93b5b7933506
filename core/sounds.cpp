/*
 * Starts event sounds at a volume that falls with distance, but only while sound_enabled is 1.
 */
#include "core/sounds.h"

#include "platform/sound.h"

#include "core/numeric.h"
#include "core/world.h"

int sound_volume(float distance, float divisor) {
    // Limited here as well, so that a far or NaN distance cannot wrap.
    const float volume = 100.0f - distance / divisor;
    // The negated test sends NaN as well as zero and below to 0; distance 500 over divisor 10
    // gives 50.
    if (!(volume > 0.0f)) return 0;
    return to_int32(volume > 100.0f ? 100.0f : volume);
}

void play_restarted(int n, float distance, float divisor) {
    if (sound_enabled != 1) return;
    pf::set_sound_volume(n, sound_volume(distance, divisor));
    pf::play_sound(n);
}

void play_overlapping(int n, float distance, float divisor) {
    if (sound_enabled != 1) return;
    const int channel = pf::play_sound_overlapping(n);
    pf::set_channel_volume(n, sound_volume(distance, divisor), channel);
}
