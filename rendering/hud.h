// The head-up display and the play cursor.
#pragma once
#include <cstdint>

#include "core/records.h"

// The frames-per-second counting, kept between frames.
extern int32_t fps_last_second;
extern int32_t fps_frame_count;
extern text fps_text;
// The counting back to its start: 0, 0 and an empty text.
void reset_fps_counter();

// Status line, the followed unit's four bars, "Pauza", the frame counter
// line and "FPS: ", over the world.
void draw_hud();
// The pointer in running play.
void draw_play_cursor();
