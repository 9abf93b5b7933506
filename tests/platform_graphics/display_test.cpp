/*
 * Tests of the display layer, run on the GraphicsTest fixture. The tests cover the headless time
 * each flip costs and the sleep set_frame_rate adds after it, read-back of drawn pixels and a PNG
 * screenshot that loads back as a sprite, the desktop the headless settings report, and what
 * survives close_screen and shutdown_and_exit. A parameterised suite marks one service as failing
 * in the headless config and checks that only that service's init call returns false. The shutdown
 * test calls platform_set_up again at the end, so the fixture's tear-down finds a platform to shut
 * down.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "tests/support/graphics_fixture.h"

namespace pf {
// A service parameter prints by its name rather than as raw bytes.
void PrintTo(Service service, std::ostream* os);
}  // namespace pf

namespace {

using test_support::GraphicsTest;

constexpr uint32_t RED = pf::rgb(255, 0, 0);

using DisplayTest = GraphicsTest;

TEST_F(DisplayTest, FlipsAreCountedAndCostHeadlessTime) {
    EXPECT_TRUE(pf::screen_is_open());
    EXPECT_EQ(pf::screen_pixel_width(), SCREEN_W);
    EXPECT_EQ(pf::screen_pixel_height(), SCREEN_H);
    const int flips = pf::flip_count();
    // Each flip advances the headless clock by the flip cost, so two flips at 16 ms move it by 32
    // ms.
    pf::set_flip_ms(16);
    uint32_t start = pf::tick_count_ms();
    pf::flip_buffers(1);
    pf::flip_buffers(1);
    EXPECT_EQ(pf::flip_count(), flips + 2);
    EXPECT_EQ(pf::tick_count_ms() - start, 32u);

    // set_frame_rate(n): a further 1000 / (n + 1) ms of sleep after each flip.
    pf::set_frame_rate(3);
    // With rate 3 the extra sleep is 1000 / (3 + 1) = 250 ms, so one flip moves the clock 16 + 250
    // = 266 ms and adds 250 to the sleep total.
    uint32_t slept = pf::total_sleep_ms();
    start = pf::tick_count_ms();
    pf::flip_buffers(1);
    EXPECT_EQ(pf::total_sleep_ms() - slept, 250u);
    EXPECT_EQ(pf::tick_count_ms() - start, 16u + 250u);
    // Rate 0 adds no sleep at all, as the following flip shows by leaving the sleep total
    // unchanged.
    pf::set_frame_rate(0);
    slept = pf::total_sleep_ms();
    pf::flip_buffers(1);
    EXPECT_EQ(pf::total_sleep_ms(), slept);
}

TEST_F(DisplayTest, ReadBackSeesWhatWasDrawnAndScreenshotsLoadBack) {
    // A non-zero fill lets an undrawn pixel be told apart from the 0 that out-of-range reads
    // return.
    clear_screen(pf::rgb(1, 2, 3));
    pf::start_drawing(pf::screen_output());
    pf::plot(5, 6, RED);
    pf::stop_drawing();
    EXPECT_EQ(pf::screen_pixel(5, 6), RED);
    EXPECT_EQ(pf::screen_pixel(6, 6), pf::rgb(1, 2, 3));
    // Coordinates off the screen read as 0, both negative ones and x == SCREEN_W, one past the
    // last column.
    EXPECT_EQ(pf::screen_pixel(-1, 0), 0u);
    EXPECT_EQ(pf::screen_pixel(SCREEN_W, 0), 0u);

    // The file is written through host_file, and load_sprite is expected to find it by its bare
    // name.
    ASSERT_TRUE(pf::save_screen_png(host_file("ekran.png")));
    ASSERT_TRUE(pf::load_sprite(1, "ekran.png", pf::SPRITE_MODE_PLAIN));
    EXPECT_EQ(pf::sprite_width(1), SCREEN_W);
    EXPECT_EQ(pf::sprite_height(1), SCREEN_H);
    EXPECT_EQ(pf::sprite_pixel(1, 5, 6), RED);
    EXPECT_EQ(pf::sprite_pixel(1, 100, 100), pf::rgb(1, 2, 3));
    // Saving into a folder that does not exist must report failure rather than succeed.
    EXPECT_FALSE(pf::save_screen_png(host_file("no/such/folder.png")));
}

TEST_F(DisplayTest, DesktopComesFromTheHeadlessSettings) {
    // The headless settings give exactly one desktop of 1024 x 768 at depth 32; index 1 (past the
    // count) and -1 both read 0.
    EXPECT_EQ(pf::count_desktops(), 1);
    EXPECT_EQ(pf::desktop_width(0), 1024);
    EXPECT_EQ(pf::desktop_height(0), 768);
    EXPECT_EQ(pf::desktop_depth(0), 32);
    EXPECT_EQ(pf::desktop_width(1), 0);
    EXPECT_EQ(pf::desktop_width(-1), 0);
}

TEST_F(DisplayTest, ClosingTheScreenKeepsSpritesAndStopsDrawing) {
    ASSERT_TRUE(pf::create_sprite(4, 2, 2));
    pf::set_sprite_pixel(4, 1, 1, RED);
    pf::display_sprite(4, 0, 0);
    ASSERT_TRUE(pf::create_quad(4, 4));
    pf::begin_quads();
    pf::display_quad(4, 10, 10);  // still queued when the screen closes
    // The screen closes while a quad batch is still open and a sprite has been drawn, so the calls
    // after it must cope with having no screen.
    pf::close_screen();
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_EQ(pf::screen_pixel_width(), 0);
    EXPECT_FALSE(pf::start_drawing(pf::screen_output()));
    pf::end_quads();
    pf::display_sprite(4, 0, 0);
    pf::flip_buffers(1);
    EXPECT_EQ(pf::screen_pixel(1, 1), 0u);
    // Sprite pixels live apart from the screen and survive the close.
    EXPECT_EQ(pf::sprite_pixel(4, 1, 1), RED);

    // A new screen draws the same sprite afresh.
    ASSERT_TRUE(pf::open_screen(SCREEN_W, SCREEN_H, 32, "again"));
    pf::display_sprite(4, 0, 0);
    EXPECT_EQ(pf::screen_pixel(1, 1), RED);
    // A zero width is rejected.
    EXPECT_FALSE(pf::open_screen(0, 10, 32, "bad"));
}

TEST_F(DisplayTest, AfterShutdownEverythingIsANoOpAndSetUpWorksAgain) {
    ASSERT_TRUE(pf::create_sprite(1, 3, 3));
    // Shutdown frees the sprites and refuses new ones until platform_set_up runs again.
    pf::shutdown_and_exit();
    EXPECT_FALSE(pf::sprite_exists(1));
    EXPECT_FALSE(pf::create_sprite(2, 3, 3));
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_FALSE(pf::open_screen(SCREEN_W, SCREEN_H, 32, "x"));
    EXPECT_FALSE(pf::start_drawing(pf::screen_output()));
    pf::display_sprite(1, 0, 0);
    pf::flip_buffers(1);
    EXPECT_EQ(pf::text_width("abc"), 0);
    EXPECT_EQ(pf::screen_pixel(0, 0), 0u);

    // Three full set-up and shutdown rounds show the cycle can repeat; sprite 1 from an earlier
    // round never survives into the next.
    for (int round = 0; round < 3; ++round) {
        pf::platform_set_up();
        ASSERT_TRUE(pf::init_display());
        ASSERT_TRUE(pf::open_screen(64, 48, 32, "round"));
        EXPECT_FALSE(pf::sprite_exists(1));
        ASSERT_TRUE(pf::create_sprite(1, 2, 2));
        pf::display_sprite(1, 0, 0);
        EXPECT_GT(pf::text_width("abc"), 0);
        pf::shutdown_and_exit();
    }
    pf::platform_set_up();  // the fixture's tear-down shuts it down
}

// NAMES is indexed by the enum's integer value, so its order must follow pf::Service, with the
// last entry naming Service::Count, the value the suite uses for no failure.
const char* service_text(pf::Service service) {
    static const char* const NAMES[] = {"Display",    "Quads",       "TgaDecoder",  "TiffDecoder",
                                        "PngDecoder", "JpegDecoder", "Keyboard",    "Mouse",
                                        "Sound",      "OggDecoder",  "FlacDecoder", "None"};
    return NAMES[int(service)];
}

// This builds the readable test-name suffix for each instantiated parameter.
std::string service_name(const ::testing::TestParamInfo<pf::Service>& info) {
    return service_text(info.param);
}

class FailingServiceTest : public ::testing::TestWithParam<pf::Service> {};

TEST_P(FailingServiceTest, ConfiguredFailuresAreReported) {
    pf::HeadlessConfig config;
    // Service::Count is not a service slot, so for it no fail flag is set and every init is
    // expected to succeed.
    if (GetParam() != pf::Service::Count) config.fail[int(GetParam())] = true;
    pf::enable_headless(config);
    pf::platform_set_up();
    pf::Service s = GetParam();
    // Each init reports true unless it belongs to the one service configured to fail.
    EXPECT_EQ(pf::init_display(), s != pf::Service::Display);
    EXPECT_EQ(pf::init_quads(), s != pf::Service::Quads);
    EXPECT_EQ(pf::enable_image_decoder(pf::ImageDecoder::Tga), s != pf::Service::TgaDecoder);
    EXPECT_EQ(pf::enable_image_decoder(pf::ImageDecoder::Tiff), s != pf::Service::TiffDecoder);
    EXPECT_EQ(pf::enable_image_decoder(pf::ImageDecoder::Png), s != pf::Service::PngDecoder);
    EXPECT_EQ(pf::enable_image_decoder(pf::ImageDecoder::Jpeg), s != pf::Service::JpegDecoder);
    // This undoes the set-up and the headless config this test enabled, because it runs without
    // the GraphicsTest fixture.
    pf::shutdown_and_exit();
    pf::disable_headless();
}

// Six single failures plus Count, the case where nothing fails.
INSTANTIATE_TEST_SUITE_P(Services, FailingServiceTest,
                         ::testing::Values(pf::Service::Display, pf::Service::Quads,
                                           pf::Service::TgaDecoder, pf::Service::TiffDecoder,
                                           pf::Service::PngDecoder, pf::Service::JpegDecoder,
                                           pf::Service::Count /* none fails */),
                         service_name);

}  // namespace

// PrintTo is declared in pf and defined here so gtest finds it by argument-dependent lookup and
// prints a Service by its name.
void pf::PrintTo(Service service, std::ostream* os) {
    *os << service_text(service);
}
