#include "editor/editor.h"

// The editor's overlay and pages are not in the game yet; F2 still switches
// editor mode and its free camera.
void run_editor() {}
