#include "editor/editor.h"

#include <cstdint>

#include "platform/drawing.h"

#include "core/editor_values.h"
#include "core/world.h"

#include "rendering/overlay.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"

namespace {

void run_page() {
    // One page a frame, the one the menu bar chose; none for 0 (no page
    // chosen yet) and none for the empty page 9.
    switch (editor_page) {
        case EDITOR_PAGE_MAP:
            run_map_page();
            break;
        case EDITOR_PAGE_TERRAIN:
            run_terrain_page();
            break;
        case EDITOR_PAGE_TRIANGLES:
            run_triangle_page();
            break;
        case EDITOR_PAGE_SOLDIERS:
            run_soldier_page();
            break;
        case EDITOR_PAGE_HELICOPTERS:
            run_helicopter_page();
            break;
        case EDITOR_PAGE_WAYPOINTS:
            run_waypoint_page();
            break;
        case EDITOR_PAGE_OTHER:
            run_other_objects_page();
            break;
        case EDITOR_PAGE_DECORATIONS:
            run_decoration_page();
            break;
        default:
            break;
    }
}

// Whether the press now held began over a widget. A press decides once, at
// its first frame: one that starts on a widget never edits the world, and a
// drag that starts in the world goes on when it passes over a widget. The
// first frame is also where a drag takes what it moves.
bool press_on_widget() {
    press_first_frame = mouse_button != 0 && editor_button_last_frame != mouse_button ? 1 : 0;
    if (mouse_button == 0)
        press_began_on_widget = 0;
    else if (press_first_frame == 1)
        press_began_on_widget = mouse_over_widget() ? 1 : 0;
    editor_button_last_frame = mouse_button;
    return press_began_on_widget == 1;
}

}  // namespace

void run_editor() {
    if (editor_mode != 1) return;
    // A press on a widget must not also edit the world under it; the boxes
    // are those the widgets noted in the previous frame.
    start_widget_frame();
    const bool over_widget = press_on_widget();
    if (begin_overlay_drawing()) {
        draw_edit_handles();
        if (simulation_running == 0 && !over_widget) edit_with_mouse();
        draw_object_counters();
        if (simulation_running == 0) run_move_choices();
        draw_editor_menu_bar();
        handle_editor_menu_bar();
        run_page();
        pf::stop_drawing();
    }
    draw_mouse_cursor();
}

void drop_editor_page() {
    editor_page = EDITOR_PAGE_NONE;
}
