/*
 * Generates mono sound buffers sample by sample: each function starts from silence(length),
 * converts each index to seconds with time_of, and sums noise, filtered noise and sine layers
 * shaped by envelopes. Filters are declared outside the loop, and those whose cutoff moves are
 * retuned every sample before run, so their history carries over. Sines that change pitch keep a
 * running phase rather than using sin(2πft), so a sliding frequency never makes the waveform jump.
 */
#include "tools/assets/world/sound_shapes.h"

#include <algorithm>
#include <cmath>

namespace world::sfx {

// Four layers share one noise sample per step: a high-passed crack, a body whose low-pass cutoff
// sweeps down, a sine thump and a low-passed tail. Drive and echo are applied to the summed buffer
// afterwards.
Signal gunshot(const ShotShape& p) {
    Signal s = silence(p.length);
    Noise noise(p.seed);
    Biquad crack_hp, body_lp, tail_lp;
    crack_hp.highpass(p.crack_highpass, 0.7f);
    tail_lp.lowpass(p.tail_lowpass, 0.6f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        float n = noise.white();
        float crack = crack_hp.run(n) * hit_at(t, 0.0f, 0.0004f, p.crack_time) * p.crack_gain;
        // The cutoff glides with time constant 2*body_time. With the defaults (3000 to 600 Hz,
        // body_time 0.03) the cutoff is 3000 Hz at t=0 and about 600+2400*0.37≈1480 Hz at t=0.06
        // s.
        float sweep = std::exp(-t / (p.body_time * 2.0f));
        body_lp.lowpass(p.body_lowpass_end + (p.body_lowpass_start - p.body_lowpass_end) * sweep,
                        0.8f);
        float body = body_lp.run(n) * hit_at(t, 0.0f, 0.001f, p.body_time) * p.body_gain;
        // The thump pitch slides from thump_start_hz to thump_end_hz with a fixed 20 ms time
        // constant.
        float f = p.thump_end_hz + (p.thump_start_hz - p.thump_end_hz) * std::exp(-t / 0.02f);
        phase += 2.0f * kPi * f / float(kRate);
        float boom = std::sin(phase) * hit_at(t, 0.0f, 0.002f, p.thump_time) * p.thump_gain;
        // The tail envelope is fed t-0.008, so it lags the crack by 8 ms.
        float tail = tail_lp.run(n) * attack_decay(t - 0.008f, 0.02f, p.tail_time) * p.tail_gain;
        s[i] = crack + body + boom + tail;
    }
    saturate(s, p.drive);
    echo(s, p.echo_delay, p.echo_feedback, 0.35f);
    return s;
}

// A harmonic buzz with jittered pitch is roughened by growl and mixed with band-passed breath. It
// then runs through three band-pass formants whose centres move from p.from to p.to.
Signal voice(const VoiceShape& p) {
    Signal s = silence(p.length);
    Noise noise(p.seed);
    OnePole jitter, flutter;
    jitter.cutoff(8.0f);
    flutter.cutoff(70.0f);
    Biquad f1, f2, f3, breath_bp;
    breath_bp.bandpass(1800.0f, 0.8f);
    float phase = 0.0f;
    const float rise = 0.07f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        float u = t / p.length;
        // The pitch rises linearly to f0_peak over 70 ms, then falls linearly to f0_end at
        // t=length, which needs length > rise. With the defaults it is 230 Hz at 0.07 s and 170 Hz
        // at 0.435 s.
        float f0 = t < rise ? p.f0_start + (p.f0_peak - p.f0_start) * (t / rise)
                            : p.f0_peak + (p.f0_end - p.f0_peak) * ((t - rise) / (p.length - rise));
        f0 *= 1.0f + 0.05f * jitter.run(noise.white());
        phase += 2.0f * kPi * f0 / float(kRate);
        if (phase > 2.0f * kPi) phase -= 2.0f * kPi;
        // Band-limited buzz: harmonics with a glottal tilt, kept below 5 kHz.
        float buzz = 0.0f;
        // Harmonics are added at 1/k amplitude while k*f0 stays under 5 kHz, so at 200 Hz k runs
        // 1..24. The count is recomputed every sample as f0 moves.
        for (int k = 1; k * f0 < 5000.0f; ++k) buzz += std::sin(phase * float(k)) / float(k);
        float rough = 1.0f + p.growl * flutter.run(noise.white()) * 3.0f;
        float src = buzz * rough + p.breath * 4.0f * breath_bp.run(noise.white());
        float g = u * u * (3.0f - 2.0f * u);  // smooth vowel glide
        f1.bandpass(p.from.f1 + (p.to.f1 - p.from.f1) * g, 5.0f);
        f2.bandpass(p.from.f2 + (p.to.f2 - p.from.f2) * g, 7.0f);
        f3.bandpass(p.from.f3 + (p.to.f3 - p.from.f3) * g, 9.0f);
        float out = f1.run(src) + 0.55f * f2.run(src) + 0.25f * f3.run(src);
        float env = t < p.attack ? t / p.attack : 1.0f;
        float rel_start = p.length - p.release;
        // The exponential release starts at length-release with time constant 0.35*release. With
        // the default 0.3 s it falls to about e^-2.86≈0.06 by the end.
        if (t > rel_start) env *= std::exp(-(t - rel_start) / (p.release * 0.35f));
        s[i] = out * env;
    }
    saturate(s, 1.3f);
    return s;
}

