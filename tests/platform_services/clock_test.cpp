/*
 * Checks the headless clock, date formatting, random numbers and recorded messages. ServicesTest
 * starts the headless layer from config(). Under it the clock reads 1000 ms at start and moves
 * only through sleep_ms and advance_clock, and restart or start rebuilds tick, sleep total, seed
 * and messages from a HeadlessConfig. The random tests hold pf::random and random_plain to a
 * generator and draw rule written out in this file, and compare both the values and the full
 * four-word state after every draw.
 */
#include "platform/clock.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "platform/message.h"

#include "core/texts.h"

#include "tests/platform_services/services_fixture.h"

namespace {

TEST_F(ServicesTest, HeadlessClockMovesOnlyWhenTold) {
    EXPECT_EQ(pf::tick_count_ms(), 1000u);
    EXPECT_EQ(pf::tick_count_ms(), 1000u);
    // A 20 ms sleep moves the tick from 1000 to 1020 and also adds to total_sleep_ms.
    pf::sleep_ms(20);
    EXPECT_EQ(pf::tick_count_ms(), 1020u);
    // Zero and negative sleeps move neither the tick nor the sleep total.
    pf::sleep_ms(0);
    pf::sleep_ms(-50);
    EXPECT_EQ(pf::tick_count_ms(), 1020u);
    EXPECT_EQ(pf::total_sleep_ms(), 20u);
    // 1020 + 1480 = 2500.
    pf::advance_clock(1480);
    EXPECT_EQ(pf::tick_count_ms(), 2500u);
    EXPECT_EQ(pf::total_sleep_ms(), 20u);  // advancing is not sleeping
    // The date moves in whole seconds with the clock: at 2500 ms it is one second past 1700000000,
    // and after 500 ms more (3000 ms) it is two seconds past.
    EXPECT_EQ(pf::date_now(), 1700000000 + 1);
    pf::sleep_ms(500);
    EXPECT_EQ(pf::date_now(), 1700000000 + 2);
    EXPECT_EQ(pf::total_sleep_ms(), 520u);
}

TEST_F(ServicesTest, HeadlessClockStartsAfreshAtEverySetUp) {
    pf::sleep_ms(300);
    pf::HeadlessConfig settings = config();
    // 0xFFFFFFF0 is 2^32 - 16, so a 32 ms sleep takes the 32-bit tick past the top to 16.
    settings.start_tick = 0xFFFFFFF0u;
    restart(settings);
    // The 300 ms slept before restart does not carry over.
    EXPECT_EQ(pf::total_sleep_ms(), 0u);
    EXPECT_EQ(pf::tick_count_ms(), 0xFFFFFFF0u);
    pf::sleep_ms(32);
    EXPECT_EQ(pf::tick_count_ms(), 16u);  // wraps at 2^32
}

TEST(FormatDate, SecondsAreTwoDigitsAndOtherTextIsCopied) {
    // Whole-minute time zones keep the seconds of a date.
    const int64_t minute = 1699999980;  // a whole minute
    EXPECT_EQ(pf::format_date("%ss", minute + 7), "07");
    EXPECT_EQ(pf::format_date("%ss", minute + 59), "59");
    // 60 seconds later the field rolls over to 00.
    EXPECT_EQ(pf::format_date("%ss", minute + 60), "00");
    EXPECT_EQ(pf::format_date("FPS %ss %ss!", minute + 42), "FPS 42 42!");
    // The first "%s" is not followed by another s, so it stays literal text, and only the
    // following "%ss" becomes 20.
    EXPECT_EQ(pf::format_date("%s%ss", minute + 20), "%s20");
    EXPECT_EQ(pf::format_date("", 1700000000), "");
    // A lone percent sign at the end is copied unchanged.
    EXPECT_EQ(pf::format_date("%", 1700000000), "%");
}

TEST_F(ServicesTest, RandomStaysInRangeAndHitsEveryValueEvenly) {
    // One counter for each value 0 to 6 that random(6) can give.
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        int32_t value = pf::random(6);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 6);
        ++counts[size_t(value)];
    }
    // 70000 draws over 7 values average 10000 each; the test allows 600 either way.
    for (int count : counts) {
        EXPECT_GT(count, 9400);
        EXPECT_LT(count, 10600);
    }
    // A range of zero or below gives 0.
    EXPECT_EQ(pf::random(0), 0);
    EXPECT_EQ(pf::random(-5), 0);
    bool top_seen = false;
    for (int i = 0; i < 1000; ++i) {
        int32_t value = pf::random(1);
        ASSERT_TRUE(value == 0 || value == 1);
        top_seen = top_seen || value == 1;
    }
    EXPECT_TRUE(top_seen);
    for (int i = 0; i < 1000; ++i) {
        // Even at INT32_MAX the result stays non-negative.
        int32_t value = pf::random(INT32_MAX);
        ASSERT_GE(value, 0);
    }
}

// Draws count values in 0 to 1000000 from the current generator state.
std::vector<int32_t> draws(int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(pf::random(1000000));
    return values;
}

