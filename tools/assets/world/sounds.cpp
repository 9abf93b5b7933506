// The 26 sound effects of "dzwieki\\", synthesised from noise, oscillators and
// filters. Only 1, 4, 5, 12, 13, 15 and 23 are played by the game; the others
// are plausible effects so that the folder is complete.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"
#include "tools/assets/world/sound_shapes.h"
#include "tools/assets/world/synth.h"
#include "tools/assets/world/wav_writer.h"

namespace world {

using namespace sfx;

namespace {

// 1: a soldier's death cry, "aaargh" with a falling, breaking pitch.
Signal death_cry() {
    VoiceShape v;
    v.length = 0.85f;
    v.f0_start = 190.0f;
    v.f0_peak = 245.0f;
    v.f0_end = 95.0f;
    v.from = {800, 1200, 2550};
    v.to = {480, 1250, 1700};
    v.growl = 0.55f;
    v.breath = 0.1f;
    v.release = 0.35f;
    v.seed = 11;
    return voice(v);
}

// 20: a short pain grunt.
Signal grunt() {
    VoiceShape v;
    v.length = 0.32f;
    v.f0_start = 150.0f;
    v.f0_peak = 165.0f;
    v.f0_end = 120.0f;
    v.from = {620, 1100, 2400};
    v.to = {450, 1000, 2300};
    v.growl = 0.35f;
    v.attack = 0.015f;
    v.release = 0.2f;
    v.seed = 21;
    return voice(v);
}

// This is number 12 in make_sound. Against the ShotShape defaults it has a higher crack, a weaker
// thump (0.6), and a shorter tail and echo.
Signal pistol() {
    ShotShape p;
    p.length = 0.45f;
    p.crack_highpass = 2200.0f;
    p.crack_time = 0.005f;
    p.body_time = 0.025f;
    p.thump_start_hz = 170.0f;
    p.thump_end_hz = 70.0f;
    p.thump_time = 0.035f;
    p.thump_gain = 0.6f;
    p.tail_time = 0.07f;
    p.tail_gain = 0.2f;
    p.echo_delay = 0.085f;
    p.echo_feedback = 0.2f;
    p.seed = 12;
    return gunshot(p);
}

// This is number 13, the shortest report at 0.3 s. Its body filter opens brighter, from 4000 to
// 900 Hz, and its drive is 2.0.
Signal machine_gun_shot() {
    ShotShape p;
    p.length = 0.3f;
    p.crack_highpass = 2600.0f;
    p.crack_time = 0.004f;
    p.body_lowpass_start = 4000.0f;
    p.body_lowpass_end = 900.0f;
    p.body_time = 0.022f;
    p.thump_start_hz = 140.0f;
    p.thump_end_hz = 60.0f;
    p.thump_time = 0.03f;
    p.tail_time = 0.05f;
    p.tail_gain = 0.2f;
    p.echo_delay = 0.06f;
    p.echo_feedback = 0.15f;
    p.drive = 2.0f;
    p.seed = 13;
    Signal s = gunshot(p);
    // The bolt's metallic clank right after the report.
    mix_into(s, noise_hit(0.05f, 3400.0f, 6.0f, 0.008f, 130), samples_of(0.035f), 0.5f);
    return s;
}

// This is number 15, at 0.95 s. It has the highest crack filter (3000 Hz), a body opening from 6
// kHz, a 150 ms echo and drive 2.2.
Signal rifle() {
    ShotShape p;
    p.length = 0.95f;
    p.crack_highpass = 3000.0f;
    p.crack_time = 0.009f;
    p.crack_gain = 1.0f;
    p.body_lowpass_start = 6000.0f;
    p.body_lowpass_end = 800.0f;
    p.body_time = 0.045f;
    p.thump_start_hz = 120.0f;
    p.thump_end_hz = 45.0f;
    p.thump_time = 0.07f;
    p.thump_gain = 0.9f;
    p.tail_lowpass = 1500.0f;
    p.tail_time = 0.2f;
    p.tail_gain = 0.35f;
    p.echo_delay = 0.15f;
    p.echo_feedback = 0.35f;
    p.drive = 2.2f;
    p.seed = 15;
    return gunshot(p);
}

// This is number 23, the longest single shot at 1.1 s. It has the lowest crack filter and thump,
// the loudest tail, and the heaviest drive of the four single-shot weapons.
Signal shotgun() {
    ShotShape p;
    p.length = 1.1f;
    p.crack_highpass = 1200.0f;
    p.crack_time = 0.012f;
    p.body_lowpass_start = 2600.0f;
    p.body_lowpass_end = 400.0f;
    p.body_time = 0.08f;
    p.body_gain = 1.0f;
    p.thump_start_hz = 90.0f;
    p.thump_end_hz = 35.0f;
    p.thump_time = 0.11f;
    p.thump_gain = 1.1f;
    p.tail_lowpass = 900.0f;
    p.tail_time = 0.25f;
    p.tail_gain = 0.5f;
    p.echo_delay = 0.17f;
    p.echo_feedback = 0.3f;
    p.drive = 2.4f;
    p.seed = 23;
    Signal s = gunshot(p);
    // The pump: back and forward, "shuck-chk".
    mix_into(s, noise_hit(0.08f, 1800.0f, 2.5f, 0.02f, 231), samples_of(0.62f), 0.35f);
    // The second, brighter pump hit starts at 0.78 s and lasts 0.06 s, ending at 0.84 s inside the
    // 1.1 s buffer.
    mix_into(s, noise_hit(0.06f, 2600.0f, 4.0f, 0.012f, 232), samples_of(0.78f), 0.45f);
    return s;
}

// 5: the helicopter's heavy gun, a rapid burst of four deep shots.
Signal helicopter_gun() {
    ShotShape p;
    p.length = 0.2f;
    p.crack_highpass = 1800.0f;
    p.crack_time = 0.006f;
    p.body_time = 0.03f;
    p.thump_start_hz = 110.0f;
    p.thump_end_hz = 45.0f;
    p.thump_time = 0.04f;
    p.thump_gain = 1.0f;
    p.tail_time = 0.06f;
    p.echo_delay = 0.05f;
    p.echo_feedback = 0.1f;
    p.drive = 2.5f;
    // The 0.5 s buffer fits the whole burst: the last shot starts at 0.195 s and its 0.2 s gunshot
    // ends at 0.395 s.
    Signal s = silence(0.5f);
    for (int k = 0; k < 4; ++k) {
        // Each shot gets its own seed (50 to 53), starts 65 ms after the previous one, and is 8%
        // quieter, so the fourth plays at 0.76.
        p.seed = 50 + uint32_t(k);
        mix_into(s, gunshot(p), samples_of(0.065f * float(k)), 1.0f - 0.08f * float(k));
    }
    // This longer echo spans the whole burst, on top of each shot's own 50 ms echo.
    echo(s, 0.11f, 0.2f, 0.3f);
    return s;
}

// 4: rocket launch, an ignition pop and a rising whoosh that trails off.
Signal launch() {
    Signal s = silence(1.3f);
    Noise noise(4);
    Biquad sweep, hiss_hp;
    hiss_hp.highpass(2500.0f, 0.7f);
    OnePole flutter;
    flutter.cutoff(40.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        float n = noise.white();
        // The band-pass centre climbs from 350 Hz to 2950 Hz over the first 0.45 s, then holds. At
        // 0.225 s it is 1650 Hz.
        float f = 350.0f + 2600.0f * std::min(1.0f, t / 0.45f);
        sweep.bandpass(f, 1.4f);
        float whoosh = sweep.run(n) * attack_decay(t, 0.12f, 0.35f) * 2.2f;
        // The hiss envelope is fed t-0.02, so it starts 20 ms after ignition. Its level wobbles
        // around 0.7 with slow filtered noise.
        float hiss = hiss_hp.run(n) * attack_decay(t - 0.02f, 0.03f, 0.5f) *
                     (0.7f + 0.6f * flutter.run(noise.white()) * 4.0f) * 0.35f;
        s[i] = whoosh + hiss;
    }
    // The ignition pop is a falling thump plus a short noise burst. Both are added at sample 0
    // after the loop, over the start of the whoosh.
    mix_into(s, thump(0.25f, 160.0f, 50.0f, 0.06f), 0, 0.9f);
    mix_into(s, noise_hit(0.1f, 1500.0f, 0.9f, 0.012f, 41), 0, 1.2f);
    saturate(s, 1.5f);
    return s;
}

Signal big_explosion() {
    // This is number 2: longer and lower than the grenade, with a 0.55 s rumble time and sparser
    // crackle (0.02).
    return explosion(2.2f, 140.0f, 0.55f, 0.02f, 2);
}
Signal grenade_explosion() {
    // This is number 3: a higher 260 Hz rumble, a shorter 0.3 s rumble time and denser crackle,
    // plus a bright noise layer for shrapnel.
    Signal s = explosion(1.4f, 260.0f, 0.3f, 0.035f, 3);
    mix_into(s, noise_hit(0.3f, 4000.0f, 1.0f, 0.03f, 31), 0, 0.6f);  // shrapnel hiss
    return s;
}

// 6: the dry click of an empty weapon.
Signal empty_click() {
    Signal s = silence(0.14f);
    // The two clicks are 45 ms apart; the second is lower and quieter.
    mix_into(s, noise_hit(0.03f, 3800.0f, 5.0f, 0.003f, 61), 0, 1.0f);
    mix_into(s, noise_hit(0.04f, 2400.0f, 4.0f, 0.005f, 62), samples_of(0.045f), 0.8f);
    return s;
}

// 7: reload, magazine out, magazine in, bolt back and forward.
Signal reload() {
    Signal s = silence(0.8f);
    // There are four events at 0.02, 0.25, 0.5 and 0.62 s. The one at 0.25 s pairs a bright hit
    // with a short 300→180 Hz thump.
    mix_into(s, noise_hit(0.08f, 1500.0f, 2.0f, 0.02f, 71), samples_of(0.02f), 0.6f);
    mix_into(s, noise_hit(0.06f, 2800.0f, 5.0f, 0.008f, 72), samples_of(0.25f), 1.0f);
    mix_into(s, thump(0.06f, 300.0f, 180.0f, 0.012f), samples_of(0.25f), 0.5f);
    mix_into(s, noise_hit(0.06f, 2200.0f, 3.0f, 0.012f, 73), samples_of(0.5f), 0.8f);
    mix_into(s, noise_hit(0.07f, 3200.0f, 6.0f, 0.01f, 74), samples_of(0.62f), 1.0f);
    return s;
}

// 8: ricochet, a struck whine that falls in pitch.
Signal ricochet() {
    Signal s = silence(0.75f);
    Noise noise(8);
    OnePole wobble;
    wobble.cutoff(25.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // The whine falls from 3500 Hz toward 1300 Hz with a 180 ms time constant. A 3% vibrato at
        // 23 Hz and a random wobble from filtered noise are applied on top.
        float f = 1300.0f + 2200.0f * std::exp(-t / 0.18f);
        f *= 1.0f + 0.03f * std::sin(2.0f * kPi * 23.0f * t) + 0.2f * wobble.run(noise.white());
        phase += 2.0f * kPi * f / float(kRate);
        s[i] = std::sin(phase) * attack_decay(t, 0.01f, 0.22f) * 0.6f;
    }
    // The noise burst at sample 0 is the strike that starts the whine.
    mix_into(s, noise_hit(0.05f, 3000.0f, 1.0f, 0.006f, 81), 0, 1.0f);
    return s;
}

// 9: a boot on gravel.
Signal footstep() {
    Signal s = silence(0.2f);
    // A low thump for the heel, mid-band noise for the gravel, and a brighter layer 10 ms later.
    mix_into(s, thump(0.12f, 120.0f, 70.0f, 0.025f), 0, 0.7f);
    mix_into(s, noise_hit(0.15f, 900.0f, 1.2f, 0.03f, 91), 0, 1.0f);
    mix_into(s, noise_hit(0.1f, 3500.0f, 1.5f, 0.015f, 92), samples_of(0.01f), 0.3f);
    return s;
}

// 10: a body or a crate hitting the ground.
Signal heavy_thud() {
    Signal s = silence(0.45f);
    mix_into(s, thump(0.4f, 110.0f, 45.0f, 0.08f), 0, 1.0f);
    mix_into(s, noise_hit(0.3f, 500.0f, 0.9f, 0.05f, 101), 0, 0.8f);
    return s;
}

// 11: a bullet striking earth.
Signal impact_dirt() {
    Signal s = silence(0.28f);
    mix_into(s, noise_hit(0.25f, 1200.0f, 0.8f, 0.04f, 111), 0, 1.0f);
    mix_into(s, noise_hit(0.2f, 5000.0f, 1.5f, 0.05f, 112), samples_of(0.01f), 0.4f);
    mix_into(s, thump(0.08f, 200.0f, 90.0f, 0.015f), 0, 0.4f);
    return s;
}

// 14: rotor chop, for a helicopter passing by.
Signal rotor() {
    Signal s = silence(1.4f);
    Noise noise(14);
    Biquad lp, lp2;
    lp.lowpass(600.0f, 0.8f);
    lp2.lowpass(220.0f, 1.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // beat is the position within each of 17 chop cycles per second. chop is 1 at each cycle's
        // start and falls to about e^-7≈0.001 by its end.
        float beat = std::fmod(t * 17.0f, 1.0f);
        float chop = std::exp(-beat * 7.0f);
        float n = noise.white();
        float wash = lp.run(n) * (0.25f + chop);
        float drone = lp2.run(n) * 2.0f + 0.3f * std::sin(2.0f * kPi * 52.0f * t);
        // The swell rises from 0 to 1 at 0.7 s and back to 0 at 1.4 s, so the rotor comes and goes
        // within the buffer.
        float swell = std::sin(kPi * t / 1.4f);
        s[i] = (wash + drone * 0.5f) * swell;
    }
    return s;
}

// 16: a grenade's pin pulled and the spoon flying off.
Signal grenade_pin() {
    Signal s = silence(0.5f);
    const float ratios[] = {1.0f, 2.76f, 5.4f};
    const float gains[] = {0.6f, 0.3f, 0.15f};
    mix_into(s, ring(0.3f, 2100.0f, ratios, gains, 3, 0.06f), 0, 0.8f);
    mix_into(s, noise_hit(0.05f, 3000.0f, 3.0f, 0.006f, 161), 0, 0.7f);
    // Both rings share the same ratios and gains. The second starts at 0.22 s on a higher base
    // (3300 Hz) with a shorter decay.
    mix_into(s, ring(0.25f, 3300.0f, ratios, gains, 3, 0.04f), samples_of(0.22f), 0.6f);
    return s;
}

// 17: picking something up, a clink and a short rising tone.
Signal pickup() {
    Signal s = silence(0.4f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // Two notes a fifth apart (660 then 990 Hz, ratio 3:2) switch at 0.1 s. The envelope
        // restarts at the switch, so each note has its own attack.
        float f = t < 0.1f ? 660.0f : 990.0f;
        phase += 2.0f * kPi * f / float(kRate);
        float env =
            t < 0.1f ? attack_decay(t, 0.005f, 0.08f) : attack_decay(t - 0.1f, 0.005f, 0.1f);
        // Adding 0.3 of the third harmonic gives the tone an edge that a pure sine lacks.
        s[i] = (std::sin(phase) + 0.3f * std::sin(3.0f * phase)) * env * 0.5f;
    }
    mix_into(s, noise_hit(0.04f, 2000.0f, 2.0f, 0.006f, 171), 0, 0.6f);
    return s;
}

// 18: a short interface tick.
Signal tick() {
    Signal s = silence(0.06f);
    mix_into(s, noise_hit(0.05f, 4500.0f, 3.0f, 0.004f, 181), 0, 1.0f);
    mix_into(s, thump(0.03f, 900.0f, 600.0f, 0.006f), 0, 0.4f);
    return s;
}

// 19: a splash into water.
Signal splash() {
    Signal s = silence(0.9f);
    Noise noise(19);
    Biquad bp;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // The band-pass centre falls from 2900 Hz toward 700 Hz with a 150 ms time constant, so
        // the splash dulls as it settles.
        bp.bandpass(700.0f + 2200.0f * std::exp(-t / 0.15f), 0.9f);
        // Bubbles are rare sixfold noise spikes, with a chance of 0.4% per sample at t=0 that
        // decays over 0.4 s. A bubble takes one extra noise draw.
        float bubbles = noise.unit() < 0.004f * std::exp(-t / 0.4f) ? noise.white() * 6.0f : 0.0f;
        s[i] = bp.run(noise.white() + bubbles) * attack_decay(t, 0.01f, 0.22f) * 1.5f;
    }
    mix_into(s, thump(0.2f, 180.0f, 80.0f, 0.04f), 0, 0.5f);
    return s;
}

// 21: a bullet on metal plate.
Signal metal_hit() {
    Signal s = silence(0.7f);
    // The ratios are not whole numbers, so the five partials form no harmonic series. Their gains
    // fall from 0.5 to 0.12.
    const float ratios[] = {1.0f, 1.59f, 2.14f, 2.92f, 3.71f};
    const float gains[] = {0.5f, 0.35f, 0.3f, 0.2f, 0.12f};
    mix_into(s, ring(0.7f, 820.0f, ratios, gains, 5, 0.18f), 0, 0.9f);
    mix_into(s, noise_hit(0.05f, 3500.0f, 1.0f, 0.006f, 211), 0, 1.0f);
    return s;
}

// 22: a wooden crate breaking, several splintering cracks.
Signal wood_break() {
    Signal s = silence(0.7f);
    Noise pick(22);
    for (int k = 0; k < 6; ++k) {
        // Crack k lands near 0.02+0.09k s, scaled by a random 0.6 to 1.4. For example, k=3 with a
        // draw of 0.5 lands at 0.29 s. The band is a second draw between 900 and 2500 Hz.
        float at = 0.02f + 0.09f * float(k) * (0.6f + 0.8f * pick.unit());
        float band = 900.0f + 1600.0f * pick.unit();
        mix_into(s, noise_hit(0.12f, band, 2.5f, 0.02f, 220 + uint32_t(k)), samples_of(at),
                 1.0f - 0.12f * float(k));
    }
    mix_into(s, thump(0.2f, 160.0f, 70.0f, 0.04f), 0, 0.6f);
    return s;
}

// 24: a two-tone warning beep.
Signal warning_beep() {
    Signal s = silence(0.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        bool first = t < 0.2f;
        // Tone one plays from 0 to 0.2 s and tone two from 0.25 to 0.45 s. Samples in the gap and
        // after the second tone stay silent.
        bool on = first || (t > 0.25f && t < 0.45f);
        if (!on) continue;
        float f = first ? 1046.0f : 784.0f;
        float sq = std::sin(2.0f * kPi * f * t) > 0 ? 1.0f : -1.0f;
        float local = first ? t : t - 0.25f;
        // The fade is 5 ms in and 10 ms out, measured from each tone's own start. At local=0.195 s
        // the fade-out factor is 0.5.
        float env = std::min(1.0f, local / 0.005f) * std::min(1.0f, (0.2f - local) / 0.01f);
        s[i] = sq * env * 0.4f;
    }
    OnePole soften;
    soften.cutoff(3500.0f);
    // A one-pole pass over the whole buffer, after the loop, rounds the square wave's edges.
    for (float& v : s) v = soften.run(v);
    return s;
}

// 25: a parachute canopy snapping open and flapping.
Signal parachute() {
    Signal s = silence(0.7f);
    Noise noise(25);
    Biquad bp;
    bp.bandpass(700.0f, 0.8f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // The flap rate is the derivative of (14-8t)*t, i.e. 14-16t Hz: 14 at t=0 and 6 at t=0.5
        // s, so the flapping slows.
        float flap = 0.5f + 0.5f * std::sin(2.0f * kPi * (14.0f - 8.0f * t) * t);
        s[i] = bp.run(noise.white()) * attack_decay(t, 0.03f, 0.25f) * (0.3f + flap) * 1.5f;
    }
    // The snap of the canopy opening, 20 ms in.
    mix_into(s, noise_hit(0.08f, 500.0f, 0.7f, 0.02f, 251), samples_of(0.02f), 1.0f);
    return s;
}

// 26: a turbine spinning up.
Signal turbine() {
    Signal s = silence(1.6f);
    Noise noise(26);
    Biquad bp;
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = time_of(int(i));
        // The pitch rises from 180 Hz toward 1080 Hz with a 0.6 s time constant, reaching about
        // 750 Hz at t=0.6 s.
        float f = 180.0f + 900.0f * (1.0f - std::exp(-t / 0.6f));
        phase += 2.0f * kPi * f / float(kRate);
        // The noise band tracks twice the whine's fundamental.
        bp.bandpass(f * 2.0f, 3.0f);
        float whine = std::sin(phase) * 0.4f + std::sin(phase * 2.01f) * 0.2f;
        // The spin-up fades in linearly over 0.3 s, and nothing in the loop makes it decay.
        float env = std::min(1.0f, t / 0.3f);
        s[i] = (whine + bp.run(noise.white()) * 1.5f) * env * 0.6f;
    }
    return s;
}

