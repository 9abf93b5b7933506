#include "platform/sound.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "platform/files.h"

#include "tests/platform_services/services_fixture.h"
#include "tests/support/special_files.h"

namespace {

// A one-second 16-bit mono tone as a WAV file.
std::string tone_wav() {
    const uint32_t rate = 22050, samples = rate;
    auto u32 = [](uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s.push_back(char(v >> (8 * i)));
        return s;
    };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string data;
    for (uint32_t i = 0; i < samples; ++i)
        data += u16(uint16_t(int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) +
           data;
}

class SoundTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ::mkdir(host("dzwieki").c_str(), 0777);
        ASSERT_TRUE(test_support::write_host_file(host("dzwieki/4.wav"), tone_wav()));
        ASSERT_TRUE(test_support::write_host_file(host("dzwieki/zly.wav"), "not a sound"));
        if (!pf::init_sound()) GTEST_SKIP() << "SDL_mixer cannot open the dummy audio driver";
    }
};

TEST_F(SoundTest, PlaysAreRecordedWithTheirVolumes) {
    ASSERT_TRUE(pf::load_sound(4, "dzwieki\\4.wav"));
    EXPECT_TRUE(pf::sound_exists(4));
    pf::set_sound_volume(4, 150);  // held to 100
    pf::play_sound(4);
    pf::set_sound_volume(4, 30);
    int overlapping = pf::play_sound_overlapping(4);
    pf::set_sound_volume(4, -20);  // held to 0
    int second = pf::play_sound_overlapping(4);
    const auto& sounds = pf::recorded_sounds();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].sound, 4);
    EXPECT_EQ(sounds[0].volume, 100);
    EXPECT_FALSE(sounds[0].overlapping);
    EXPECT_GE(sounds[0].channel, 0);
    EXPECT_EQ(sounds[1].volume, 30);
    EXPECT_TRUE(sounds[1].overlapping);
    EXPECT_EQ(sounds[1].channel, overlapping);
    EXPECT_EQ(sounds[2].volume, 0);
    EXPECT_EQ(sounds[2].channel, second);
    // Each copy has a channel of its own beside the first play.
    EXPECT_GE(overlapping, 0);
    EXPECT_GE(second, 0);
    EXPECT_NE(overlapping, sounds[0].channel);
    EXPECT_NE(second, overlapping);
    EXPECT_NE(second, sounds[0].channel);
}

// An overlapping copy is started first and given its volume after; its
// record follows, and another copy's record keeps its own.
TEST_F(SoundTest, AnOverlappingCopysRecordFollowsItsChannelVolume) {
    ASSERT_TRUE(pf::load_sound(4, "dzwieki\\4.wav"));
    const int first = pf::play_sound_overlapping(4);
    const int second = pf::play_sound_overlapping(4);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    pf::set_channel_volume(4, 35, first);
    pf::set_channel_volume(4, 250, second);  // held to 100
    pf::set_channel_volume(4, 60, second);
    const auto& sounds = pf::recorded_sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].volume, 35);
    EXPECT_EQ(sounds[1].volume, 60);
}

TEST_F(SoundTest, RestartingReusesTheSoundsOwnChannel) {
    ASSERT_TRUE(pf::load_sound(4, "dzwieki\\4.wav"));
    pf::play_sound(4);
    pf::play_sound(4);  // the tone lasts a second: the first play still sounds
    const auto& sounds = pf::recorded_sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].channel, sounds[0].channel);
    EXPECT_FALSE(sounds[1].overlapping);
    // Volume changes for other channels or other sounds are ignored safely.
    pf::set_channel_volume(4, 50, sounds[0].channel);
    pf::set_channel_volume(4, 50, -1);
    pf::set_channel_volume(4, 50, 1 << 20);
    pf::set_channel_volume(9, 50, 0);
}

