// The flip's further wait of 1/(n + 1) second, for every n a caller can pass.
#include <climits>
#include <gtest/gtest.h>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"

#include "tests/platform_services/services_fixture.h"

namespace {

// One case: a test name, the value passed to set_frame_rate, and the milliseconds the clock must
// move per flip.
struct RateCase {
    const char* name;
    int rate;
    uint32_t wait_ms;  // after each flip
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << "set_frame_rate(" << c.rate << ") waits " << c.wait_ms << " ms";
}

class FrameRate : public ServicesTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameRate, WaitsAFurtherPartOfASecondAfterEachFlip) {
    const RateCase c = GetParam();
    // A display and screen must be open before flip_buffers.
    ASSERT_TRUE(pf::init_display());
    ASSERT_TRUE(pf::open_screen(64, 48, 32, "tempo"));
    pf::set_frame_rate(c.rate);
    // Two flips check that the wait repeats, not just the first time.
    for (int flip = 0; flip < 2; ++flip) {
        const uint32_t before = pf::tick_count_ms();
        pf::flip_buffers(1);
        // The headless clock moves only when something waits, so the tick difference is the whole
        // wait.
        EXPECT_EQ(pf::tick_count_ms() - before, c.wait_ms) << "flip " << flip;
    }
}

// For 1 to 999 the wait is 1000 / (n + 1) truncated (1 gives 500, 5 gives 166, 999 gives 1); from
// 1000 up it truncates to 0, and zero and negatives give no wait.
INSTANTIATE_TEST_SUITE_P(
    EdgeValues, FrameRate,
    ::testing::Values(RateCase{"Zero", 0, 0}, RateCase{"One", 1, 500}, RateCase{"Five", 5, 166},
                      RateCase{"NineHundredNinetyNine", 999, 1}, RateCase{"Thousand", 1000, 0},
                      RateCase{"IntMaxLessOne", INT_MAX - 1, 0}, RateCase{"IntMax", INT_MAX, 0},
                      RateCase{"MinusOne", -1, 0}, RateCase{"IntMin", INT_MIN, 0}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

}  // namespace
