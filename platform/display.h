// The one full-screen display and its back buffer.
#pragma once
#include <string>

namespace pf {

// Opens the video service and the sprite store; false when video cannot start.
bool init_display();
int count_desktops();
int desktop_width(int desktop);
int desktop_height(int desktop);
int desktop_depth(int desktop);

// Full screen at w x h (desktop-fullscreen window), no system cursor.
// The title is Windows-1250 text.
bool open_screen(int width, int height, int depth, const std::string& title);
bool screen_is_open();
int screen_pixel_width();
int screen_pixel_height();

// Shows the back buffer; with wait_vblank 1 at the next vertical blank.
void flip_buffers(int wait_vblank);
// n >= 1: every following flip waits a further 1/(n + 1) s; 0: nothing.
void set_frame_rate(int n);
void close_screen();

}  // namespace pf
