// Projectiles, mounted guns and effects in the world drawing: each kind at
// its place, left out at its culling border and behind the terrain where its
// sight rule says so, with the picture its record chooses.
#include "rendering/effects_drawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/world_drawing.h"

#include "game/frame_loop.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

constexpr float W = 1024, H = 768;  // the harness's screen
constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t BLACK = pf::rgb(0, 0, 0);
constexpr uint32_t RED = pf::rgb(255, 0, 0);
// Lines are drawn into this sprite, larger than the screen, to see them at the
// screen's right and bottom culling borders.
constexpr int LINE_TARGET = 9100;
// The sprite pictures of the tests are this big, so that they still show on
// the screen at the left and top culling borders.
constexpr int BIG = 120;

// How a test sees that an object was drawn.
enum class Seen {
    Quads,   // triangles handed to the renderer, off the screen too
    Screen,  // a pixel of its picture on the screen
    Lines,   // a pixel of its line in LINE_TARGET
};
enum class Cull { None, Margin, Box };

struct Kind {
    const char* name;
    void (*add)(float x, float y);  // the record at a world position
    Seen seen;
    Cull cull;
    float margin;
    bool sight;  // left out when the terrain hides it from the viewer
    // The drawn picture's top-left corner from the reference point, its size
    // and colour (pictures only).
    int corner_x, corner_y, width, height;
    uint32_t colour;
    // Whether the picture has a magenta corner, and whether it shows (an
    // opaque sprite) or is keyed out.
    bool keyed_corner, opaque;
};

void PrintTo(const Kind& c, std::ostream* out) {
    *out << c.name;
}

constexpr uint32_t GRENADE = pf::rgb(20, 140, 20), BARREL = pf::rgb(60, 60, 70),
                   MOUNT = pf::rgb(140, 110, 40), MISSILE = pf::rgb(220, 220, 200),
                   EXPLOSION = pf::rgb(250, 150, 10), ROCKET = pf::rgb(90, 100, 30),
                   SMOKE = pf::rgb(170, 170, 165), MEDKIT = pf::rgb(245, 245, 240),
                   CORPSE = pf::rgb(70, 90, 40);

void add_grenade(float x, float y) {
    GrenadeRecord* g = add_element(grenade_list);
    g->x = x, g->y = y;
}
void add_gun(float x, float y) {
    MountedGunRecord* g = add_element(mounted_gun_list);
    g->x = x, g->y = y;
}
void add_missile(float x, float y) {
    GuidedMissileRecord* m = add_element(guided_missile_list);
    m->x = x, m->y = y;
}
void add_explosion(float x, float y) {
    ExplosionRecord* e = add_element(explosion_list);
    e->x = x, e->y = y, e->frame = 1;
}
void add_rocket(float x, float y) {
    RocketRecord* r = add_element(rocket_list);
    r->x = x, r->y = y;
}
void add_smoke(float x, float y) {
    SmokeRecord* s = add_element(smoke_list);
    s->x = x, s->y = y, s->life = 20;
}
void add_pickup(float x, float y) {
    PickupRecord* p = add_element(pickup_list);
    p->x = x, p->y = y, p->amount = 10;
}
void add_corpse(float x, float y) {
    CorpseRecord* c = add_element(corpse_list);
    c->x = x, c->y = y, c->variant = 1;
}
// Streaks 150 pixels to the right, so that they show from the left border.
void add_bullet(float x, float y) {
    BulletRecord* b = add_element(bullet_list);
    b->x = x, b->y = y, b->team = 1, b->vx = 150;
}
void add_blood(float x, float y) {
    BloodDropRecord* d = add_element(blood_list);
    d->x = x, d->y = y;
}

const Kind KINDS[] = {
    {"grenade", add_grenade, Seen::Quads, Cull::None, 0, false, -4, -4, 8, 8, GRENADE, true, false},
    // The mount covers the barrel.
    {"mounted_gun", add_gun, Seen::Quads, Cull::None, 0, false, 0, 0, 64, 64, MOUNT, false, false},
    {"guided_missile", add_missile, Seen::Quads, Cull::Margin, 64, false, -16, -16, 32, 32, MISSILE,
     true, false},
    {"explosion", add_explosion, Seen::Quads, Cull::Box, 64, false, 0, 0, 40, 24, EXPLOSION, true,
     false},
    {"rocket", add_rocket, Seen::Quads, Cull::Margin, 100, true, 4, 5, 12, 6, ROCKET, true, false},
    {"smoke", add_smoke, Seen::Screen, Cull::Margin, 100, true, 0, 0, BIG, BIG, SMOKE, true, true},
    {"pickup", add_pickup, Seen::Screen, Cull::Margin, 100, true, 0, 0, BIG, BIG, MEDKIT, true,
     true},
    {"corpse", add_corpse, Seen::Screen, Cull::Margin, 100, true, 0, 0, BIG, BIG, CORPSE, true,
     false},
    {"bullet", add_bullet, Seen::Lines, Cull::Margin, 100, true, 0, 0, 0, 0, 0, false, false},
    {"blood_drop", add_blood, Seen::Lines, Cull::Margin, 100, true, 0, 0, 0, 0, 0, false, false},
};
const Kind& GUN_KIND = KINDS[1];
const Kind& ROCKET_KIND = KINDS[4];
const Kind& PICKUP_KIND = KINDS[6];
const Kind& BULLET_KIND = KINDS[8];

