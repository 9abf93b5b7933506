// What the load and save panels do with the saves: load the selected row,
// save under the typed or selected name, delete, and the state the panels
// keep between frames. Each runs to its end inside the frame that starts it.
#pragma once
#include <cstdint>

#include "core/records.h"

// The save name typed in the save panel; every panel flow empties it.
extern text dialog_file_name;
// The entry of save_file_names shown in the panels' first row.
extern int32_t file_list_first;
// The scroll position shared by the panels' lists.
extern float list_scroll;

constexpr int32_t RANDOM_SAVE_NAME_MAX = 5000000;

// The three values above back to their start: no typed name, the lists at
// their top. A new start of the game must not inherit the last one's.
void reset_file_panel_values();

// The load panel's " Wyczytaj ": the save of the selected row.
void panel_load();
// The save panel's " Zapisz " and " Kasuj ". panel_save is false when the
// name was refused: nothing is written, the name is emptied, the panel stays
// open and the status line says why.
bool panel_save();
void delete_save();
// An empty typed name takes the selected row's name, else a random one.
void resolve_save_name();
