// The map editor: an overlay over the live world, run by the frame loop as
// its last drawing phase while editor mode is on. It ends with the mouse
// cursor.
#pragma once

void run_editor();
// Running play leaves no page chosen: the editor, opened again once the world
// has moved, starts on no page. Run in every frame of running play.
void drop_editor_page();
