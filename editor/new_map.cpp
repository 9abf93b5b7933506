#include "core/texts.h"
#include "core/world.h"

#include "editor/map_page.h"

namespace {

void clear_decoration_set(DecorationSet set) {
    for (int32_t i = 0; i <= set.last && i <= decoration_capacity; ++i) {
        set.x[i] = 0;
        set.y[i] = 0;
        set.angle[i] = 0;
        set.image[i] = 0;
        set.alpha[i] = 0;
    }
    set.last = -1;
}

}  // namespace

// Grenades already thrown go on flying and exploding. The names, the sky,
// the route table and the editor's pending values stay as they are; the
// terrain images stay loaded until a piece of the same number replaces them.
void start_new_map() {
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(bullet_list);
    clear_list(explosion_list);
    clear_list(corpse_list);
    clear_list(rocket_list);
    clear_list(pickup_list);
    clear_list(smoke_list);
    clear_list(blood_list);
    clear_list(helicopter_list);
    clear_list(terrain_piece_list);
    clear_list(triangle_list);
    clear_list(mounted_gun_list);
    clear_list(ladder_list);
    clear_list(guided_missile_list);
    map_width = float(screen_width);
    map_height = float(screen_height);
    scroll_x = 0;
    scroll_y = 0;
    free_camera = 1;
    for (int32_t a = 0; a <= waypoint_last && a <= waypoint_capacity; ++a)
        for (int32_t b = 0; b <= waypoint_last && b <= waypoint_capacity; ++b)
            waypoint_links.at(a, b) = 0;
    waypoint_last = -1;
    // A link begun on an old waypoint must not end on a new one that took
    // its index.
    link_start_waypoint = -1;
    clear_decoration_set(back_decorations());
    clear_decoration_set(front_decorations());
    status_message = "Mapa czysta i gotowa do edycji"_pl;
}
