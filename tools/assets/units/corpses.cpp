// Corpses: ten 46 x 15 pictures of a fallen soldier lying flat. The game
// lets a corpse fall until its own opaque pixels touch the ground, so every
// variant reaches the bottom row. Drawn with the head to the right and
// mirrored for the variants whose head lies to the left.
#include <string>

#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);

enum class Arm { Along, Raised, OnChest };

struct Pose {
    bool head_left;
    bool face_up;
    int helmet;  // 0 none, 1 on the head, 2 rolled away
    Arm arm;
    int knees;   // 0 straight, 1 one knee up, 2 curled
    int pool;    // blood pool half width, 0 for none
    bool rifle;  // weapon dropped beside the body
};

constexpr Pose kPoses[10] = {
    {false, true, 1, Arm::Along, 0, 6, false},    {true, true, 2, Arm::Along, 1, 9, false},
    {false, false, 2, Arm::Raised, 0, 12, false}, {true, false, 1, Arm::Along, 0, 5, true},
    {false, true, 1, Arm::OnChest, 2, 8, false},  {true, true, 0, Arm::Raised, 0, 13, false},
    {false, false, 2, Arm::Along, 1, 14, false},  {true, true, 1, Arm::Along, 0, 4, true},
    {false, true, 2, Arm::Raised, 1, 9, false},   {true, false, 1, Arm::OnChest, 0, 0, false},
};

struct P {
    float x, y;
};

void limb_part(Layer& l, P a, P b, P c, float width, const Material& m) {
    Canvas mask = make_mask(l);
    limb(l, mask, a.x, a.y, b.x, b.y, width, kInk);
    limb(l, mask, b.x, b.y, c.x, c.y, width * 0.9f, kInk);
    paint(l.canvas, mask, m, pal::kOutline);
}

void boot(Layer& l, P ankle, bool toe_up, bool far) {
    Canvas m = make_mask(l);
    if (toe_up)
        poly(l, m,
             {{ankle.x - 2.6f, ankle.y - 4.6f},
              {ankle.x, ankle.y - 4.6f},
              {ankle.x + 0.6f, ankle.y + 2.0f},
              {ankle.x - 2.6f, ankle.y + 2.0f}},
             kInk);
    else
        poly(l, m,
             {{ankle.x - 3.0f, ankle.y - 1.8f},
              {ankle.x + 0.6f, ankle.y - 1.8f},
              {ankle.x + 0.6f, ankle.y + 2.0f},
              {ankle.x - 3.0f, ankle.y + 2.0f}},
             kInk);
    paint(l.canvas, m, far ? pal::kBootFar : pal::kBoot, pal::kOutline);
}

void legs(Layer& l, const Pose& p) {
    for (int i = 0; i < 2; ++i) {
        bool far = i == 0;
        bool up = p.knees == 2 || (p.knees == 1 && !far);
        P hip{21.0f, far ? 11.0f : 12.0f};
        P knee = up ? P{15.5f, 6.5f} : P{14.0f, far ? 11.4f : 12.4f};
        P ankle = up ? P{10.0f, 12.6f} : P{7.6f, far ? 11.8f : 12.6f};
        if (p.knees == 2) {
            knee = far ? P{17.5f, 5.8f} : P{16.5f, 7.0f};
            ankle = far ? P{12.5f, 11.6f} : P{11.5f, 12.6f};
        }
        limb_part(l, hip, knee, ankle, 3.8f, far ? pal::kUniformFar : pal::kUniform);
        boot(l, ankle, p.face_up, far);
    }
}

void arm(Layer& l, const Pose& p) {
    P shoulder{30.0f, 11.2f};
    P elbow{26.0f, 12.6f}, hand{22.8f, 12.6f};
    if (p.arm == Arm::Raised) {
        elbow = {35.0f, 6.0f};
        hand = {41.0f, 6.4f};
    } else if (p.arm == Arm::OnChest) {
        elbow = {25.6f, 12.4f};
        hand = {28.0f, 8.2f};
    }
    limb_part(l, shoulder, elbow, hand, 3.2f, pal::kUniform);
    Canvas fist = make_mask(l);
    ellipse(l, fist, hand.x, hand.y, 1.6f, 1.6f, kInk);
    paint(l.canvas, fist, pal::kSkin, pal::kOutline);
}

void helmet_shape(Layer& l, Canvas& m, float cx, float cy, bool opening_left) {
    ellipse(l, m, cx, cy, 4.8f, 5.2f, kInk);
    if (opening_left)
        rect(l, m, cx - 6.0f, cy - 6.0f, 6.0f, 12.0f, art::kTransparent);
    else
        rect(l, m, cx - 6.0f, cy, 12.0f, 6.0f, art::kTransparent);
}

