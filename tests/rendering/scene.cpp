/*
 * Helpers for the drawing tests. They build sprites and textures keyed on magenta, put terrain
 * pieces at screen positions, and compare or blend colours channel by channel. SceneTest starts a
 * fresh game harness for each test and holds the view at VIEW. It also clears the pending
 * decoration choice, so frames draw only what the test adds. frame() runs one whole game frame
 * through the harness, while draw_only() calls draw_world alone.
 */
#include "tests/rendering/scene.h"

#include <cstdlib>
#include <ostream>

#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/world.h"

#include "rendering/world_drawing.h"

namespace scene {

namespace {
constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
// k counts bytes from the lowest, so k = 0 is the byte that operator<< prints first.
int channel(uint32_t c, int k) {
    return int((c >> (8 * k)) & 0xFF);
}
}  // namespace

void paint(int n, int x, int y, int width, int height, uint32_t colour) {
    // ASSERT_TRUE returns only from this helper, so the calling test keeps running after a failure
    // here.
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(n)));
    pf::draw_box(x, y, width, height, colour);
    pf::stop_drawing();
}

void make_image(int n, int width, int height, uint32_t colour) {
    ASSERT_TRUE(pf::create_sprite(n, width, height));
    pf::set_sprite_transparent_colour(n, MAGENTA);
    paint(n, 0, 0, width, height, colour);
}

void make_texture(int n, int width, int height, uint32_t colour) {
    make_image(n, width, height, colour);
    ASSERT_TRUE(pf::create_quad(n, n));
}

void make_half_texture(int n, int size, uint32_t upper_left, uint32_t lower_right) {
    ASSERT_TRUE(pf::create_sprite(n, size, size));
    pf::set_sprite_transparent_colour(n, MAGENTA);
    // The diagonal x + y = size - 1 goes to lower_right: with size 4, (1, 2) is lower_right and
    // (1, 1) is upper_left.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pf::set_sprite_pixel(n, x, y, x + y < size - 1 ? upper_left : lower_right);
    ASSERT_TRUE(pf::create_quad(n, n));
}

TerrainPieceRecord& add_piece(float x, float y, int piece_id, float width, float height) {
    TerrainPieceRecord* p = add_element(terrain_piece_list);
    p->x = world_x(x), p->y = world_y(y);
    p->piece_id = float(piece_id), p->width = width, p->height = height;
    return *p;
}

bool close(uint32_t a, uint32_t b, int tolerance) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(channel(a, k) - channel(b, k)) > tolerance) return false;
    return true;
}

uint32_t blend(uint32_t over, uint32_t under, int alpha) {
    int out[3];
    for (int k = 0; k < 3; ++k)
        out[k] = (channel(over, k) * alpha + channel(under, k) * (255 - alpha) + 127) / 255;
    return pf::rgb(out[0], out[1], out[2]);
}

uint32_t sky(int x, int y) {
    return pf::sprite_pixel(SPRITE_SKY, x, y);
}

void SceneTest::SetUp() {
    game_ = std::make_unique<GameHarness>();
    ASSERT_TRUE(game_->started());
    // Runs after the harness has started, so the stopped world, snow off and scroll are set on the
    // running game.
    VIEW.hold();
    decoration_selected = 0;
    pending_decoration_angle = 0;
    pending_decoration_alpha = 0;
}

void SceneTest::frame() {
    ASSERT_TRUE(game_->frame());
}

void SceneTest::draw_only() {
    draw_world();
}

}  // namespace scene

std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << (c.colour & 0xFF) << ", " << ((c.colour >> 8) & 0xFF) << ", "
               << ((c.colour >> 16) & 0xFF) << ")";
}
