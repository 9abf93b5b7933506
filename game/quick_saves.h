// F12 and F11: the quick save "save\quicksave" and its load. Each runs to its
// end inside the frame that starts it.
#pragma once

void quick_save();
void quick_load();