Canvas corpse(const Pose& p) {
    // The body is drawn one row up, so the pool on the ground shows under it
    // (the pool rows are 15 and 16 in the body's coordinates).
    Layer l = make_layer(46, 15, 0, 1);
    Canvas pool = make_mask(l);
    if (p.pool > 0) ellipse(l, pool, 29.0f, 15.8f, float(p.pool), 1.4f, kInk);
    if (p.rifle) {
        Canvas wood = make_mask(l), metal = make_mask(l);
        rect(l, wood, 1.0f, 14.0f, 6.0f, 2.0f, kInk);
        rect(l, metal, 7.0f, 14.0f, 12.0f, 1.0f, kInk);
        paint(l.canvas, metal, pal::kGunMetal, art::kTransparent);
        paint(l.canvas, wood, pal::kWood, art::kTransparent);
    }
    legs(l, p);
    // Torso, with the belt across it.
    Canvas body = make_mask(l);
    poly(l, body, {{20.0f, 8.4f}, {31.6f, 8.0f}, {32.8f, 9.6f}, {32.8f, 15.0f}, {20.0f, 15.0f}},
         kInk);
    paint(l.canvas, body, pal::kUniform, pal::kOutline);
    rect(l, l.canvas, 21.0f, 9.0f, 2.0f, 6.0f, pal::kBelt.base);
    // Head: face up shows the face, face down the back of the head.
    Canvas neck = make_mask(l);
    rect(l, neck, 32.0f, 10.0f, 3.0f, 3.6f, kInk);
    paint(l.canvas, neck, pal::kSkinFar, pal::kOutline);
    Canvas head = make_mask(l);
    ellipse(l, head, 36.4f, 11.0f, 4.2f, 4.0f, kInk);
    if (p.face_up) poly(l, head, {{35.4f, 7.4f}, {37.0f, 5.6f}, {38.2f, 7.6f}}, kInk);
    paint(l.canvas, head, pal::kSkin, pal::kOutline);
    if (p.face_up) {
        pixel(l, l.canvas, 38.0f, 9.0f, pal::kEye);
        pixel(l, l.canvas, 35.0f, 9.0f, pal::kEye);
        pixel(l, l.canvas, 36.0f, 12.0f, pal::kMouth);
    } else {
        Canvas hair = make_mask(l);
        ellipse(l, hair, 36.4f, 10.2f, 3.4f, 2.6f, kInk);
        paint(l.canvas, hair, pal::kHair, art::kTransparent);
    }
    if (p.helmet == 1) {
        Canvas m = make_mask(l);
        helmet_shape(l, m, 37.0f, 11.0f, true);
        paint(l.canvas, m, pal::kHelmet, pal::kOutline);
    } else if (p.helmet == 2) {
        Canvas m = make_mask(l);
        helmet_shape(l, m, 41.2f, 16.0f, false);
        rect(l, m, 36.0f, 14.6f, 10.4f, 1.4f, kInk);
        paint(l.canvas, m, pal::kHelmet, pal::kOutline);
    }
    arm(l, p);
    // The pool lies on the ground under the body, over the body's lower
    // outline but not over the body.
    for (int y = 0; y < pool.h; ++y)
        for (int x = 0; x < pool.w; ++x) {
            if (!in_mask(pool, x, y)) continue;
            Color& c = l.canvas.at(x, y);
            if (c.a == 0 || c == pal::kOutline)
                c = y == pool.h - 1 ? pal::kBlood.dark : pal::kBlood.base;
        }
    // Blood soaking the uniform.
    if (p.pool > 0) {
        art::Rng rng(uint64_t(p.pool) * 131u + (p.face_up ? 7u : 3u));
        for (int i = 0; i < 3 + p.pool / 3; ++i) {
            int x = rng.range(23, 31), y = rng.range(10, 13);
            l.canvas.set(x, y, rng.below(2) ? pal::kBlood.base : pal::kBlood.dark);
        }
    }
    return l.canvas;
}

}  // namespace

void add_corpses(Pictures& out) {
    for (int v = 1; v <= 10; ++v) {
        const Pose& p = kPoses[v - 1];
        Canvas c = keyed(corpse(p));
        add(out, "animgosc\\trup\\" + std::to_string(v) + ".bmp",
            p.head_left ? art::flip_horizontal(c) : c);
    }
}

}  // namespace units
