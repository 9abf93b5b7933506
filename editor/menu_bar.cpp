#include <cstdint>
#include <string_view>

#include "platform/drawing.h"

#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"

namespace {

constexpr int MENU_BAR_Y = 10;

struct MenuBarButton {
    int x;
    std::string_view label;
    std::string_view message;
};

// Pages 1 to 9, then "* Stop" and "Start *". The buttons do not overlap, so
// at most one acts in a frame.
const MenuBarButton MENU_BAR[] = {
    {10, " Mapa "_pl, "Wybranie menu o mapie zaakceptowane"_pl},
    {80, " Teren "_pl, "Wybranie menu o terenie bitmapowym zaakceptowane"_pl},
    {150, " Trójkąt "_pl, "Wybranie menu o terenie wektorowym zaakceptowane"_pl},
    {220, " Żołnierz "_pl, "Wybranie menu o jednostkach piechoty zaakceptowane"_pl},
    {300, " Helikopter "_pl, "Wybranie menu o helikopterach zaakceptowane"_pl},
    {380, " Waypoint "_pl, "Wybranie menu o Checkpoint zaakceptowane"_pl},
    {470, " Inne "_pl, "Wybranie menu o Innych zaakceptowane"_pl},
    {520, " Ozdobki "_pl, "Wybranie menu o Ozdobkach zaakceptowane"_pl},
    {600, " Puste===== "_pl, "Wybranie menu o  zaakceptowane"_pl},
    {700, "* Stop"_pl, "Wybranie braku ruchu zaakceptowane"_pl},
    {750, "Start *"_pl, "Wybranie ruchu zaakceptowane"_pl},
};
constexpr int STOP_BUTTON = EDITOR_PAGE_COUNT;

}  // namespace

void draw_editor_menu_bar() {
    for (const MenuBarButton& b : MENU_BAR) {
        const text label(b.label);
        draw_bevelled_button(b.x, MENU_BAR_Y, label);
        // The buttons are tested only while the left button is held, so the
        // frame before a press would note nothing: a press must not also
        // edit the world under the bar.
        note_widget_box(b.x, MENU_BAR_Y, pf::text_width(label), pf::text_height(label));
    }
}

void handle_editor_menu_bar() {
    if (mouse_button != 1) return;
    int i = 0;
    for (const MenuBarButton& b : MENU_BAR) {
        const text label(b.label);
        if (bevelled_button_hot(b.x, MENU_BAR_Y, label) &&
            pressed_on(1, b.x, MENU_BAR_Y, pf::text_width(label), pf::text_height(label))) {
            if (i < STOP_BUTTON)
                editor_page = uint8_t(EDITOR_PAGE_MAP + i);
            else
                simulation_running = i == STOP_BUTTON ? 0 : 1;
            status_message = text(b.message);
        }
        ++i;
    }
}
