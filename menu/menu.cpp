#include "menu/menu.h"

// The menu's panels are not in the game yet; Esc still opens and closes it.
void run_menu() {}
