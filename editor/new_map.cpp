#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "editor/map_page.h"

// Grenades already thrown go on flying and exploding. The names, the sky,
// the route table and the editor's pending values stay as they are; the
// terrain images stay loaded until a piece of the same number replaces them.
void start_new_map() {
    empty_map_but_grenades();
    map_width = float(screen_width);
    map_height = float(screen_height);
    scroll_x = 0;
    scroll_y = 0;
    free_camera = 1;
    say_confirmation(text("Mapa czysta i gotowa do edycji"_pl));
}
