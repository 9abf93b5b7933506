/*
 * Draws the soldier page each frame and hands its settings to add_editor_soldier. Every widget
 * reads and writes a pending_soldier_* global directly, so the values last between frames and
 * pages and are copied only when " Dodaj " is pressed. Each group of widgets runs in a fixed
 * order: the number and name fields first, then all check circles are drawn before any of them is
 * acted on, then the headgear and backpack rows. The add comes last, so a soldier added in a frame
 * gets every value changed above it in that same frame.
 */
#include <cstdint>
#include <string_view>

#include "platform/drawing.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/soldier_add.h"

namespace {

// The 0 to 100 limits shared by health, bazooka rockets, guided missiles and team.
constexpr FieldLimits PERCENT{0, 100};

// flag points at the pending value that the circle shows and toggles; it shows as checked only at
// 1.
struct PageCircle {
    int y;
    std::string_view label;
    int32_t* flag;
    std::string_view message_off, message_on;
};

// Weapons, parachute and the missile switch, then stand-still and
// importance, lower down.
const PageCircle CIRCLES[] = {
    {120, " Wintówka"_pl, &pending_soldier_has_rifle, "Wybrano zabrane Wintówkę z uzbrojenia"_pl,
     "Wybrano dodane Wintówkę do uzbrojenia"_pl},
    {140, " Bazuka"_pl, &pending_soldier_bazooka_flag, "Wybrano zabrane bazuke z uzbrojenia"_pl,
     "Wybrano dodane bazuke do uzbrojenia"_pl},
    {160, " Karabin"_pl, &pending_soldier_has_machine_gun,
     "Wybrano zabrane karabina z uzbrojenia"_pl, "Wybrano dodane karabina do uzbrojenia"_pl},
    {180, " Shotgun"_pl, &pending_soldier_has_shotgun, "Wybrano zabrane shotguna z uzbrojenia"_pl,
     "Wybrano dodane shotguna do uzbrojenia"_pl},
    {200, " Pistolet"_pl, &pending_soldier_has_pistol, "Wybrano zabrane pistoleta z uzbrojenia"_pl,
     "Wybrano dodane pistoleta do uzbrojenia"_pl},
    {220, " Spadochron"_pl, &pending_soldier_has_parachute,
     "Wybrano zabrane spadochrona z uzbrojenia"_pl, "Wybrano dodane spadochrona do uzbrojenia"_pl},
    {240, " Naprowadzka"_pl, &pending_soldier_guided_flag,
     "Wybrano zabrane Naprowadzki z uzbrojenia"_pl, "Wybrano dodane Naprowadzki do uzbrojenia"_pl},
    {300, " Stój w miejscu"_pl, &pending_soldier_stand_still, "Nie będzie stał w miejscu"_pl,
     "Będzie stał w miejscu"_pl},
    {320, " Ważność jednostki"_pl, &pending_soldier_important, "Wybrano Ważność jednostki=0"_pl,
     "Wybrano  Ważność jednostki=1"_pl},
};
constexpr int CIRCLE_X = 10;

// Pressing a button stores kind into the row's pending value and shows message.
struct KindButton {
    int x;
    int kind;  // 0, no headgear or no backpack: the blank button
    std::string_view message;
};

constexpr int HEADGEAR_ROW_Y = 390;
const KindButton HEADGEAR_BUTTONS[] = {
    {10, HEADGEAR_STANDARD, "Wybrano kask standard"_pl},
    {40, HEADGEAR_FLAT, "Wybrano kask płaski(typ miska)"_pl},
    {70, HEADGEAR_DESERT, "Wybrano kask pustynny"_pl},
    {100, HEADGEAR_OFFICER, "Wybrano kapelusz oficerski lub beret"_pl},
    {130, HEADGEAR_PILOT_CAP, "Wybrano kask pilota"_pl},
    {160, HEADGEAR_NONE, "Wybrano bez kaska"_pl},
};
// The blank headgear button has the pilot's cap's size.
constexpr int HEADGEAR_BLANK_SIZE_OF = HEADGEAR_PILOT_CAP;

constexpr int BACKPACK_ROW_Y = 420;
const KindButton BACKPACK_BUTTONS[] = {
    {10, BACKPACK_STANDARD, "Wybrano plecak standard"_pl},
    {50, BACKPACK_MINI, "Wybrano plecak mini"_pl},
    {90, BACKPACK_BIG, "Wybrano plecak big"_pl},
    {130, BACKPACK_SPECIAL, "Wybrano plecak specjalny"_pl},
    {170, BACKPACK_NONE, "Wybrano bez plecaka"_pl},
};
// The blank backpack button has the big backpack's size.
constexpr int BACKPACK_BLANK_SIZE_OF = BACKPACK_BIG;

// A bevelled frame of another button's size with no picture.
bool run_blank_button(int x, int y, int size_of_picture) {
    // The picture number is used only to look up a width and height; nothing is drawn from it.
    const int handle = pf::image_handle(size_of_picture);
    const int width = pf::image_width(handle), height = pf::image_height(handle);
    draw_bevelled_frame(x, y, width, height);
    return is_hot(x, y, width, height) && pressed_on(1, x, y, width, height);
}

// One row of kind buttons; the pictures are the kinds' facing-right sprites.
template <size_t N>
void run_kind_row(const KindButton (&buttons)[N], int y, const FacingPair* sprites,
                  int blank_size_of, int32_t& pending) {
    for (const KindButton& b : buttons) {
        // sprites is indexed by kind and by blank_size_of, so the pair array must reach the
        // largest of these.
        const bool pressed = b.kind == 0 ? run_blank_button(b.x, y, sprites[blank_size_of].right)
                                         : run_image_button(b.x, y, sprites[b.kind].right);
        // Each pressed button overwrites the pending value and the message, so if several report a
        // press, the rightmost wins.
        if (!pressed) continue;
        pending = b.kind;
        status_message = text(b.message);
    }
}

// " Nie celnosc: " sets a value above 100 back to 10, not to 100.
void run_inaccuracy_field(int x, int y) {
    constexpr std::string_view prefix = " Nie celnosc: "_pl;
    // The label is built from the value before the field runs. The field itself gets no limits, so
    // the range is kept only by the lines below.
    const bool hot =
        bevelled_button_hot(x, y, field_label(prefix, pf::int_to_text(pending_soldier_inaccuracy)));
    run_number_field(x, y, prefix, pending_soldier_inaccuracy, std::nullopt,
                     "Zmiana celnosci zaakceptowana"_pl);
    // Only while the pointer is over the field is the value corrected. For example, an entry of
    // 150 becomes 10, and -5 becomes 0.
    if (!hot) return;
    if (pending_soldier_inaccuracy > 100) pending_soldier_inaccuracy = 10;
    if (pending_soldier_inaccuracy < 0) pending_soldier_inaccuracy = 0;
}

}  // namespace

