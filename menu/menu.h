// The in-game menu with its panels, ending with the mouse cursor.
#pragma once

void run_menu();