TEST_F(ServicesTest, RandomIsDeterministicForASeed) {
    std::vector<int32_t> from_config = draws(50);
    restart(config());
    // The same config seed must give the same 50 values after restart.
    EXPECT_EQ(draws(50), from_config);  // the set-up seeds from the config

    pf::HeadlessConfig other = config();
    other.random_seed = 99;
    restart(other);
    EXPECT_NE(draws(50), from_config);

    // seed_random reseeds during a run, and equal seeds give equal sequences.
    pf::seed_random(7);
    std::vector<int32_t> seven = draws(50);
    pf::seed_random(7);
    EXPECT_EQ(draws(50), seven);
    pf::seed_random(8);
    EXPECT_NE(draws(50), seven);
}

TEST_F(ServicesTest, MessagesAreRecordedNotShown) {
    EXPECT_TRUE(pf::recorded_messages().empty());
    // The _pl literals hold Windows-1250 bytes; the expected title and text below are those same
    // bytes, so messages are recorded without conversion.
    const std::string title(std::string_view("Przegrałeś"_pl));
    const std::string text(std::string_view("Zabili cię"_pl));
    pf::show_message(title, text);
    pf::show_message("Error", "ErrorSound");
    ASSERT_EQ(pf::recorded_messages().size(), 2u);
    EXPECT_EQ(pf::recorded_messages()[0].title, "Przegra\xB3\x65\x9C");
    EXPECT_EQ(pf::recorded_messages()[0].text, "Zabili ci\xEA");
    EXPECT_EQ(pf::recorded_messages()[1].text, "ErrorSound");
    // Shutdown keeps the recorded messages for the test to read; only the next start clears them.
    pf::shutdown_and_exit();
    EXPECT_EQ(pf::recorded_messages().size(), 2u);  // still there for the test to read
    start(config());
    EXPECT_TRUE(pf::recorded_messages().empty());
}

}  // namespace

namespace {

// The generator written out once more from its published definition, with the
// draw rule, so that a draw made faster is checked against the rule itself.
struct ReferenceGenerator {
    // Four 64-bit words of generator state.
    uint64_t s[4];

    // Each word is filled by adding a fixed constant to a running value x and mixing the sum with
    // shifts, xors and multiplies, so the four words come from four different sums even for seed
    // 0.
    explicit ReferenceGenerator(uint64_t seed) {
        uint64_t x = seed;
        for (uint64_t& word : s) {
            uint64_t z = (x += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    // Callers pass only 7 and 45; k must lie in 1 to 63, because a shift by 64 is undefined for a
    // 64-bit value.
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t next() {
        // The output comes from s[1] before this step changes it.
        const uint64_t result = rotl(s[1] * 5, 7) * 9;
        // t is taken from the old s[1] before the xors below overwrite it.
        const uint64_t t = s[1] << 17;
        // The order of these xors matters: each uses words already updated earlier in the line.
        s[2] ^= s[0], s[3] ^= s[1], s[1] ^= s[2], s[0] ^= s[3], s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
    // For n at or below 0 it returns 0 without calling next, so the state stays unchanged.
    int32_t draw(int32_t n) {
        if (n <= 0) return 0;
        const uint64_t range = uint64_t(n) + 1;
        // 0 - range wraps to 2^64 - range, whose remainder is 2^64 mod range. For n = 6, range is
        // 7 and 2^64 mod 7 = 2, so the values 0 and 1 are redrawn. For n = INT32_MAX, range is
        // 2^31 and the threshold is 0.
        const uint64_t threshold = (0 - range) % range;
        uint64_t value;
        do value = next();
        while (value < threshold);
        // The accepted values form a whole multiple of range, so each result from 0 to n is
        // equally likely.
        return int32_t(value % range);
    }
    // Same shape as pf::random_state(), so the two states can be compared with ==.
    std::array<uint64_t, 4> state() const { return {s[0], s[1], s[2], s[3]}; }
};

// Both ways of drawing give the rule's values and leave the generator's state
// where the rule leaves it, for every range the game uses and the edges.
TEST_F(ServicesTest, DrawsAreTheRulesValuesAndStateForEverySeedAndRange) {
    // Negative and zero ranges (no draw), small ranges, both sides of 2^16, 2^30, and the top of
    // int32.
    const int32_t ranges[] = {INT32_MIN,
                              -5,
                              -1,
                              0,
                              1,
                              2,
                              3,
                              6,
                              7,
                              99,
                              100,
                              359,
                              360,
                              1000,
                              65535,
                              65536,
                              999999,
                              1 << 30,
                              INT32_MAX - 1,
                              INT32_MAX};
    // Seeds include 0 and all ones.
    for (uint64_t seed : {0ull, 1ull, 7ull, 12345ull, 0xFFFFFFFFFFFFFFFFull}) {
        ReferenceGenerator reference(seed);
        pf::seed_random(seed);
        for (int round = 0; round < 200; ++round)
            for (int32_t n : ranges) {
                const int32_t expected = reference.draw(n);
                // Alternating rounds check that both functions follow one rule and share one
                // state.
                const int32_t got = round % 2 == 0 ? pf::random(n) : pf::random_plain(n);
                ASSERT_EQ(got, expected) << "seed " << seed << " n " << n << " round " << round;
                // The state is compared after every draw, which also proves that a range of zero
                // or below uses no generator output.
                ASSERT_EQ(pf::random_state(), reference.state()) << "seed " << seed << " n " << n;
            }
        // A constant range, as most callers give it.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(pf::random(360), reference.draw(360));
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(pf::random(2), reference.draw(2));
        ASSERT_EQ(pf::random_state(), reference.state());
    }
}

}  // namespace
