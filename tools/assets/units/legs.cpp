// Leg pictures: 24 x 32, drawn at the soldier's position, so their pixels are
// soldier coordinates. The soles rest on row 31: the feet probe sits just
// below the box. The walk is seen from the side (the walk to the left is the
// mirror of the walk to the right); standing, sitting, jumping and the ladder
// poses are the same for both facings, so they are drawn facing the viewer
// or from the back.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr int kW = 24;
constexpr int kH = 32;
constexpr float kPi = 3.14159265f;
constexpr float kSole = 32.0f;  // bottom edge of row 31

struct Point {
    float x, y;
};

float rad(float deg) {
    return deg * kPi / 180.0f;
}

// A boot seen from the side, toe along `dir` (+1 right, -1 left), tilted by
// `tilt` degrees (toe up for positive tilt when facing right).
void side_boot(const Layer& l, Canvas& mask, Point ankle, float dir, float tilt) {
    const Point local[] = {
        {-1.8f, -1.6f}, {1.6f, -1.6f}, {3.9f, 0.4f}, {3.9f, 2.5f}, {-1.8f, 2.5f}};
    float a = rad(tilt) * dir;
    std::vector<art::PointF> pts;
    for (const Point& p : local) {
        float x = p.x * dir, y = p.y;
        pts.push_back({ankle.x + x * std::cos(a) + y * std::sin(a),
                       ankle.y - x * std::sin(a) + y * std::cos(a)});
    }
    poly(l, mask, pts, art::rgb(1, 1, 1));
}

// A boot seen from the front or the back: a block with a rounded top.
void end_boot(const Layer& l, Canvas& mask, Point ankle, float outward) {
    float x0 = ankle.x - 2.0f + outward * 0.5f;
    poly(l, mask,
         {{x0 + 0.5f, ankle.y - 1.5f},
          {x0 + 3.5f, ankle.y - 1.5f},
          {x0 + 4.0f, ankle.y + 2.5f},
          {x0, ankle.y + 2.5f}},
         art::rgb(1, 1, 1));
}

struct Leg {
    Point hip, knee, ankle;
};

void paint_leg(Layer& l, const Leg& g, bool far, float boot_dir, float boot_tilt, bool side) {
    Canvas pants = make_mask(l);
    limb(l, pants, g.hip.x, g.hip.y, g.knee.x, g.knee.y, 4.2f, art::rgb(1, 1, 1));
    limb(l, pants, g.knee.x, g.knee.y, g.ankle.x, g.ankle.y, 3.6f, art::rgb(1, 1, 1));
    paint(l.canvas, pants, far ? pal::kUniformFar : pal::kUniform, pal::kOutline);
    Canvas boot = make_mask(l);
    if (side)
        side_boot(l, boot, g.ankle, boot_dir, boot_tilt);
    else
        end_boot(l, boot, g.ankle, boot_dir);
    paint(l.canvas, boot, far ? pal::kBootFar : pal::kBoot, pal::kOutline);
}

// The seat of the trousers, joining both legs under the torso.
void paint_pelvis(Layer& l, float top, float bottom) {
    Canvas m = make_mask(l);
    poly(l, m, {{8.5f, top}, {15.5f, top}, {15.5f, bottom}, {8.5f, bottom}}, art::rgb(1, 1, 1));
    paint(l.canvas, m, pal::kUniform, pal::kOutline);
}

Leg leg_from_angles(Point hip, float thigh_deg, float shin_deg) {
    const float thigh = 7.0f, shin = 6.5f;
    Point knee{hip.x + thigh * std::sin(rad(thigh_deg)), hip.y + thigh * std::cos(rad(thigh_deg))};
    Point ankle{knee.x + shin * std::sin(rad(shin_deg)), knee.y + shin * std::cos(rad(shin_deg))};
    return {hip, knee, ankle};
}

// Walk frame f (1 to 9) facing right: the near leg leads at frame 1 and the
// legs swap over half the cycle. The hip drops while the legs are apart, so a
// sole always touches row 31.
Canvas walk_frame(int f) {
    Layer l = make_layer(kW, kH, 0, 0);
    float phase = 2.0f * kPi * float(f - 1) / 9.0f;
    Leg legs[2];
    float tilt[2];
    float lowest = 0;
    for (int i = 0; i < 2; ++i) {
        float p = phase + (i == 0 ? 0.0f : kPi);
        float thigh = 28.0f * std::sin(p);
        float swing = std::cos(p);
        float bend = swing > 0 ? 6.0f + 44.0f * swing : 4.0f;
        legs[i] = leg_from_angles({12.0f, 0.0f}, thigh, thigh - bend);
        // Lifting behind, the heel rises; reaching forward, the toe does.
        tilt[i] = swing > 0 ? 30.0f * std::sin(p) : 0.0f;
        lowest = std::max(lowest, legs[i].ankle.y + 2.5f);
    }
    float shift = kSole - lowest;
    for (Leg& g : legs) {
        g.hip.y += shift;
        g.knee.y += shift;
        g.ankle.y += shift;
    }
    // Far leg first (index 1), then the near one over it.
    paint_pelvis(l, 14.5f, legs[0].hip.y + 1.5f);
    paint_leg(l, legs[1], true, 1.0f, tilt[1], true);
    paint_leg(l, legs[0], false, 1.0f, tilt[0], true);
    return l.canvas;
}

// Standing, facing the viewer: feet apart, toes out.
Canvas stand() {
    Layer l = make_layer(kW, kH, 0, 0);
    paint_pelvis(l, 14.5f, 18.0f);
    paint_leg(l, {{10.0f, 16.5f}, {9.3f, 23.0f}, {8.8f, 29.5f}}, false, -1.0f, 0, true);
    paint_leg(l, {{14.0f, 16.5f}, {14.7f, 23.0f}, {15.2f, 29.5f}}, false, 1.0f, 0, true);
    return l.canvas;
}

