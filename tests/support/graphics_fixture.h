// A headless platform with an open screen, for tests of drawing. Each test
// gets its own temporary base folder and a fresh platform set-up.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"

#include "tests/support/temp_folder.h"

namespace test_support {

class GraphicsTest : public ::testing::Test {
  protected:
    static constexpr int SCREEN_W = 160;
    static constexpr int SCREEN_H = 120;

    void SetUp() override;
    void TearDown() override;
    // Override to change the configuration before set-up.
    virtual void configure(pf::HeadlessConfig&) {}
    // The screen's size, read at set-up: a test may set another in configure.
    int screen_w = SCREEN_W;
    int screen_h = SCREEN_H;

    // Absolute path of a file in the test's base folder.
    std::string host_file(const std::string& name) const { return folder_->path + name; }

    // Covers the screen with one colour.
    void clear_screen(uint32_t colour);

  private:
    std::unique_ptr<TempFolder> folder_;
};

// A w x h sprite n filled row by row from colours (r + 256 g + 65536 b).
void make_sprite(int n, int width, int height, const std::vector<uint32_t>& colours);

// An uncompressed 24-bit BMP file of the colours, row by row from the top.
std::string bmp_bytes(int width, int height, const std::vector<uint32_t>& colours);

}  // namespace test_support
