// Driving the menu and the widgets as a player does: the pointer placed on a
// widget, buttons held for whole frames, keys typed.
#pragma once
#include <initializer_list>
#include <string>

#include "core/records.h"

#include "tests/support/game_harness.h"

// Where a bevelled button with this label stands: its label's box.
struct LabelBox {
    int x, y, width, height;
    int centre_x() const { return x + width / 2; }
    int centre_y() const { return y + height / 2; }
};
LabelBox label_box(int x, int y, const text& label);
// One of the five menu buttons, centred at the bottom of the screen.
LabelBox menu_button(const text& label, int row);

// The pointer to (x, y) from the next frame on.
void point_at(int x, int y);
void point_at(const LabelBox& box);
// Left (1) or right (2) button down or up from the next frame on.
void hold_button(int button);
void release_button(int button);

// A frame with the pointer on the box and the left button held, then one
// with the button released.
void click(GameHarness& game, const LabelBox& box);

// Types UTF-8 text, one key per character, each down in one frame and up in
// the next: the characters arrive in the frames of the releases.
void type_text(GameHarness& game, const std::string& utf8);
// Backspace down for `frames` frames, then up.
void hold_backspace(GameHarness& game, int frames);

// Opens the menu with Esc and one of its panels with its button (0: none).
void open_menu(GameHarness& game);
void open_panel(GameHarness& game, const text& menu_label, int row);

// Empty save files "save/<name>.dat", listed by a rescan.
void put_empty_saves(GameHarness& game, std::initializer_list<const char*> names);
