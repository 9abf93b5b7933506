#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/world.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

constexpr uint32_t RED = pf::rgb(220, 40, 40);
constexpr uint32_t BLUE = pf::rgb(40, 40, 220);

void set_back(int i, float sx, float sy, int image, int angle, int alpha) {
    back_decoration_last = std::max(back_decoration_last, i);
    back_decoration_x[i] = world_x(sx), back_decoration_y[i] = world_y(sy);
    back_decoration_image[i] = int16_t(image), back_decoration_angle[i] = int16_t(angle);
    back_decoration_alpha[i] = uint8_t(alpha);
}

void set_front(int i, float sx, float sy, int image, int angle, int alpha) {
    front_decoration_last = std::max(front_decoration_last, i);
    front_decoration_x[i] = world_x(sx), front_decoration_y[i] = world_y(sy);
    front_decoration_image[i] = int16_t(image), front_decoration_angle[i] = int16_t(angle);
    front_decoration_alpha[i] = uint8_t(alpha);
}

class Decorations : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        make_texture(6001, 40, 20, RED);  // wider than high, to see the turn
        make_texture(6002, 40, 20, BLUE);
        decoration_image_count = 4;
    }
};

// Only the images found at start-up are decorations: an index below or past
// them draws nothing, though a picture stands at its number (the game's own
// textures, helicopters and explosions lie below), and the record stays.
TEST_F(Decorations, ImageIndexOutsideTheFoundImagesDrawsNothing) {
    const int count = decoration_image_count;
    struct Case {
        int image;
        bool drawn;
    };
    const Case cases[] = {{1, true},          {count, true},      {0, false},
                          {-1, false},        {-5999, false},     {-6000, false},
                          {count + 1, false}, {INT16_MAX, false}, {INT16_MIN, false}};
    make_texture(DECORATION_SPRITE_BASE + count, 40, 20, RED);
    for (const Case& c : cases) {
        const int quad = DECORATION_SPRITE_BASE + c.image;
        if (quad > 0 && !pf::quad_exists(quad)) make_texture(quad, 40, 20, RED);
        for (bool front : {false, true}) {
            back_decoration_last = front_decoration_last = -1;
            if (front)
                set_front(0, 300, 300, c.image, 0, 255);
            else
                set_back(0, 300, 300, c.image, 0, 255);
            frame();
            const Rgb seen{pf::screen_pixel(320, 310)};
            EXPECT_EQ(seen, c.drawn ? Rgb{RED} : Rgb{sky(320, 310)})
                << "image " << c.image << (front ? " in front" : " behind");
            EXPECT_EQ(front ? front_decoration_image[0] : back_decoration_image[0],
                      int16_t(c.image));
        }
    }
}

// Turned about the image's centre; the stored position stays the unturned
// image's top-left corner. Two entries of one image keep their own angles.
TEST_F(Decorations, AngleTurnsEachEntryAboutItsCentre) {
    set_back(0, 200, 200, 1, 90, 255);  // centre (220, 210): now 20 wide, 40 high
    set_back(1, 500, 200, 1, 0, 255);   // centre (520, 210)
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(220, 195)}, Rgb{RED});  // above the unturned box
    EXPECT_EQ(Rgb{pf::screen_pixel(205, 210)}, Rgb{sky(205, 210)});
    EXPECT_EQ(Rgb{pf::screen_pixel(505, 210)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::screen_pixel(520, 195)}, Rgb{sky(520, 195)});
}

TEST_F(Decorations, AlphaFadesAndZeroHides) {
    set_back(0, 200, 200, 1, 0, 0);
    set_back(1, 500, 200, 1, 0, 128);
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(220, 210)}, Rgb{sky(220, 210)});
    EXPECT_TRUE(close(pf::screen_pixel(520, 210), blend(RED, sky(520, 210), 128)))
        << "pixel " << Rgb{pf::screen_pixel(520, 210)};
}

TEST_F(Decorations, FrontCoversBackAtTheSamePlace) {
    set_back(0, 300, 300, 1, 0, 255);
    set_front(0, 300, 300, 2, 0, 255);
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(320, 310)}, Rgb{BLUE});
    // Within a set, later entries cover earlier ones.
    set_front(1, 300, 300, 1, 0, 255);
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(320, 310)}, Rgb{RED});
}

TEST_F(Decorations, EntriesPastTheLastIndexAreNotDrawn) {
    set_back(0, 200, 200, 1, 0, 255);
    set_back(1, 500, 200, 1, 0, 255);
    back_decoration_last = 0;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(220, 210)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::screen_pixel(520, 210)}, Rgb{sky(520, 210)});
    // A last index beyond the arrays draws what they hold and no more.
    back_decoration_last = 5000;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(520, 210)}, Rgb{RED});
}

// The preview stands with its top-left corner at the screen centre, with the
// pending angle and opacity, over the front set, on the decoration page only.
TEST_F(Decorations, EditorPreviewAtTheScreenCentre) {
    make_texture(6003, 120, 120, BLUE);
    make_texture(6004, 100, 100, RED);
    make_texture(6005, 120, 120, BLUE);
    make_texture(5999, 120, 120, BLUE);
    const int cx = screen_width / 2, cy = screen_height / 2;
    set_front(0, float(cx), float(cy), 4, 0, 255);  // red, under the preview
    // Probes clear of the pause text at the centre.
    decoration_selected = 3;
    pending_decoration_alpha = 250;
    pending_decoration_angle = 0;
    struct Case {
        int page, selected, alpha;
        bool shown;
    };
    // Index 5 lies past the images found, -1 and -6000 below them.
    const Case cases[] = {
        {8, 3, 250, true},   {7, 3, 250, false},     {8, 0, 250, false}, {8, 3, 0, false},
        {8, -1, 250, false}, {8, -6000, 250, false}, {8, 5, 250, false}, {8, INT_MAX, 250, false},
    };
    for (const Case& c : cases) {
        editor_page = uint8_t(c.page);
        decoration_selected = c.selected;
        pending_decoration_alpha = c.alpha;
        frame();
        const uint32_t over_front = pf::screen_pixel(cx + 80, cy + 60);
        const uint32_t alone = pf::screen_pixel(cx + 110, cy + 110);
        if (c.shown) {
            EXPECT_TRUE(close(over_front, blend(BLUE, RED, 250))) << "pixel " << Rgb{over_front};
            EXPECT_TRUE(close(alone, blend(BLUE, sky(cx + 110, cy + 110), 250)));
        } else {
            EXPECT_EQ(Rgb{over_front}, Rgb{RED})
                << "page " << c.page << " selected " << c.selected << " alpha " << c.alpha;
            EXPECT_EQ(Rgb{alone}, Rgb{sky(cx + 110, cy + 110)});
        }
    }
    // Turned to the pending angle about its centre: still covering the same
    // square, the corner beyond the turned square shows the sky.
    editor_page = 8;
    decoration_selected = 3;
    pending_decoration_alpha = 250;
    pending_decoration_angle = 45;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(cx + 115, cy + 115)}, Rgb{sky(cx + 115, cy + 115)});
    EXPECT_TRUE(close(pf::screen_pixel(cx + 60, cy - 15), blend(BLUE, sky(cx + 60, cy - 15), 250)));
}

}  // namespace
