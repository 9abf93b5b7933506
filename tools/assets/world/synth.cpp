/*
 * Implements the mono DSP kit: a seeded xorshift noise source, RBJ two-pole filters whose
 * coefficients can be reset between samples, a one-pole smoother, envelopes, and in-place effects
 * on whole Signals. Generators and filters run sample by sample into a Signal; mix_into, echo and
 * saturate then combine and shape it. finish is the last step, because it removes DC, rescales to
 * the target peak and fades the ends.
 */
#include "tools/assets/world/synth.h"

#include <algorithm>
#include <cmath>

namespace world::sfx {

Signal silence(float seconds) {
    return Signal(size_t(samples_of(seconds)), 0.0f);
}

float Noise::white() {
    return unit() * 2.0f - 1.0f;
}

// Shifts 13, 17 and 5 give a full-period 32-bit xorshift; a zero state would stay zero, which the
// constructor avoids. The top 24 bits over 2^24 give [0, 1).
float Noise::unit() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state >> 8) / 16777216.0f;
}

namespace {

struct Rbj {
    float cw, alpha;
};

// Frequency is clamped to 10 Hz up to 0.45 of kRate (9922.5 Hz) and q is floored at 0.05, so alpha
// = sin(w) / (2q) stays finite.
Rbj rbj(float freq, float q) {
    float f = std::clamp(freq, 10.0f, kRate * 0.45f);
    float w = 2.0f * kPi * f / float(kRate);
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

}  // namespace

// Every coefficient is divided by a0, so run() needs no a0. The history x1..y2 is kept, which lets
// a sweep reset coefficients every sample without a click.
void Biquad::lowpass(float freq, float q) {
    Rbj r = rbj(freq, q);
    float a0 = 1.0f + r.alpha;
    b0 = (1.0f - r.cw) * 0.5f / a0;
    b1 = (1.0f - r.cw) / a0;
    b2 = b0;
    a1 = -2.0f * r.cw / a0;
    a2 = (1.0f - r.alpha) / a0;
}

void Biquad::highpass(float freq, float q) {
    Rbj r = rbj(freq, q);
    float a0 = 1.0f + r.alpha;
    b0 = (1.0f + r.cw) * 0.5f / a0;
    b1 = -(1.0f + r.cw) / a0;
    b2 = b0;
    a1 = -2.0f * r.cw / a0;
    a2 = (1.0f - r.alpha) / a0;
}

void Biquad::bandpass(float freq, float q) {
    Rbj r = rbj(freq, q);
    float a0 = 1.0f + r.alpha;
    b0 = r.alpha / a0;
    b1 = 0.0f;
    b2 = -r.alpha / a0;
    a1 = -2.0f * r.cw / a0;
    a2 = (1.0f - r.alpha) / a0;
}

// Direct form I: the last two inputs and outputs shift along after each sample.
float Biquad::run(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// a = 1 - exp(-2*pi*f/rate) is the step toward x that each run() takes.
void OnePole::cutoff(float freq) {
    float f = std::clamp(freq, 1.0f, kRate * 0.45f);
    a = 1.0f - std::exp(-2.0f * kPi * f / float(kRate));
}

float decay(float t, float time_constant) {
    return t < 0 ? 0.0f : std::exp(-t / time_constant);
}

// The rise ends at 1 when t == attack, where exp(0) also gives 1, so the curve has no jump. With
// attack 0.01, t = 0.005 gives 0.5.
float attack_decay(float t, float attack, float time_constant) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / time_constant);
}

float hit_at(float t, float start, float attack, float time_constant) {
    return attack_decay(t - start, attack, time_constant);
}

// Samples that land outside dst are dropped, so a negative offset skips the start of src.
void mix_into(Signal& dst, const Signal& src, int offset, float gain) {
    for (size_t i = 0; i < src.size(); ++i) {
        long j = long(i) + offset;
        if (j >= 0 && size_t(j) < dst.size()) dst[size_t(j)] += src[i] * gain;
    }
}

// line holds the recirculating signal; only `wet` of it is added to s, so wet never feeds back.
// The delay is at least one sample (0.1 s gives 2205). Echoes past the end of s are lost.
void echo(Signal& s, float delay, float feedback, float wet) {
    size_t d = size_t(std::max(1, samples_of(delay)));
    Signal line(s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        float back = i >= d ? line[i - d] : 0.0f;
        line[i] = s[i] + back * feedback;
        s[i] += back * wet;
    }
}

// Dividing by tanh(drive) maps an input of 1 back to 1.
void saturate(Signal& s, float drive) {
    float norm = std::tanh(drive);
    for (float& v : s) v = std::tanh(v * drive) / norm;
}

// A fresh filter each call starts from zero state.
void remove_dc(Signal& s) {
    Biquad hp;
    hp.highpass(30.0f, 0.7f);
    for (float& v : s) v = hp.run(v);
}

// DC is removed before the peak is measured, so the scale applies to the final waveform. A silent
// signal skips scaling. The fades come last: fade_in 0.01 covers 221 samples, and both the first
// and the last sample become 0.
void finish(Signal& s, float peak, float fade_in, float fade_out) {
    remove_dc(s);
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0.0f)
        for (float& v : s) v *= peak / top;
    size_t in = std::min(s.size(), size_t(samples_of(fade_in)));
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    size_t out = std::min(s.size(), size_t(samples_of(fade_out)));
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

}  // namespace world::sfx
