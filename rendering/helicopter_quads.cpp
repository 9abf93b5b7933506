#include "rendering/helicopter_quads.h"

#include "geometry/angles.h"

#include "core/helicopter_models.h"
#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

namespace {

constexpr int HEAD_RIGHT = SPRITE_HEAD;
constexpr int HEAD_LEFT = SPRITE_HEAD + 4;
constexpr int CAP_RIGHT = 81;
constexpr int CAP_LEFT = 82;

// A point at radius along a heading from (base, base) inside the box; the
// heading is the model's angle added to the tilt, mirrored for facing left.
struct BoxPoint {
    float heading_right, heading_left, radius, base;
};

struct HelicopterImages {
    int manned_left[2];
    int manned_right[2];
    int empty_left, empty_right;
    int turret;
    BoxPoint seat;
};

const HelicopterImages MODEL_IMAGES[HELI_MODEL_COUNT] = {
    // "cobra"
    {{74, 75}, {76, 77}, 79, 78, 80, {86, -86, 75, 120}},
    // "huey"
    {{83, 84}, {85, 86}, 89, 88, 87, {82, -82, 75, 120}},
    // "Schweizer"
    {{127, 128}, {129, 130}, 133, 132, 131, {10, -10, 5, 120}},
};

// The huey's tail rotor sits on the fin behind the cabin.
constexpr BoxPoint TAIL_ROTOR{-72, 72, 111, 105};
constexpr int32_t ROTOR_TURN_LEFT_SPINNING = 56;
constexpr int32_t ROTOR_TURN_LEFT_RESTING = 1;
constexpr int32_t ROTOR_TURN_RIGHT_MANNED = 10;

bool faces_left(const HelicopterRecord& h) {
    return h.facing_left != 0;
}

int32_t screen_x(float world_x) {
    return to_int32(world_x + scroll_x);
}
int32_t screen_y(float world_y) {
    return to_int32(world_y + scroll_y);
}

// Rounded in world coordinates first, then again on the screen.
void place_at(const HelicopterRecord& h, const BoxPoint& p, HelicopterQuad& q) {
    const float heading = h.tilt + (faces_left(h) ? p.heading_left : p.heading_right);
    const float wx = float(to_int32(h.x + p.base + p.radius * heading_dx(heading)));
    const float wy = float(to_int32(h.y + p.base + p.radius * heading_dy(heading)));
    q.x = screen_x(wx);
    q.y = screen_y(wy);
}

// With a target the pilot looks towards the aim point on the screen, without
// one the way the helicopter faces.
bool occupant_looks_left(const HelicopterRecord& h) {
    if (h.has_target == 1) return h.gun_x + scroll_x > h.aim_x;
    return faces_left(h);
}

class QuadList {
  public:
    explicit QuadList(HelicopterQuad (&out)[HELICOPTER_QUADS_MAX]) : out_(out) {}
    HelicopterQuad& add(int image, int32_t angle, int32_t relative = 0, bool tail_rotor = false) {
        HelicopterQuad& q = out_[count_++];
        q = HelicopterQuad{image, 0, 0, angle, relative, tail_rotor};
        return q;
    }
    int count() const { return count_; }

  private:
    HelicopterQuad (&out_)[HELICOPTER_QUADS_MAX];
    int count_ = 0;
};

void add_occupant(const HelicopterRecord& h, const HelicopterImages& m, QuadList& quads) {
    if (h.has_pilot != 1) return;
    const bool left = occupant_looks_left(h);
    const int32_t angle = to_int32(h.gun_angle - 90);
    place_at(h, m.seat, quads.add(left ? HEAD_LEFT : HEAD_RIGHT, angle));
    place_at(h, m.seat, quads.add(left ? CAP_LEFT : CAP_RIGHT, angle));
}

void add_body(const HelicopterRecord& h, const HelicopterImages& m, bool first_rotor_frame,
              QuadList& quads) {
    const bool left = faces_left(h);
    int image = left ? m.empty_left : m.empty_right;
    if (manned_body_shown(h)) {
        const int(&frames)[2] = left ? m.manned_left : m.manned_right;
        image = frames[first_rotor_frame ? 0 : 1];
    }
    HelicopterQuad& q = quads.add(image, to_int32(h.tilt));
    q.x = screen_x(h.x);
    q.y = screen_y(h.y);
}

// The rotor images keep their accumulated angles across helicopters and
// frames. Facing left they always turn on; facing right they turn on only
// while the world runs and are set outright while it stands.
void add_tail_rotor(const HelicopterRecord& h, QuadList& quads) {
    const bool manned = manned_body_shown(h);
    if (faces_left(h)) {
        if (manned)
            place_at(h, TAIL_ROTOR,
                     quads.add(SPRITE_ROTOR_SPINNING, ROTOR_TURN_LEFT_SPINNING, 1, true));
        else
            place_at(h, TAIL_ROTOR,
                     quads.add(SPRITE_ROTOR_STOPPED, ROTOR_TURN_LEFT_RESTING, 1, true));
        return;
    }
    const int32_t turn = manned ? ROTOR_TURN_RIGHT_MANNED : 0;
    const int32_t relative = simulation_running == 1 ? 1 : 0;
    if (manned) place_at(h, TAIL_ROTOR, quads.add(SPRITE_ROTOR_SPINNING, turn, relative, true));
    place_at(h, TAIL_ROTOR, quads.add(SPRITE_ROTOR_STOPPED, turn, relative, true));
}

void add_turret(const HelicopterRecord& h, const HelicopterImages& m, QuadList& quads) {
    HelicopterQuad& q = quads.add(m.turret, to_int32(h.gun_angle));
    q.x = screen_x(h.gun_x);
    q.y = screen_y(h.gun_y);
}

}  // namespace

bool manned_body_shown(const HelicopterRecord& heli) {
    return helicopter_model(heli.model) != HELI_MODEL_COUNT && heli.pilot_name != "Pusty";
}

int helicopter_quads(const HelicopterRecord& heli, bool first_rotor_frame,
                     HelicopterQuad (&out)[HELICOPTER_QUADS_MAX]) {
    const HelicopterModel model = helicopter_model(heli.model);
    if (model == HELI_MODEL_COUNT) return 0;
    const HelicopterImages& m = MODEL_IMAGES[model];
    QuadList quads(out);
    add_occupant(heli, m, quads);
    add_body(heli, m, first_rotor_frame, quads);
    if (model == HELI_HUEY) add_tail_rotor(heli, quads);
    add_turret(heli, m, quads);
    return quads.count();
}