// 2 in the list is the big blast; 3 the grenade.
Signal make_sound(int n) {
    // Any n outside 1..25 falls to the default, turbine, which is also sound 26.
    switch (n) {
        case 1:
            return death_cry();
        case 2:
            return big_explosion();
        case 3:
            return grenade_explosion();
        case 4:
            return launch();
        case 5:
            return helicopter_gun();
        case 6:
            return empty_click();
        case 7:
            return reload();
        case 8:
            return ricochet();
        case 9:
            return footstep();
        case 10:
            return heavy_thud();
        case 11:
            return impact_dirt();
        case 12:
            return pistol();
        case 13:
            return machine_gun_shot();
        case 14:
            return rotor();
        case 15:
            return rifle();
        case 16:
            return grenade_pin();
        case 17:
            return pickup();
        case 18:
            return tick();
        case 19:
            return splash();
        case 20:
            return grunt();
        case 21:
            return metal_hit();
        case 22:
            return wood_break();
        case 23:
            return shotgun();
        case 24:
            return warning_beep();
        case 25:
            return parachute();
        default:
            return turbine();
    }
}

}  // namespace

bool make_sounds(const std::string& root) {
    std::string folder = art::asset_path(root, "dzwieki");
    std::error_code ec;
    // A failure to create the folder only clears ok; every sound is still generated and a write is
    // still attempted.
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec;
    for (int n = 1; n <= kSoundCount; ++n) {
        Signal s = make_sound(n);
        // Short fades so no sound starts or stops with a click.
        finish(s, 0.89f, 0.0015f, std::min(0.06f, time_of(int(s.size())) * 0.25f));
        std::string name = "dzwieki\\" + std::to_string(n) + ".wav";
        // write_wav is evaluated before ok, so an earlier failure never skips writing this file.
        ok = write_wav(art::asset_path(root, name), s, kRate) && ok;
    }
    return ok;
}

}  // namespace world