// Seated in a helicopter: the thighs point at the viewer, only the knees and
// shins show.
Canvas sit() {
    Layer l = make_layer(kW, kH, 0, 0);
    paint_pelvis(l, 14.5f, 20.0f);
    for (int side = -1; side <= 1; side += 2) {
        float s = float(side);
        Leg g{{12.0f + 2.0f * s, 18.0f}, {12.0f + 4.0f * s, 21.0f}, {12.0f + 4.5f * s, 29.5f}};
        Canvas knee = make_mask(l);
        limb(l, knee, g.hip.x, g.hip.y, g.knee.x, g.knee.y, 5.0f, art::rgb(1, 1, 1));
        ellipse(l, knee, g.knee.x, g.knee.y, 2.8f, 2.6f, art::rgb(1, 1, 1));
        paint_leg(l, g, false, s, 0, true);
        paint(l.canvas, knee, pal::kUniform, pal::kOutline);
    }
    return l.canvas;
}

// Jump frame f: legs gather under the body (knees apart, feet drawn up) at
// the top of the jump and stretch again for the landing.
Canvas jump_frame(int f) {
    static const float kTuck[9] = {0.3f, 0.6f, 0.85f, 1.0f, 0.85f, 0.7f, 0.5f, 0.3f, 0.1f};
    float c = kTuck[f - 1];
    Layer l = make_layer(kW, kH, 0, 0);
    paint_pelvis(l, 14.5f, 18.5f);
    for (int side = -1; side <= 1; side += 2) {
        float s = float(side);
        Leg g{{12.0f + 2.0f * s, 16.5f},
              {12.0f + (2.8f + 3.8f * c) * s, 23.0f - 2.5f * c},
              {12.0f + (3.0f + 1.2f * c) * s, 29.5f - 6.0f * c}};
        paint_leg(l, g, false, s, 18.0f * c, true);
    }
    return l.canvas;
}

// Arms reaching up a ladder, seen from the back; hand heights are the top of
// the hands in soldier rows.
void climbing_arms(Layer& l, float left_hand, float right_hand) {
    for (int side = -1; side <= 1; side += 2) {
        float s = float(side);
        float hand = side < 0 ? left_hand : right_hand;
        Point shoulder{12.0f + 4.0f * s, 10.5f};
        Point elbow{12.0f + 6.8f * s, (shoulder.y + hand) * 0.5f + 1.0f};
        Point grip{12.0f + 6.0f * s, hand + 1.5f};
        Canvas arm = make_mask(l);
        limb(l, arm, shoulder.x, shoulder.y, elbow.x, elbow.y, 3.4f, art::rgb(1, 1, 1));
        limb(l, arm, elbow.x, elbow.y, grip.x, grip.y + 1.0f, 3.0f, art::rgb(1, 1, 1));
        paint(l.canvas, arm, pal::kUniformFar, pal::kOutline);
        Canvas fist = make_mask(l);
        ellipse(l, fist, grip.x, grip.y, 1.7f, 1.7f, art::rgb(1, 1, 1));
        paint(l.canvas, fist, pal::kSkin, pal::kOutline);
    }
}

// Climb frame f, from the back: hands and feet move in opposite pairs.
Canvas climb_frame(int f) {
    Layer l = make_layer(kW, kH, 0, 0);
    float phase = 2.0f * kPi * float(f - 1) / 9.0f;
    float up = (1.0f + std::sin(phase)) * 0.5f;  // 0..1: left foot raised
    climbing_arms(l, 1.0f + 5.0f * up, 1.0f + 5.0f * (1.0f - up));
    paint_pelvis(l, 14.5f, 18.5f);
    for (int side = -1; side <= 1; side += 2) {
        float s = float(side);
        float lift = 6.0f * (side < 0 ? up : 1.0f - up);
        Leg g{{12.0f + 2.2f * s, 16.5f},
              {12.0f + (2.8f + 0.6f * lift) * s, 23.0f - 0.6f * lift},
              {12.0f + 3.0f * s, 29.5f - lift}};
        paint_leg(l, g, false, 0, 0, false);
    }
    return l.canvas;
}

// Sliding down a ladder: legs straight on the rails, both hands high.
Canvas slide() {
    Layer l = make_layer(kW, kH, 0, 0);
    climbing_arms(l, 2.0f, 2.0f);
    paint_pelvis(l, 14.5f, 18.5f);
    for (int side = -1; side <= 1; side += 2) {
        float s = float(side);
        paint_leg(l,
                  {{12.0f + 2.2f * s, 16.5f}, {12.0f + 3.4f * s, 23.0f}, {12.0f + 4.2f * s, 29.5f}},
                  false, 0, 0, false);
    }
    return l.canvas;
}

}  // namespace

void add_legs(Pictures& out) {
    add(out, "animacja\\nogi\\stoi.bmp", keyed(stand()));
    add(out, "animacja\\nogi\\siedzi.bmp", keyed(sit()));
    add(out, "animacja\\nogi\\spuszczasie.bmp", keyed(slide()));
    for (int f = 1; f <= 9; ++f) {
        std::string n = std::to_string(f) + ".bmp";
        Canvas right = keyed(walk_frame(f));
        add(out, "animacja\\nogi\\biegprawo\\" + n, right);
        add(out, "animacja\\nogi\\bieglewo\\" + n, art::flip_horizontal(right));
        add(out, "animacja\\nogi\\skok\\" + n, keyed(jump_frame(f)));
        add(out, "animacja\\wspinanie\\" + n, keyed(climb_frame(f)));
    }
}

}  // namespace units
