// Building blocks shared by several sound effects: a gunshot, a formant voice,
// a percussive hit, an explosion and modal (ringing metal) partials.
#pragma once
#include <cstdint>

#include "tools/assets/world/synth.h"

namespace world::sfx {

// A gunshot is a bright crack, a low-passed body, a pitch-falling thump and a
// rolling tail; the weapons differ by the balance and the lengths.
struct ShotShape {
    float length = 0.5f;
    float crack_highpass = 2000.0f;
    float crack_time = 0.006f;
    float crack_gain = 0.8f;
    float body_lowpass_start = 3000.0f;
    float body_lowpass_end = 600.0f;
    float body_time = 0.03f;
    float body_gain = 0.8f;
    float thump_start_hz = 150.0f;
    float thump_end_hz = 55.0f;
    float thump_time = 0.04f;
    float thump_gain = 0.8f;
    float tail_lowpass = 1200.0f;
    float tail_time = 0.1f;
    float tail_gain = 0.25f;
    float echo_delay = 0.09f;
    float echo_feedback = 0.25f;
    float drive = 1.6f;
    uint32_t seed = 1;
};
Signal gunshot(const ShotShape& shape);

// A vowel-like cry: a band-limited glottal buzz whose pitch moves from
// f0_start to f0_end (with a short rise first), through three formants that
// glide from the first vowel to the second; growl adds rough amplitude flutter.
struct Vowel {
    float f1, f2, f3;
};
struct VoiceShape {
    float length = 0.8f;
    float f0_start = 200.0f;
    float f0_peak = 230.0f;
    float f0_end = 110.0f;
    Vowel from{780, 1180, 2500};
    Vowel to{520, 1300, 1800};
    float growl = 0.4f;
    float breath = 0.08f;
    float attack = 0.04f;
    float release = 0.3f;
    uint32_t seed = 7;
};
Signal voice(const VoiceShape& shape);

// Filtered noise hit: a band of noise with a fast attack and a decay.
Signal noise_hit(float length, float band_hz, float q, float time_constant, uint32_t seed);
// A decaying low sine whose pitch slides (thuds, booms).
Signal thump(float length, float start_hz, float end_hz, float time_constant);
// Struck metal: a few inharmonic sine partials with their own decays.
Signal ring(float length, float base_hz, const float* ratios, const float* gains, int count,
            float time_constant);
// A big explosion: crack, boom, rumble and crackle.
Signal explosion(float length, float rumble_hz, float rumble_time, float crackle, uint32_t seed);

}  // namespace world::sfx
