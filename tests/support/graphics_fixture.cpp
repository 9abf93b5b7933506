/*
 * Gives each drawing test its own headless platform with an open screen. SetUp creates a temporary
 * folder and builds a configuration on it. A subclass may then change that configuration in
 * configure before headless mode is switched on. Display, quads and a 32-bit screen of screen_w x
 * screen_h follow in that order. TearDown shuts the platform down and leaves headless mode before
 * the folder is dropped. make_sprite and bmp_bytes build test images from colour lists, one in
 * memory and one as file bytes.
 */
#include "tests/support/graphics_fixture.h"

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/quads.h"
#include "platform/sprites.h"
#include "platform/system.h"

namespace test_support {

void GraphicsTest::SetUp() {
    folder_ = std::make_unique<TempFolder>();
    // An ASSERT inside SetUp ends the test before its body runs, so no test runs without a folder
    // or a screen.
    ASSERT_FALSE(folder_->path.empty());
    pf::HeadlessConfig config;
    config.base_folder = folder_->path;
    // The hook runs before enable_headless, so any change it makes is in place when the platform
    // starts.
    configure(config);
    pf::enable_headless(config);
    pf::platform_set_up();
    ASSERT_TRUE(pf::init_display());
    ASSERT_TRUE(pf::init_quads());
    ASSERT_TRUE(pf::open_screen(screen_w, screen_h, 32, "test"));
}

void GraphicsTest::TearDown() {
    pf::shutdown_and_exit();
    pf::disable_headless();
    // The folder is dropped only after the platform has shut down.
    folder_.reset();
}

void GraphicsTest::clear_screen(uint32_t colour) {
    pf::start_drawing(pf::screen_output());
    pf::draw_box(0, 0, screen_w, screen_h, colour);
    pf::stop_drawing();
}

void make_sprite(int n, int width, int height, const std::vector<uint32_t>& colours) {
    ASSERT_TRUE(pf::create_sprite(n, width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pf::set_sprite_pixel(n, x, y, colours[size_t(y) * width + x]);
}

std::string bmp_bytes(int width, int height, const std::vector<uint32_t>& colours) {
    // Each BMP row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded to 18.
    const int row_bytes = (width * 3 + 3) / 4 * 4;
    const uint32_t data_size = uint32_t(row_bytes * height);
    std::string out;
    auto u16 = [&](uint32_t v) {
        out.push_back(char(v & 0xFF));
        out.push_back(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out += "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixel data starts right
    // after both.
    u32(54 + data_size);  // file size
    u32(0);
    u32(54);  // pixel data offset
    u32(40);  // info header size
    u32(uint32_t(width));
    // A positive height means the rows are stored bottom first, which is why the loop below runs
    // from the last row up.
    u32(uint32_t(height));
    u16(1);   // planes
    u16(24);  // bits per pixel
    u32(0);   // no compression
    u32(data_size);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < width; ++x) {
            uint32_t c = colours[size_t(y) * width + x];
            // The colour's low byte is red, so the three bytes go out in the reverse order of
            // their significance.
            out.push_back(char((c >> 16) & 0xFF));  // blue, green, red
            out.push_back(char((c >> 8) & 0xFF));
            out.push_back(char(c & 0xFF));
        }
        for (int pad = width * 3; pad < row_bytes; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace test_support
