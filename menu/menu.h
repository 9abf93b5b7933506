// The in-game menu that Esc opens: five buttons at the bottom of the screen
// and the load, save and options panels, ending with the mouse cursor.
#pragma once

void run_game_menu();

// The panels, run inside the menu's 2D drawing while their flags are 1.
void run_load_panel();
void run_save_panel();
void run_options_panel();
