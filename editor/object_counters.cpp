// How many of six kinds of objects the world holds, at the top right, every
// editor frame, running or stopped.
#include <cstdint>
#include <string_view>

#include "platform/drawing.h"
#include "platform/text.h"

#include "core/texts.h"
#include "core/world.h"

#include "rendering/overlay.h"

#include "editor/editor_phases.h"

namespace {

constexpr uint32_t COUNTER_COLOUR = pf::rgb(0, 0, 0);
constexpr int COUNTER_ROW_STEP = 20;

struct Counter {
    std::string_view caption;
    int32_t count;
};

}  // namespace

void draw_object_counters() {
    // The list sizes, not the current elements: a list need not stand at its end.
    const Counter counters[] = {
        {"Liczba żołnierzy aktywnych: "_pl, count_list(soldier_list)},
        {"Liczba żołnierzy pasywnych: "_pl, count_list(dormant_soldier_list)},
        {"Liczba helikopterów: "_pl, count_list(helicopter_list)},
        {"Liczba apteczek i paczek: "_pl, count_list(pickup_list)},
        {"Liczba naboi: "_pl, count_list(bullet_list)},
        {"Liczba trójkątów: "_pl, count_list(triangle_list)},
    };
    int y = 0;
    for (const Counter& c : counters) {
        const text line = text(c.caption) + pf::int_to_text(c.count);
        pf::draw_text(screen_width - pf::text_width(line), y, line, COUNTER_COLOUR, UI_BACK_COLOUR);
        y += COUNTER_ROW_STEP;
    }
}
