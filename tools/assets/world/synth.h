// Small deterministic DSP kit for the sound effects: noise, oscillators,
// filters whose cut-off may move per sample, envelopes and the final polish
// (normalising, fades). Everything is plain float mono at one sample rate.
#pragma once
#include <cstdint>
#include <vector>

namespace world::sfx {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Signal = std::vector<float>;

Signal silence(float seconds);
inline int samples_of(float seconds) {
    return int(seconds * kRate + 0.5f);
}
inline float time_of(int i) {
    return float(i) / float(kRate);
}

// White noise in [-1, 1) from a 32-bit xorshift; the same seed, the same hiss.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float white();
    float unit();  // [0, 1)
};

// Two-pole RBJ filters; set() may be called every sample to sweep.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void lowpass(float freq, float q);
    void highpass(float freq, float q);
    void bandpass(float freq, float q);  // peak gain 1
    float run(float x);
};

// One-pole smoothing low-pass with a cut-off in Hz.
struct OnePole {
    float a = 0, z = 0;
    void cutoff(float freq);
    float run(float x) { return z += a * (x - z); }
};

// Envelopes, t in seconds from the start of the sound.
float decay(float t, float time_constant);                       // exp(-t / tc)
float attack_decay(float t, float attack, float time_constant);  // linear rise, then decay
// 0 before `start`, then a decaying hit (used to place several shots in one sound).
float hit_at(float t, float start, float attack, float time_constant);

// Mixes src into dst starting at `offset` samples, scaled by gain.
void mix_into(Signal& dst, const Signal& src, int offset, float gain);
// Feedback echo: delay in seconds, feedback below 1.
void echo(Signal& s, float delay, float feedback, float wet);
// Soft saturation for thump and crack; keeps peaks round.
void saturate(Signal& s, float drive);
// Removes a DC offset with a gentle high-pass.
void remove_dc(Signal& s);
// Scales the peak to `peak` and applies short linear fades at both ends.
void finish(Signal& s, float peak, float fade_in, float fade_out);

}  // namespace world::sfx
