// What every overlay over the world shares: the HUD, the Esc menu and the
// editor open their 2D drawing the same way, use the same two colours and end
// their frame with the same pointer picture.
#pragma once
#include <cstdint>

#include "platform/drawing.h"

// Texts drawn without a colour of their own (headings, panel titles).
constexpr uint32_t UI_FRONT_COLOUR = pf::rgb(186, 167, 69);
// Never visible: texts are drawn with a transparent background.
constexpr uint32_t UI_BACK_COLOUR = pf::rgb(0, 155, 155);

// 2D drawing on the back buffer with a transparent text background and the
// two overlay colours; false when drawing could not be opened.
bool begin_overlay_drawing();
// The pointer picture centred on the mouse, after 2D drawing has ended.
void draw_mouse_cursor();