// A picture of one colour whose top-left 3 x 3 pixels are magenta.
void make_keyed_corner(int n, int width, int height, uint32_t colour, bool texture) {
    if (texture)
        make_texture(n, width, height, colour);
    else
        make_image(n, width, height, colour);
    paint(n, 0, 0, 3, 3, MAGENTA);
}

// The followed soldier stands at (100, 300) on the screen; his viewer point
// is (112, 315).
class EffectsDrawing : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        make_keyed_corner(SPRITE_GRENADE, 8, 8, GRENADE, true);
        make_texture(SPRITE_MOUNTED_GUN, 64, 64, BARREL);
        make_texture(SPRITE_MOUNTED_GUN_MOUNT, 64, 64, MOUNT);
        make_keyed_corner(SPRITE_GUIDED_MISSILE, 32, 32, MISSILE, true);
        make_keyed_corner(SPRITE_EXPLOSION_BASE + 1, 40, 24, EXPLOSION, true);
        make_keyed_corner(SPRITE_ROCKET, 12, 6, ROCKET, true);
        make_keyed_corner(SPRITE_SMOKE, BIG, BIG, SMOKE, false);
        make_keyed_corner(SPRITE_MEDKIT, BIG, BIG, MEDKIT, false);
        make_keyed_corner(SPRITE_CORPSE_BASE + 1, BIG, BIG, CORPSE, false);
        ASSERT_TRUE(pf::create_sprite(LINE_TARGET, int(W) + 200, int(H) + 200));
        pf::set_quad_off_screen_drop(false);
        varnel_ = &add_soldier(100, 300, "Varnel");
    }
    void TearDown() override { pf::set_quad_off_screen_drop(true); }

    // What a frame draws of the world, without the HUD over it.
    void draw() {
        find_viewer();
        draw_world();
    }
    static void clear_objects() {
        clear_list(grenade_list), clear_list(mounted_gun_list), clear_list(guided_missile_list);
        clear_list(explosion_list), clear_list(rocket_list), clear_list(smoke_list);
        clear_list(pickup_list), clear_list(corpse_list), clear_list(bullet_list);
        clear_list(blood_list);
    }

    // Whether the kind's object alone, at the screen position, is drawn.
    bool drawn(const Kind& k, float sx, float sy) {
        clear_objects();
        k.add(world_x(sx), world_y(sy));
        const int64_t before = pf::quad_triangles_submitted();
        draw();
        // Where the reference point lands; the cases put it on whole pixels or
        // on halves that round to the even one.
        const int px = int(std::nearbyint(sx)), py = int(std::nearbyint(sy));
        switch (k.seen) {
            case Seen::Quads:
                return pf::quad_triangles_submitted() > before;
            case Seen::Screen: {
                // The pixel of the picture's far corner shows from either border.
                const int x = px + k.corner_x + k.width - 1, y = py + k.corner_y + k.height - 1;
                return pf::screen_pixel(x, y) == k.colour;
            }
            case Seen::Lines: {
                EXPECT_TRUE(pf::start_drawing(pf::sprite_output(LINE_TARGET)));
                pf::draw_box(0, 0, int(W) + 200, int(H) + 200, BLACK);
                draw_bullets_and_blood();
                pf::stop_drawing();
                return pf::sprite_pixel(LINE_TARGET, px, py) != BLACK;
            }
        }
        return false;
    }

    SoldierRecord* varnel_;
};

class EachKind : public EffectsDrawing, public ::testing::WithParamInterface<Kind> {};

std::string kind_name(const ::testing::TestParamInfo<Kind>& info) {
    return info.param.name;
}

struct Border {
    const char* where;
    float sx, sy;
    bool drawn;
};

