// Driving the map editor as a map maker does: F2, the menu bar, the page
// widgets and the mouse over the world, through the real frames.
#pragma once
#include <cstdint>
#include <ostream>

#include "core/records.h"
#include "core/world_list.h"

#include "tests/support/game_harness.h"
#include "tests/support/menu_driver.h"

// Gives the harness's folder, before the game starts, what the build ships:
// the pictures ("grafa"), sounds ("dzwieki") and decorations ("ozdobki") as
// links, and a "tereny" of the test's own holding a link to every shipped
// set, so that a test can add sets beside them; "mapy" and "save" are the
// test's own, with a copy of the demo map when asked. Only the links go with
// the folder.
void give_shipped_assets(const GameHarness& game, bool demo_map = false);

// A game started on a folder with the shipped assets: no map unless
// demo_map, so that the world starts empty.
class ShippedGame : public GameHarness {
  public:
    explicit ShippedGame(bool demo_map = false, pf::HeadlessConfig config = {});
};

// Empties the world: no object of any list, no waypoint or decoration, the
// view at (0, 0). The world keeps running.
void empty_the_world();

// Where open_editor leaves the view: where the frames before it put it, or
// at (0, 0) (the camera of the frames before the editor opened may have
// moved it; the editor's free camera keeps it where it is put).
enum class EditorView { AsItWas, AtOrigin };
// F2 (editor on); with stop, "* Stop" is pressed too. The mouse ends over
// nothing and released.
void open_editor(GameHarness& game, bool stop = true, EditorView view = EditorView::AsItWas);
// The editor open on an empty world with the view at (0, 0), the world
// stopped unless `running`.
void open_editor_on_empty_world(GameHarness& game, bool running = false);
// Presses the menu bar button of page n (1 to 9) for one frame.
void choose_page(GameHarness& game, int page);
// The box of a menu bar button: pages 1 to 9, 10 "* Stop", 11 "Start *".
LabelBox menu_bar_button(int index);
// A frame with the pointer at (x, y) and no button: the pointer is placed in
// a frame of its own, so the jump to a place is never taken for a drag.
void rest_at(GameHarness& game, int x, int y);
// The pointer rests for a frame on a spot that no widget covers: it hides no
// widget from the read-back and edits nothing.
void rest_away(GameHarness& game);
// A frame with the pointer at (x, y) and the button held (1 left, 2 right),
// then a frame released. The pointer stays where it was put.
void press_at(GameHarness& game, int x, int y, int button = 1);
// The same over the box's centre.
void press_at(GameHarness& game, const LabelBox& box, int button = 1);
// Holds the button over the box for `frames` frames, then releases it.
void hold_on(GameHarness& game, const LabelBox& box, int frames, int button = 1);
// Moves the pointer by (dx, dy) in one frame with the button held: the
// platform measures the movement as the frame's mouse delta.
void drag_by(GameHarness& game, int dx, int dy, int button = 1);
// The screen point of a world point at the current scroll.
int screen_x_of(float world_x);
int screen_y_of(float world_y);

// The element appended last: the list's end in list order, read without
// moving the list's current element.
template <class R>
const R* newest(WorldList<R>& list) {
    const R* last = nullptr;
    for (const R& r : list) last = &r;
    return last;
}

// A read-back colour that prints as rgb(r,g,b).
struct Rgb {
    uint32_t v;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);
// The composed picture's colour at (x, y).
Rgb pixel(int x, int y);
