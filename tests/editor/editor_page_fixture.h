// What the page tests share: a stopped (or running) editor on an empty
// world, the newest element of a list, and colours that print readably.
#pragma once
#include <cstdint>
#include <ostream>

#include "platform/headless.h"

#include "core/world.h"
#include "core/world_list.h"

#include "tests/support/editor_driver.h"

namespace editor_pages {

// The editor open on an empty world with the view at (0, 0), the world
// stopped unless `running`.
inline void open_on_empty_world(GameHarness& game, bool running = false) {
    empty_the_world();
    open_editor(game, !running);
    scroll_x = scroll_y = 0;
}

// The element appended last: the list's end in list order.
template <class R>
const R* newest(WorldList<R>& list) {
    const R* last = nullptr;
    for (const R& r : list) last = &r;
    return last;
}

struct Rgb {
    uint32_t v;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << (c.v & 255) << "," << ((c.v >> 8) & 255) << "," << (c.v >> 16) << ")";
}
inline Rgb pixel(int x, int y) {
    return Rgb{pf::screen_pixel(x, y)};
}

}  // namespace editor_pages
