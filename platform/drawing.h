// 2D drawing on the back buffer or into a sprite, with one default font that
// draws every Windows-1250 letter. Texts are Windows-1250 bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

constexpr int DRAW_TARGET_NONE = -1;
// The back buffer as drawing target.
int screen_output();
// Sprite n as drawing target; what is drawn into it stays.
int sprite_output(int n);

// Black on white, opaque text background. False when the target is missing.
bool start_drawing(int target);
void stop_drawing();
// 1: transparent text background; 0: opaque.
void set_drawing_mode(int mode);
void set_front_colour(uint32_t colour);
void set_back_colour(uint32_t colour);
// Any value selects the default font.
void set_drawing_font(int font);

// Both end pixels.
void draw_line_to(int x1, int y1, int x2, int y2, uint32_t colour);
// From (x, y) by (w, h), the end pixel excluded.
void draw_line(int x, int y, int width, int height, uint32_t colour);
void draw_box(int x, int y, int width, int height, uint32_t colour);
void draw_circle(int x, int y, int radius, uint32_t colour);
void plot(int x, int y, uint32_t colour);
void draw_text(int x, int y, const std::string& text, uint32_t colour, uint32_t background);
// Texts are cut to what can show before the font sees them: a text wider
// than this measures at least this much, not its whole width.
constexpr int TEXT_WIDTH_REACH = 1 << 15;
int text_width(const std::string& text);
int text_height(const std::string& text);
// How many leading bytes of a text can reach `reach` pixels to the right of
// where it starts (at most 64 KiB); a text cut there draws the same.
size_t text_reaching_length(std::string_view text, int64_t reach);

// For the tests and the benches: whether draws on the back buffer that later
// opaque draws of the frame hide, or that come again exactly, are left out
// (on after graphics set-up), and how many were left out since set-up.
void set_draw_culling(bool on);
int64_t culled_draws();

constexpr uint32_t rgb(int r, int g, int b) {
    return uint32_t(r & 255) + uint32_t(g & 255) * 256u + uint32_t(b & 255) * 65536u;
}

// Editor pictures: images loaded from files, drawn opaque.
bool load_image(int n, const std::string& file);
int image_handle(int n);  // 0 when n is empty
int image_width(int handle);
int image_height(int handle);
void draw_image(int handle, int x, int y);

}  // namespace pf
