// The map editor's overlay and pages, ending with the mouse cursor.
#pragma once

void run_editor();
