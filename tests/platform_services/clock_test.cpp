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
    pf::sleep_ms(20);
    EXPECT_EQ(pf::tick_count_ms(), 1020u);
    pf::sleep_ms(0);
    pf::sleep_ms(-50);
    EXPECT_EQ(pf::tick_count_ms(), 1020u);
    EXPECT_EQ(pf::total_sleep_ms(), 20u);
    pf::advance_clock(1480);
    EXPECT_EQ(pf::tick_count_ms(), 2500u);
    EXPECT_EQ(pf::total_sleep_ms(), 20u);  // advancing is not sleeping
    EXPECT_EQ(pf::date_now(), 1700000000 + 1);
    pf::sleep_ms(500);
    EXPECT_EQ(pf::date_now(), 1700000000 + 2);
    EXPECT_EQ(pf::total_sleep_ms(), 520u);
}

TEST_F(ServicesTest, HeadlessClockStartsAfreshAtEverySetUp) {
    pf::sleep_ms(300);
    pf::HeadlessConfig settings = config();
    settings.start_tick = 0xFFFFFFF0u;
    restart(settings);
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
    EXPECT_EQ(pf::format_date("%ss", minute + 60), "00");
    EXPECT_EQ(pf::format_date("FPS %ss %ss!", minute + 42), "FPS 42 42!");
    EXPECT_EQ(pf::format_date("%s%ss", minute + 20), "%s20");
    EXPECT_EQ(pf::format_date("", 1700000000), "");
    EXPECT_EQ(pf::format_date("%", 1700000000), "%");
}

TEST_F(ServicesTest, RandomStaysInRangeAndHitsEveryValueEvenly) {
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        int32_t value = pf::random(6);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 6);
        ++counts[size_t(value)];
    }
    for (int count : counts) {
        EXPECT_GT(count, 9400);
        EXPECT_LT(count, 10600);
    }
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
        int32_t value = pf::random(INT32_MAX);
        ASSERT_GE(value, 0);
    }
}

std::vector<int32_t> draws(int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(pf::random(1000000));
    return values;
}

TEST_F(ServicesTest, RandomIsDeterministicForASeed) {
    std::vector<int32_t> from_config = draws(50);
    restart(config());
    EXPECT_EQ(draws(50), from_config);  // the set-up seeds from the config

    pf::HeadlessConfig other = config();
    other.random_seed = 99;
    restart(other);
    EXPECT_NE(draws(50), from_config);

    pf::seed_random(7);
    std::vector<int32_t> seven = draws(50);
    pf::seed_random(7);
    EXPECT_EQ(draws(50), seven);
    pf::seed_random(8);
    EXPECT_NE(draws(50), seven);
}

TEST_F(ServicesTest, MessagesAreRecordedNotShown) {
    EXPECT_TRUE(pf::recorded_messages().empty());
    const std::string title(std::string_view("Przegrałeś"_pl));
    const std::string text(std::string_view("Zabili cię"_pl));
    pf::show_message(title, text);
    pf::show_message("Error", "ErrorSound");
    ASSERT_EQ(pf::recorded_messages().size(), 2u);
    EXPECT_EQ(pf::recorded_messages()[0].title, "Przegra\xB3\x65\x9C");
    EXPECT_EQ(pf::recorded_messages()[0].text, "Zabili ci\xEA");
    EXPECT_EQ(pf::recorded_messages()[1].text, "ErrorSound");
    pf::shutdown_and_exit();
    EXPECT_EQ(pf::recorded_messages().size(), 2u);  // still there for the test to read
    start(config());
    EXPECT_TRUE(pf::recorded_messages().empty());
}

}  // namespace