void run_soldier_page() {
    draw_page_heading(10, 40, text("Żołnierz:"_pl));

    run_number_field(10, 60, " Życie: "_pl, pending_soldier_health, PERCENT,
                     "Zmiana wartości życia zaakceptowana"_pl);
    run_number_field(10, 80, " Naboje bazuki: "_pl, pending_soldier_rockets, PERCENT,
                     "Zmiana ilosci naboi bazuki zaakceptowana"_pl);
    // Beside its switch; hidden while the switch is off, yet its value is
    // still given to new soldiers.
    if (pending_soldier_guided_flag == 1)
        run_number_field(300, 240, " Naboje Naprowadzki: "_pl, pending_soldier_guided_missiles,
                         PERCENT, "Zmiana ilosci naboi naprowadzki zaakceptowana"_pl);
    // The name may still be lengthened by make_soldier_name_unique when the soldier is added.
    run_text_field(10, 100, " Imię żołnierza: "_pl, pending_soldier_name,
                   "Zmiana imienia żołnierza zaakceptowana"_pl);

    // All circles are drawn from the values at the start of this pass before any rule can change a
    // flag.
    for (const PageCircle& c : CIRCLES)
        draw_check_circle(CIRCLE_X, c.y, text(c.label), *c.flag == 1);
    for (const PageCircle& c : CIRCLES)
        apply_check_rule(CIRCLE_X, c.y, text(c.label), *c.flag, c.message_off, c.message_on);

    run_number_field(10, 340, " Drużyna: "_pl, pending_soldier_team, PERCENT,
                     "Zmiana drużyny zaakceptowana"_pl);
    run_inaccuracy_field(10, 360);

    run_kind_row(HEADGEAR_BUTTONS, HEADGEAR_ROW_Y, HEADGEAR_SPRITES, HEADGEAR_BLANK_SIZE_OF,
                 pending_soldier_helmet);
    run_kind_row(BACKPACK_BUTTONS, BACKPACK_ROW_Y, BACKPACK_SPRITES, BACKPACK_BLANK_SIZE_OF,
                 pending_soldier_backpack);

    // Runs last, so the soldier gets the values as every widget above has left them.
    if (run_button(10, 460, text(" Dodaj "_pl))) add_editor_soldier();
}