TEST_F(SoundTest, MissingAndBadSoundsStaySilent) {
    EXPECT_FALSE(pf::load_sound(5, "dzwieki\\5.wav"));
    EXPECT_FALSE(pf::load_sound(6, "dzwieki\\zly.wav"));
    EXPECT_FALSE(pf::sound_exists(5));
    pf::play_sound(5);
    EXPECT_EQ(pf::play_sound_overlapping(6), -1);
    for (int n : {INT_MIN, -1, 0, 100000, INT_MAX}) {
        pf::set_sound_volume(n, 50);
        pf::play_sound(n);
        EXPECT_EQ(pf::play_sound_overlapping(n), -1);
        pf::set_channel_volume(n, 50, 0);
    }
    EXPECT_TRUE(pf::recorded_sounds().empty());
    EXPECT_TRUE(pf::load_sound(INT_MAX, "dzwieki\\4.wav"));
    pf::play_sound(INT_MAX);
    EXPECT_EQ(pf::recorded_sounds().size(), 1u);
}

// A FIFO or a device in "dzwieki" would hold the start-up for ever, a huge
// file would take its memory: each is a missing sound, never opened.
TEST_F(SoundTest, SpecialFilesAreMissingSounds) {
    using test_support::SpecialKind;
    for (SpecialKind kind : {SpecialKind::Fifo, SpecialKind::LinkToZero, SpecialKind::LinkToUrandom,
                             SpecialKind::Oversized}) {
        SCOPED_TRACE(test_support::special_kind_name(kind));
        test_support::SpecialFile file(host("dzwieki/7.wav"), kind, tone_wav(),
                                       pf::WHOLE_FILE_MAX_BYTES + 1);
        ASSERT_TRUE(file.made());
        EXPECT_FALSE(pf::load_sound(7, "dzwieki\\7.wav"));
        EXPECT_FALSE(pf::sound_exists(7));
        EXPECT_FALSE(file.opened());
    }
    // The same sound as a plain file loads.
    ASSERT_TRUE(test_support::write_host_file(host("dzwieki/7.wav"), tone_wav()));
    EXPECT_TRUE(pf::load_sound(7, "dzwieki\\7.wav"));
}

TEST_F(SoundTest, SetUpAgainForgetsSoundsAndRecords) {
    ASSERT_TRUE(pf::load_sound(4, "dzwieki\\4.wav"));
    pf::play_sound(4);
    restart(config());
    EXPECT_TRUE(pf::recorded_sounds().empty());
    EXPECT_FALSE(pf::sound_exists(4));
    pf::play_sound(4);
    EXPECT_TRUE(pf::recorded_sounds().empty());
}

TEST_F(ServicesTest, SoundFailuresAndSilenceWithoutTheService) {
    // Nothing is open yet: every call is a quiet no-op.
    EXPECT_FALSE(pf::load_sound(4, "dzwieki\\4.wav"));
    pf::play_sound(4);
    EXPECT_EQ(pf::play_sound_overlapping(4), -1);
    EXPECT_TRUE(pf::recorded_sounds().empty());

    pf::HeadlessConfig settings = config();
    settings.fail[int(pf::Service::Sound)] = true;
    settings.fail[int(pf::Service::OggDecoder)] = true;
    settings.fail[int(pf::Service::FlacDecoder)] = true;
    restart(settings);
    EXPECT_FALSE(pf::init_sound());
    EXPECT_FALSE(pf::enable_sound_decoder(pf::SoundDecoder::Ogg));
    EXPECT_FALSE(pf::enable_sound_decoder(pf::SoundDecoder::Flac));
}

TEST_F(SoundTest, DecodersOfTheInstalledMixer) {
    // Debian's SDL_mixer decodes both formats.
    EXPECT_TRUE(pf::enable_sound_decoder(pf::SoundDecoder::Ogg));
    EXPECT_TRUE(pf::enable_sound_decoder(pf::SoundDecoder::Flac));
}

}  // namespace