// The borders a kind's culling rule puts around the screen, on them and half
// a pixel past them, as far as the test can see them: pictures on the screen
// from the left and top, lines in the larger target from the right and
// bottom, quads by their triangles everywhere.
std::vector<Border> borders(const Kind& k) {
    std::vector<Border> all;
    const float m = k.margin;
    switch (k.cull) {
        case Cull::None:
            all = {{"far left", -3000, 300, true},
                   {"far right", W + 3000, 300, true},
                   {"far up", 300, -3000, true},
                   {"far down", 300, H + 3000, true}};
            break;
        case Cull::Margin:
            all = {{"left", -m, 300, true},      {"past left", -m - 0.5f, 300, false},
                   {"top", 300, -m, true},       {"past top", 300, -m - 0.5f, false},
                   {"right", W + m, 300, true},  {"past right", W + m + 0.5f, 300, false},
                   {"bottom", 300, H + m, true}, {"past bottom", 300, H + m + 0.5f, false}};
            break;
        case Cull::Box:
            all = {{"left", -m, 300, false},  {"inside left", -m + 0.5f, 300, true},
                   {"top", 300, -m, false},   {"inside top", 300, -m + 0.5f, true},
                   {"right", W, 300, false},  {"inside right", W - 0.5f, 300, true},
                   {"bottom", 300, H, false}, {"inside bottom", 300, H - 0.5f, true}};
            break;
    }
    std::vector<Border> seen;
    for (const Border& b : all) {
        const bool left_or_top = b.sx < 0 || b.sy < 0;
        if (k.seen == Seen::Screen && !left_or_top) continue;
        if (k.seen == Seen::Lines && left_or_top) continue;
        seen.push_back(b);
    }
    return seen;
}

TEST_P(EachKind, IsDrawnOrLeftOutAtItsCullingBorders) {
    const Kind& k = GetParam();
    for (const Border& b : borders(k)) EXPECT_EQ(drawn(k, b.sx, b.sy), b.drawn) << b.where;
}

// A wall between the viewer and the object crosses every sight line to it.
TEST_P(EachKind, IsHiddenBehindTheTerrainOnlyByItsSightRule) {
    const Kind& k = GetParam();
    add_triangle(400, -2000, 470, 300, 400, 2600, 1);
    EXPECT_EQ(drawn(k, 700, 300), !k.sight) << "behind the wall";
    EXPECT_TRUE(drawn(k, 300, 300)) << "in front of the wall";
    varnel_->name = "Nikt";  // nobody followed: nothing hidden
    EXPECT_TRUE(drawn(k, 700, 300)) << "without a viewer";
}

// The picture's rectangle starts at its corner: one pixel up and left of it,
// and one past its far corner, the sky shows.
class EachPicture : public EachKind {};

TEST_P(EachPicture, LiesAtItsPlace) {
    const Kind& k = GetParam();
    const int sx = 500, sy = 400;
    ASSERT_TRUE(drawn(k, float(sx), float(sy)));
    const int x0 = sx + k.corner_x, y0 = sy + k.corner_y;
    const int x1 = x0 + k.width - 1, y1 = y0 + k.height - 1;
    EXPECT_EQ(Rgb{pf::screen_pixel(x1, y1)}, Rgb{k.colour});
    EXPECT_EQ(Rgb{pf::screen_pixel(x0 + 3, y0 + 3)}, Rgb{k.colour});
    EXPECT_EQ(Rgb{pf::screen_pixel(x0 - 1, y0 + 3)}, Rgb{sky(x0 - 1, y0 + 3)});
    EXPECT_EQ(Rgb{pf::screen_pixel(x0 + 3, y0 - 1)}, Rgb{sky(x0 + 3, y0 - 1)});
    EXPECT_EQ(Rgb{pf::screen_pixel(x1 + 1, y1)}, Rgb{sky(x1 + 1, y1)});
    EXPECT_EQ(Rgb{pf::screen_pixel(x1, y1 + 1)}, Rgb{sky(x1, y1 + 1)});
    // The magenta corner: shown by the opaque sprites, keyed out of the rest.
    if (!k.keyed_corner) return;
    const uint32_t corner = pf::screen_pixel(x0 + 1, y0 + 1);
    if (k.opaque)
        EXPECT_EQ(Rgb{corner}, Rgb{MAGENTA});
    else
        EXPECT_EQ(Rgb{corner}, Rgb{sky(x0 + 1, y0 + 1)});
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::ValuesIn(KINDS), kind_name);
// The lines have tests of their own.
constexpr int PICTURE_KINDS = 8;
INSTANTIATE_TEST_SUITE_P(Kinds, EachPicture, ::testing::ValuesIn(KINDS, KINDS + PICTURE_KINDS),
                         kind_name);

TEST_F(EffectsDrawing, MountedGunBarrelLiesUnderItsMount) {
    paint(SPRITE_MOUNTED_GUN_MOUNT, 0, 0, 64, 32, MAGENTA);
    ASSERT_TRUE(drawn(GUN_KIND, 500, 400));
    EXPECT_EQ(Rgb{pf::screen_pixel(532, 410)}, Rgb{BARREL});
    EXPECT_EQ(Rgb{pf::screen_pixel(532, 450)}, Rgb{MOUNT});
}

