// The map editor: an overlay over the live world, run by the frame loop as
// its last drawing phase while editor mode is on. It ends with the mouse
// cursor.
#pragma once

void run_editor();
