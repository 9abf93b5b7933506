// The helicopters in the world's main quad batch, after the guided missiles
// and before the soldiers.
#include "platform/clock.h"
#include "platform/quads.h"

#include "core/world.h"

#include "rendering/helicopter_quads.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"

namespace {

constexpr float BOX = HELICOPTER_BOX;

// The four corners of the box; the followed helicopter is no exception.
bool hidden_from_viewer(const HelicopterRecord& h) {
    const SightPoint corners[4] = {
        {h.x, h.y}, {h.x, h.y + BOX}, {h.x + BOX, h.y}, {h.x + BOX, h.y + BOX}};
    return hidden_by_triangles(corners);
}

void draw_quads(const HelicopterQuad* quads, int count) {
    for (int i = 0; i < count; ++i) {
        const HelicopterQuad& q = quads[i];
        if (q.tail_rotor) pf::zoom_quad(q.image, TAIL_ROTOR_SIZE, TAIL_ROTOR_SIZE);
        pf::rotate_quad(q.image, q.angle, q.relative);
        pf::display_quad(q.image, float(q.x), float(q.y), 255);
    }
}

}  // namespace

void draw_helicopters() {
    for (const HelicopterRecord& h : helicopter_list) {
        // A position that is not a number fails every bound and is skipped.
        if (!in_view_margin(h.x, h.y, HELICOPTER_MARGIN)) continue;
        if (hidden_from_viewer(h)) continue;
        // The rotor flickers between its two frames by one draw per manned body.
        const bool first_rotor_frame = manned_body_shown(h) && pf::random(1) != 0;
        HelicopterQuad quads[HELICOPTER_QUADS_MAX];
        draw_quads(quads, helicopter_quads(h, first_rotor_frame, quads));
    }
}