// Which picture a record shows, by its fields.
struct PictureCase {
    const char* name;
    void (*add)(float x, float y);
    int image;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

const PictureCase PICTURES[] = {
    {"explosion_frame_0_is_image_30",
     [](float x, float y) {
         ExplosionRecord* e = add_element(explosion_list);
         e->x = x, e->y = y;
     },
     SPRITE_BACKBLAST},
    {"explosion_frame_9_is_image_39",
     [](float x, float y) {
         ExplosionRecord* e = add_element(explosion_list);
         e->x = x, e->y = y, e->frame = 9;
     },
     39},
    {"rocket_flying_left_is_image_25", add_rocket, SPRITE_ROCKET},
    {"rocket_flying_right_is_image_27",
     [](float x, float y) {
         RocketRecord* r = add_element(rocket_list);
         r->x = x, r->y = y, r->flies_right = 1;
     },
     27},
    {"medkit_is_image_53", add_pickup, SPRITE_MEDKIT},
    {"rocket_pack_is_image_67",
     [](float x, float y) {
         PickupRecord* p = add_element(pickup_list);
         p->x = x, p->y = y, p->kind = 1;
     },
     SPRITE_ROCKET_PACK},
    {"unknown_pickup_shows_a_medkit",
     [](float x, float y) {
         PickupRecord* p = add_element(pickup_list);
         p->x = x, p->y = y, p->kind = 7;
     },
     SPRITE_MEDKIT},
    {"corpse_variant_10_is_image_66",
     [](float x, float y) {
         CorpseRecord* c = add_element(corpse_list);
         c->x = x, c->y = y, c->variant = 10;
     },
     66},
};

class PictureChoice : public EffectsDrawing, public ::testing::WithParamInterface<PictureCase> {};

std::string picture_name(const ::testing::TestParamInfo<PictureCase>& info) {
    return info.param.name;
}

// Every candidate picture gets its own colour; the one drawn names itself.
TEST_P(PictureChoice, RecordChoosesItsPicture) {
    const int candidates[] = {30, 31, 39, 25, 27, 53, 67, 57, 66};
    const auto colour_of = [](int n) { return pf::rgb(n, 255 - n, 2 * n); };
    for (int n : candidates) {
        const bool texture = n < 40;
        if (texture)
            make_texture(n, 12, 12, colour_of(n));
        else
            make_image(n, 12, 12, colour_of(n));
    }
    clear_objects();
    GetParam().add(world_x(500), world_y(400));
    draw();
    EXPECT_EQ(Rgb{pf::screen_pixel(510, 410)}, Rgb{colour_of(GetParam().image)});
}

INSTANTIATE_TEST_SUITE_P(Records, PictureChoice, ::testing::ValuesIn(PICTURES), picture_name);

// Quads turn to their record's angle rounded to whole degrees: a picture
// whose upper-left half differs from its lower-right half shows the other
// half at its upper left when turned by half a circle.
struct TurnCase {
    const char* name;
    int quad, size;
    int corner_x, corner_y;
    void (*add)(float x, float y, float angle);
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

const TurnCase TURNS[] = {
    {"grenade_heading", SPRITE_GRENADE, 8, -4, -4,
     [](float x, float y, float a) {
         GrenadeRecord* g = add_element(grenade_list);
         g->x = x, g->y = y, g->heading = a;
     }},
    {"gun_barrel_angle", SPRITE_MOUNTED_GUN, 64, 0, 0,
     [](float x, float y, float a) {
         MountedGunRecord* g = add_element(mounted_gun_list);
         g->x = x, g->y = y, g->gun_angle = a;
     }},
    {"gun_mount_tilt", SPRITE_MOUNTED_GUN_MOUNT, 64, 0, 0,
     [](float x, float y, float a) {
         MountedGunRecord* g = add_element(mounted_gun_list);
         g->x = x, g->y = y, g->tilt = a;
     }},
    {"guided_missile_heading", SPRITE_GUIDED_MISSILE, 32, -16, -16,
     [](float x, float y, float a) {
         GuidedMissileRecord* m = add_element(guided_missile_list);
         m->x = x, m->y = y, m->heading = a;
     }},
    {"explosion_angle", SPRITE_EXPLOSION_BASE + 1, 32, 0, 0,
     [](float x, float y, float a) {
         ExplosionRecord* e = add_element(explosion_list);
         e->x = x, e->y = y, e->angle = a, e->frame = 1;
     }},
    {"rocket_angle", SPRITE_ROCKET, 16, 4, 5,
     [](float x, float y, float a) {
         RocketRecord* r = add_element(rocket_list);
         r->x = x, r->y = y, r->angle = a;
     }},
};

class QuadTurn : public EffectsDrawing, public ::testing::WithParamInterface<TurnCase> {};

std::string turn_name(const ::testing::TestParamInfo<TurnCase>& info) {
    return info.param.name;
}

TEST_P(QuadTurn, TurnsToItsAngleInWholeDegrees) {
    const TurnCase& t = GetParam();
    const uint32_t upper = pf::rgb(200, 40, 40), lower = pf::rgb(40, 40, 200);
    make_half_texture(t.quad, t.size, upper, lower);
    // The gun's other picture stays out of the way.
    pf::free_sprite(t.quad == SPRITE_MOUNTED_GUN ? SPRITE_MOUNTED_GUN_MOUNT : SPRITE_MOUNTED_GUN);
    const int x = 500 + t.corner_x + 1, y = 400 + t.corner_y + 1;
    for (float angle : {0.4f, 180.4f, 179.6f, -180.0f, 540.0f}) {
        clear_objects();
        t.add(world_x(500), world_y(400), angle);
        draw();
        const bool turned = angle != 0.4f;
        EXPECT_EQ(Rgb{pf::screen_pixel(x, y)}, Rgb{turned ? lower : upper}) << "angle " << angle;
    }
}

INSTANTIATE_TEST_SUITE_P(Quads, QuadTurn, ::testing::ValuesIn(TURNS), turn_name);

// Rockets are looked at from four points around the viewer: 12 and 16
// pixels off a soldier's point, 128 off a helicopter's, none for another
// kind of viewer.
TEST_F(EffectsDrawing, RocketsAreSeenFromAroundTheViewer) {
    // A short post right of the soldier: it crosses the four lines from
    // around the soldier, but not those from a helicopter's wider box.
    add_triangle(180, 200, 200, 315, 180, 430, 1);
    EXPECT_FALSE(drawn(ROCKET_KIND, 700, 300));
    viewer_kind = "helikopter";
    const int64_t before = pf::quad_triangles_submitted();
    draw_world();
    EXPECT_GT(pf::quad_triangles_submitted(), before) << "seen from a helicopter";
    viewer_kind = "inny";
    clear_list(triangle_list);
    add_triangle(400, -2000, 470, 300, 400, 2600, 1);
    const int64_t hidden_before = pf::quad_triangles_submitted();
    draw_world();
    EXPECT_GT(pf::quad_triangles_submitted(), hidden_before) << "another viewer sees through";
}

// The soldier's viewer box is 12 pixels to either side of his point: a band
// just above him whose top edge starts at the box's left side, x = 100 on
// the screen, catches the line from the upper left corner to a rocket
// straight above him (it passes 100.56 there); one starting a pixel further
// in misses it. Boxes of 13 and 11 would tell the two bands the other way.
struct ViewerBoxCase {
    const char* name;
    float band_left;
    bool hidden;
};

void PrintTo(const ViewerBoxCase& c, std::ostream* out) {
    *out << c.name;
}

class RocketViewerBox : public EffectsDrawing,
                        public ::testing::WithParamInterface<ViewerBoxCase> {};

TEST_P(RocketViewerBox, IsTwelvePixelsToEitherSideOfASoldier) {
    const ViewerBoxCase& c = GetParam();
    add_triangle(c.band_left, 285, 200, 285, c.band_left, 295, 1);
    // Its point (x + 8, y + 8) at (112, 0), above the viewer point (112, 315).
    EXPECT_EQ(drawn(ROCKET_KIND, 104, -8), !c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Bands, RocketViewerBox,
                         ::testing::Values(ViewerBoxCase{"from_the_box_side", 100, true},
                                           ViewerBoxCase{"one_pixel_inside_it", 101, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A viewer at the int limits: the points around him wrap like every other
// int sum instead of overflowing, and a rocket inside a rock is still hidden
// from him, one in the open still drawn.
struct LimitViewer {
    const char* name;
    const char* kind;
    int32_t x, y;
};

void PrintTo(const LimitViewer& c, std::ostream* out) {
    *out << c.name;
}

class RocketViewerAtTheLimits : public EffectsDrawing,
                                public ::testing::WithParamInterface<LimitViewer> {};

TEST_P(RocketViewerAtTheLimits, WrapsThePointsAroundHim) {
    const LimitViewer& c = GetParam();
    const auto drawn_from_the_limit = [&] {
        const int64_t before = pf::quad_triangles_submitted();
        find_viewer();
        EXPECT_EQ(viewer_found, 1);
        viewer_kind = c.kind;
        viewer_x = c.x, viewer_y = c.y;
        draw_world();
        return pf::quad_triangles_submitted() > before;
    };
    clear_objects();
    add_rocket(world_x(700), world_y(300));
    EXPECT_TRUE(drawn_from_the_limit()) << "in the open";
    add_triangle(680, 280, 740, 290, 700, 340, 1);  // around its point (708, 308)
    EXPECT_FALSE(drawn_from_the_limit()) << "inside the rock";
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, RocketViewerAtTheLimits,
    ::testing::Values(LimitViewer{"soldier_at_the_right", "kolo", INT32_MAX, 415},
                      LimitViewer{"soldier_at_the_left", "kolo", INT32_MIN, 415},
                      LimitViewer{"soldier_at_the_bottom", "kolo", 312, INT32_MAX},
                      LimitViewer{"soldier_at_the_top", "kolo", 312, INT32_MIN},
                      LimitViewer{"helicopter_at_the_right", "helikopter", INT32_MAX, 415},
                      LimitViewer{"helicopter_at_the_top", "helikopter", 312, INT32_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

// A rock that cuts only the upper lines to a rocket or a pickup leaves it
// seen; a bullet on one of those lines is hidden.
TEST_F(EffectsDrawing, FourLineKindsNeedOneTriangleAcrossAllFour) {
    add_triangle(380, 309, 430, 309, 405, 200, 1);
    EXPECT_TRUE(drawn(ROCKET_KIND, 700, 300)) << "rocket";
    EXPECT_TRUE(drawn(PICKUP_KIND, 700, 300)) << "pickup";
    EXPECT_FALSE(drawn(BULLET_KIND, 700, 300)) << "bullet";
}

// The one-line kinds are looked at on their own test points: smoke at
// (x + 1, y + 1), corpses at (x + 23, y), bullets and blood at (x, y). A
// sliver whose lower edge runs between the lines to (700, 300) and
// (701, 301) tells the first two apart; a post right of (700, 300) stands
// only on the line to a corpse's point.
struct SightCase {
    const char* name;
    int kind;
    float x1, y1, x2, y2, x3, y3;
    bool hidden;
};

void PrintTo(const SightCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr float SLIVER[6] = {650, 301, 699, 301, 675, 290};
constexpr float POST[6] = {715, 280, 719, 300, 715, 320};

const SightCase SIGHTS[] = {
    {"smoke_below_the_sliver", 5, SLIVER[0], SLIVER[1], SLIVER[2], SLIVER[3], SLIVER[4], SLIVER[5],
     false},
    {"bullet_behind_the_sliver", 8, SLIVER[0], SLIVER[1], SLIVER[2], SLIVER[3], SLIVER[4],
     SLIVER[5], true},
    {"blood_behind_the_sliver", 9, SLIVER[0], SLIVER[1], SLIVER[2], SLIVER[3], SLIVER[4], SLIVER[5],
     true},
    {"corpse_behind_the_post", 7, POST[0], POST[1], POST[2], POST[3], POST[4], POST[5], true},
    {"bullet_before_the_post", 8, POST[0], POST[1], POST[2], POST[3], POST[4], POST[5], false},
    {"smoke_before_the_post", 5, POST[0], POST[1], POST[2], POST[3], POST[4], POST[5], false},
};

class LookedAt : public EffectsDrawing, public ::testing::WithParamInterface<SightCase> {};

std::string sight_name(const ::testing::TestParamInfo<SightCase>& info) {
    return info.param.name;
}

TEST_P(LookedAt, DecidesWhatIsHidden) {
    const SightCase& c = GetParam();
    add_triangle(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 1);
    EXPECT_EQ(drawn(KINDS[c.kind], 700, 300), !c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Points, LookedAt, ::testing::ValuesIn(SIGHTS), sight_name);

// Where each kind is looked at, pixel by pixel. A long thin wedge of rock
// holds the viewer point (112, 315) and, near the object, one pixel only: a
// sight line that stays inside the wedge crosses none of its sides, one that
// leaves it does. So the object is seen through the wedge only when the
// wedge reaches the kind's test point (for pickups one of its four points),
// and hidden when the wedge reaches a pixel beside it. The wedge runs from
// behind the viewer along (2, 1) to one pixel past its end; 2.2 pixels from
// its tip it is 0.3 pixels wide, and every pixel beside its end lies 0.45 or
// more off its axis.
struct SightPointCase {
    const char* name;
    int kind;
    int dx, dy;  // the test point from the record's position
};

void PrintTo(const SightPointCase& c, std::ostream* out) {
    *out << c.name;
}

void add_wedge_to(int x, int y) {
    add_triangle(-13, 315, 37, 215, float(x + 2), float(y + 1), 1);
}

class TestPoint : public EffectsDrawing, public ::testing::WithParamInterface<SightPointCase> {};

TEST_P(TestPoint, IsTheOnePixelTheWedgeMustReach) {
    const SightPointCase& c = GetParam();
    const int px = 712, py = 615;  // 600 and 300 from the viewer point
    const Kind& k = KINDS[c.kind];
    add_wedge_to(px, py);
    EXPECT_TRUE(drawn(k, float(px - c.dx), float(py - c.dy))) << "through the wedge";
    const int beside[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [ex, ey] : beside) {
        clear_list(triangle_list);
        add_wedge_to(px + ex, py + ey);
        EXPECT_FALSE(drawn(k, float(px - c.dx), float(py - c.dy)))
            << "wedge to the pixel at " << ex << ", " << ey;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TestPoint,
                         ::testing::Values(SightPointCase{"smoke", 5, 1, 1},
                                           SightPointCase{"corpse", 7, 23, 0},
                                           SightPointCase{"bullet", 8, 0, 0},
                                           SightPointCase{"blood_drop", 9, 0, 0},
                                           SightPointCase{"pickup_top_left", 6, 0, 0},
                                           SightPointCase{"pickup_bottom_left", 6, 0, 8},
                                           SightPointCase{"pickup_top_right", 6, 8, 0},
                                           SightPointCase{"pickup_bottom_right", 6, 8, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The streak shows where the bullet's next move takes it: from its position
// to the middle in the lighter colour, on to the head in the darker, and a
// black head pixel for every team.
struct BulletCase {
    const char* name;
    int team;
    uint32_t rear, front;  // BLACK: nothing drawn there
};

void PrintTo(const BulletCase& c, std::ostream* out) {
    *out << c.name;
}

const BulletCase BULLETS[] = {
    {"team_1", 1, pf::rgb(255, 255, 51), pf::rgb(214, 218, 4)},
    {"team_2", 2, pf::rgb(255, 125, 125), pf::rgb(181, 0, 0)},
    {"team_0_only_the_head", 0, BLACK, BLACK},
    {"team_3_only_the_head", 3, BLACK, BLACK},
};

class BulletStreak : public EffectsDrawing, public ::testing::WithParamInterface<BulletCase> {};

std::string bullet_name(const ::testing::TestParamInfo<BulletCase>& info) {
    return info.param.name;
}

TEST_P(BulletStreak, RunsToTheNextPosition) {
    const BulletCase& c = GetParam();
    // From (300, 401) rounded; the head (340.6, 380.8) and the middle
    // (320.3, 390.9) rounded on their own.
    BulletRecord* b = add_element(bullet_list);
    b->x = world_x(300.4f), b->y = world_y(400.6f);
    b->team = int8_t(c.team), b->vx = 40.6f, b->vy = -20.2f;
    draw();
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(LINE_TARGET)));
    pf::draw_box(0, 0, int(W) + 200, int(H) + 200, MAGENTA);
    draw_bullets_and_blood();
    pf::stop_drawing();
    const auto at = [](int x, int y) {
        const uint32_t p = pf::sprite_pixel(LINE_TARGET, x, y);
        return Rgb{p == MAGENTA ? BLACK : p};
    };
    EXPECT_EQ(at(300, 401), Rgb{c.rear});
    EXPECT_EQ(at(310, 396), Rgb{c.rear});
    EXPECT_EQ(at(320, 391), Rgb{c.front});  // the front half is drawn over the rear's end
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 341, 381)}, Rgb{BLACK});
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 342, 380)}, Rgb{MAGENTA});
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 299, 401)}, Rgb{MAGENTA});
}

INSTANTIATE_TEST_SUITE_P(Teams, BulletStreak, ::testing::ValuesIn(BULLETS), bullet_name);

// A drop's tail lies 5 pixels behind it on its way, half a pixel up before
// the rounding; drops show while blood is switched off.
struct DropCase {
    const char* name;
    float direction;
    int tail_x, tail_y;  // from the drop at (500, 400)
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

const DropCase DROPS[] = {
    {"moving_left", 0, 5, 0},  // 399.5 rounds to 400
    {"moving_up", 90, 0, 4},   // 404.5 rounds to 404
    {"moving_right", 180, -5, 0},
    {"moving_down", 270, 0, -6},  // 394.5 rounds to 394
};

class BloodStreak : public EffectsDrawing, public ::testing::WithParamInterface<DropCase> {};

std::string drop_name(const ::testing::TestParamInfo<DropCase>& info) {
    return info.param.name;
}

TEST_P(BloodStreak, TailTrailsTheDrop) {
    const DropCase& c = GetParam();
    blood_enabled = 0;
    BloodDropRecord* d = add_element(blood_list);
    d->x = world_x(500), d->y = world_y(400), d->direction = c.direction;
    draw();
    const int tx = 500 + c.tail_x, ty = 400 + c.tail_y;
    EXPECT_EQ(Rgb{pf::screen_pixel(500, 400)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::screen_pixel(tx, ty)}, Rgb{RED});
    // One past the tail, on the line's own direction, is sky.
    const int sx = tx + (c.tail_x > 0) - (c.tail_x < 0), sy = ty + (c.tail_y > 0) - (c.tail_y < 0);
    EXPECT_EQ(Rgb{pf::screen_pixel(sx, sy)}, Rgb{sky(sx, sy)});
    const int bx = 500 - (c.tail_x > 0) + (c.tail_x < 0),
              by = 400 - (c.tail_y > 0) + (c.tail_y < 0);
    EXPECT_EQ(Rgb{pf::screen_pixel(bx, by)}, Rgb{sky(bx, by)});
}

INSTANTIATE_TEST_SUITE_P(Directions, BloodStreak, ::testing::ValuesIn(DROPS), drop_name);

// The tail is rounded in the world before it is shifted to the screen; the
// drop's own end is shifted unrounded and rounded once, on the screen. With a
// view scrolled by a fraction of a pixel the two differ.
TEST_F(EffectsDrawing, BloodStreakEndIsRoundedOnceOnTheScreen) {
    BloodDropRecord* d = add_element(blood_list);
    d->x = 100.4f, d->y = 100.4f, d->direction = 0;
    draw();
    scroll_x = 0.4f, scroll_y = 0.4f;
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(LINE_TARGET)));
    pf::draw_box(0, 0, int(W) + 200, int(H) + 200, MAGENTA);
    draw_bullets_and_blood();
    pf::stop_drawing();
    // Tail (105.4, 99.9) rounds to (105, 100), on the screen (105, 100); the
    // drop's end (100.8, 100.8) on the screen rounds to (101, 101).
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 105, 100)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 101, 101)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::sprite_pixel(LINE_TARGET, 100, 100)}, Rgb{MAGENTA});
}

