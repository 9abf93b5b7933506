// The sounds are short 16-bit PCM files, normalised without clipping, with
// quiet ends; the death cry is voiced and the gunshots differ.
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

class WorldSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        root_ = generated_root(&error);
        ASSERT_FALSE(root_.empty()) << error;
    }
    Wave load(int n) const {
        return load_wav(host(root_, "dzwieki\\" + std::to_string(n) + ".wav"));
    }
    std::string root_;
};

TEST_F(WorldSounds, AllAreShortSixteenBitPcm) {
    for (int n = 1; n <= 26; ++n) {
        Wave w = load(n);
        ASSERT_TRUE(w.ok) << "sound " << n;
        EXPECT_EQ(w.format, 1) << "sound " << n;
        EXPECT_EQ(w.bits, 16) << "sound " << n;
        EXPECT_TRUE(w.channels == 1 || w.channels == 2) << "sound " << n;
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << "sound " << n;
        EXPECT_GT(w.seconds(), 0.03) << "sound " << n;
        EXPECT_LT(w.seconds(), 3.0) << "sound " << n;
    }
}

TEST_F(WorldSounds, NormalisedWithoutClippingAndQuietAtBothEnds) {
    for (int n = 1; n <= 26; ++n) {
        Wave w = load(n);
        ASSERT_TRUE(w.ok && !w.samples.empty()) << "sound " << n;
        int peak = 0;
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 16000) << "sound " << n << " is too quiet";
        EXPECT_LT(peak, 32767) << "sound " << n << " clips";
        EXPECT_LT(std::abs(int(w.samples.front())), 600) << "sound " << n << " starts with a click";
        EXPECT_LT(std::abs(int(w.samples.back())), 600) << "sound " << n << " stops with a click";
    }
}

// Highest normalised autocorrelation over the lags of a voice's pitch, taken
// on the first difference so that a low thump does not pass for a voice.
double voicing(const Wave& w, double at) {
    size_t start = size_t(double(w.samples.size()) * at);
    const size_t n = 2048;
    if (start + n + 400 > w.samples.size()) return 0.0;
    auto diff = [&](size_t i) { return double(w.samples[i + 1]) - double(w.samples[i]); };
    double best = 0.0;
    for (int lag = w.rate / 320; lag <= w.rate / 70; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = 0; i < n; ++i) {
            double a = diff(start + i), b = diff(start + i + size_t(lag));
            xy += a * b;
            xx += a * a;
            yy += b * b;
        }
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

TEST_F(WorldSounds, DeathCryIsVoicedAndGunshotsAreNot) {
    // A buzzing voice correlates at its pitch period; a noise burst does not.
    EXPECT_GT(voicing(load(1), 0.15), 0.45);
    for (int gun : {5, 12, 13, 15, 23}) EXPECT_LT(voicing(load(gun), 0.05), 0.3) << "sound " << gun;
}

TEST_F(WorldSounds, PlayedSoundsAreDistinct) {
    const int played[] = {1, 4, 5, 12, 13, 15, 23};
    std::vector<Wave> waves;
    for (int n : played) waves.push_back(load(n));
    for (size_t a = 0; a < waves.size(); ++a)
        for (size_t b = a + 1; b < waves.size(); ++b)
            EXPECT_FALSE(waves[a].samples == waves[b].samples)
                << "sounds " << played[a] << " " << played[b];
    // The four hand guns are told apart by length as well as by sound.
    const int guns[] = {12, 13, 15, 23};
    for (int a : guns)
        for (int b : guns) {
            if (a >= b) continue;
            EXPECT_GT(std::fabs(load(a).seconds() - load(b).seconds()), 0.05)
                << "sounds " << a << " " << b;
        }
}

}  // namespace
}  // namespace world_test