Signal noise_hit(float length, float band_hz, float q, float time_constant, uint32_t seed) {
    Signal s = silence(length);
    Noise noise(seed);
    Biquad bp;
    bp.bandpass(band_hz, q);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = bp.run(noise.white()) * attack_decay(time_of(int(i)), 0.0008f, time_constant);
    return s;
}

Signal thump(float length, float start_hz, float end_hz, float time_constant) {
    Signal s = silence(length);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // The pitch glides with half the amplitude time constant. For example, 160 to 50 Hz with
        // time_constant 0.06 gives about 50+110*0.37≈90 Hz at t=0.03 s.
        float f = end_hz + (start_hz - end_hz) * std::exp(-t / (time_constant * 0.5f));
        phase += 2.0f * kPi * f / float(kRate);
        s[i] = std::sin(phase) * attack_decay(t, 0.002f, time_constant);
    }
    return s;
}

Signal ring(float length, float base_hz, const float* ratios, const float* gains, int count,
            float time_constant) {
    Signal s = silence(length);
    for (int k = 0; k < count; ++k) {
        float f = base_hz * ratios[k];
        // Each partial is a fixed sine at base_hz*ratios[k], so ratios and gains need count
        // entries. Higher partials decay faster; partial 2 uses time_constant/1.7.
        float tc = time_constant / (1.0f + 0.35f * float(k));
        for (size_t i = 0; i < s.size(); ++i) {
            float t = time_of(int(i));
            s[i] += gains[k] * std::sin(2.0f * kPi * f * t) * attack_decay(t, 0.0005f, tc);
        }
    }
    return s;
}

Signal explosion(float length, float rumble_hz, float rumble_time, float crackle, uint32_t seed) {
    Signal s = silence(length);
    Noise noise(seed);
    Biquad rumble_lp, rumble_lp2, crack_hp, crackle_bp;
    crack_hp.highpass(1500.0f, 0.7f);
    crackle_bp.bandpass(2500.0f, 1.2f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        float n = noise.white();
        // Both rumble low-passes start open at rumble_hz+2500 Hz and close toward rumble_hz with a
        // 50 ms time constant.
        float open = rumble_hz + 2500.0f * std::exp(-t / 0.05f);
        rumble_lp.lowpass(open, 0.9f);
        rumble_lp2.lowpass(open * 1.2f, 0.7f);
        float rumble = rumble_lp2.run(rumble_lp.run(n)) * attack_decay(t, 0.004f, rumble_time);
        // Slow swell of the rumble makes it roll instead of simply fading.
        rumble *= 1.0f + 0.4f * std::sin(2.0f * kPi * 3.0f * t + 1.0f) * std::min(1.0f, t * 4.0f);
        float crack = crack_hp.run(n) * attack_decay(t, 0.0005f, 0.012f) * 0.7f;
        float f = 28.0f + 70.0f * std::exp(-t / 0.06f);
        phase += 2.0f * kPi * f / float(kRate);
        float boom = std::sin(phase) * attack_decay(t, 0.003f, rumble_time * 0.5f) * 1.1f;
        float pops = 0.0f;
        // A pop fires when a uniform draw falls below crackle, decaying over rumble_time/2. Each
        // pop takes two more draws, which shifts the noise seen by all later samples.
        if (noise.unit() < crackle * std::exp(-t / (rumble_time * 0.5f)))
            pops = (noise.unit() < 0.5f ? -1.0f : 1.0f) * (0.4f + 0.6f * noise.unit());
        float crk = crackle_bp.run(pops) * 0.35f;
        s[i] = rumble * 4.0f + crack + boom + crk;
    }
    saturate(s, 1.8f);
    return s;
}

}  // namespace world::sfx
