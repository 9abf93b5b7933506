// Shared state of the platform layer's own files. Nothing outside platform/
// includes this header.
#pragma once
#include <cstdint>
#include <string>

#include "platform/headless.h"

namespace pf::internal {

// The headless settings while headless() is true.
const HeadlessConfig& headless_config();
// Milliseconds that one flip costs on the headless clock.
uint32_t headless_flip_ms();

// Folder (UTF-8, ending in '/') that relative game file names start from.
const std::string& base_folder();

// Processes every pending SDL event into the keyboard and mouse state; called
// by examine_keyboard and examine_mouse.
void poll_events();

// Size of the open screen, 0 x 0 when none is open; the mouse is held inside.
int screen_width();
int screen_height();

// Each service file sets itself up and releases everything it holds.
void graphics_set_up();
// The allocator's settings for the large pictures.
void picture_memory_set_up();
// Before `bytes` of new pictures are taken from the heap (see sprite_store.cpp).
void make_room_for_pictures(size_t bytes);
void graphics_release();
void input_set_up();
void input_release();
void sound_set_up();
void sound_release();
void files_set_up();
void files_release();
void clock_set_up();
// Forgets the message boxes recorded by a headless run.
void message_set_up();

}  // namespace pf::internal