// Explosions come before rockets in the batch: where the two overlap, the
// rocket shows, though it was made first.
TEST_F(EffectsDrawing, RocketsAreDrawnOverExplosions) {
    add_rocket(world_x(500), world_y(400));     // its picture at (504, 405)
    add_explosion(world_x(500), world_y(400));  // 40 x 24 at (500, 400)
    draw();
    EXPECT_EQ(Rgb{pf::screen_pixel(510, 408)}, Rgb{ROCKET});
    EXPECT_EQ(Rgb{pf::screen_pixel(530, 415)}, Rgb{EXPLOSION});
}

// Later elements of a list cover earlier ones. Grenades lie under the
// soldiers, explosions and rockets over them, the triangles over the whole
// batch, and smoke, pickups and corpses over the triangles.
TEST_F(EffectsDrawing, ListOrderAndLayers) {
    varnel_->name = "Nikt";  // the objects lie inside the rock: nobody looks
    const uint32_t rock = pf::rgb(100, 100, 110), torso = pf::rgb(30, 30, 200);
    const uint32_t second = pf::rgb(10, 200, 200);
    make_texture(1, 16, 16, rock);
    make_texture(SPRITE_TORSO, 14, 12, torso);      // at the soldier's (5, 7)
    make_texture(SPRITE_TORSO + 4, 14, 12, torso);  // facing left
    make_image(SPRITE_ROCKET_PACK, BIG, BIG, second);
    add_triangle(480, 380, 700, 380, 480, 600, 1);
    add_pickup(world_x(500), world_y(400));
    PickupRecord* later = add_element(pickup_list);
    later->x = world_x(510), later->y = world_y(410), later->kind = 1;
    add_grenade(world_x(600), world_y(390));  // under the rock
    add_soldier(300, 300, "Kowal");
    add_grenade(world_x(310), world_y(312));    // under the torso
    add_rocket(world_x(301), world_y(303));     // over it, at (305, 308)
    add_explosion(world_x(312), world_y(314));  // over it too
    draw();
    EXPECT_EQ(Rgb{pf::screen_pixel(505, 405)}, Rgb{MEDKIT});
    EXPECT_EQ(Rgb{pf::screen_pixel(515, 415)}, Rgb{second});
    EXPECT_TRUE(close(pf::screen_pixel(600, 390), rock))
        << "pixel " << Rgb{pf::screen_pixel(600, 390)};
    EXPECT_EQ(Rgb{pf::screen_pixel(308, 315)}, Rgb{torso});
    EXPECT_EQ(Rgb{pf::screen_pixel(311, 310)}, Rgb{ROCKET});
    EXPECT_EQ(Rgb{pf::screen_pixel(317, 317)}, Rgb{EXPLOSION});
}

}  // namespace
