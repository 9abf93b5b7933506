// Mouse: relative motion summed into a position held inside the screen.
#pragma once

namespace pf {

bool init_mouse();
// Sums the motion since the last call into the position, held within
// 0..width-1 and 0..height-1.
void examine_mouse();
int get_mouse_x();
int get_mouse_y();
// The motion of the last examine_mouse, unclamped.
int mouse_delta_x();
int mouse_delta_y();
// 1 left, 2 right.
bool is_mouse_button_down(int button);
void move_mouse(int x, int y);

}  // namespace pf
