// Golden frames of the world drawing: each scene is composed headless with the
// game's generated pictures and compared exactly with its reference picture in
// tests/rendering/golden/. To regenerate the references on purpose:
//     BELMORAK_REGENERATE_GOLDEN=1 ctest --test-dir build-test -R 'rendering\.Golden'
// and look at them before committing. A failing frame is saved as
// golden-actual/<name>.actual.png (and .diff.png) in the build folder.
#include <cstdint>
#include <gtest/gtest.h>

#include "core/snow.h"
#include "core/world.h"

#include "tests/rendering/golden.h"

namespace {

using namespace golden;

constexpr int WEAPON_COUNT = 8;    // none, rifle, bazooka, machine gun, shotgun, pistol,
                                   // guided-missile launcher, grenade
constexpr int HEADGEAR_COUNT = 6;  // none and the five kinds
constexpr int BACKPACK_COUNT = 5;  // none and the four kinds

// The soldiers of the grids have no names, so no labels stand over their
// headgear. Eight columns of 50 pixels.
float column_x(int column) {
    return 13.0f + 50.0f * float(column);
}

// Every weapon in hand, facing right and left, aimed 30 degrees up (a ready
// bazooka) and 20 degrees down (a bazooka still being readied, turned off the
// aim by its readiness and drawn lower), with the headgear and backpacks
// changing along the rows.
TEST_F(GoldenFrame, SoldiersWithEveryWeapon) {
    struct Row {
        bool right;
        double degrees_up;
        int bazooka_ready;
    };
    const Row rows[] = {{true, 30, 100}, {false, 30, 100}, {true, -20, 40}, {false, -20, 40}};
    for (int r = 0; r < 4; ++r)
        for (int weapon = 0; weapon < WEAPON_COUNT; ++weapon) {
            SoldierRecord& s = add_soldier(column_x(weapon), 30.0f + 72.0f * float(r), "");
            s.weapon = int8_t(weapon);
            s.helmet = int8_t((weapon + r) % HEADGEAR_COUNT);
            s.backpack = int8_t((weapon + 2 * r) % BACKPACK_COUNT);
            if (weapon == 2) s.weapon_ready = int8_t(rows[r].bazooka_ready);
            aim(s, rows[r].right, rows[r].degrees_up);
        }
    draw();
    expect_matches("soldiers_weapons");
}

// Every headgear and backpack on both facings: walking without a target
// (the layers turned to 360 and 180 degrees), then aiming 30 degrees up and
// 45 degrees down with a rifle.
TEST_F(GoldenFrame, SoldiersWithEveryHeadgearAndBackpack) {
    for (int r = 0; r < 6; ++r)
        for (int column = 0; column < 8; ++column) {
            SoldierRecord& s = add_soldier(column_x(column), 24.0f + 48.0f * float(r), "");
            s.helmet = int8_t(column % HEADGEAR_COUNT);
            s.backpack = int8_t((column + r) % BACKPACK_COUNT);
            const bool right = r % 2 == 0;
            if (r < 2) {
                walk_towards(s, right);
            } else {
                s.weapon = 1;
                aim(s, right, r < 4 ? 30 : -45);
            }
        }
    draw();
    expect_matches("soldiers_headgear_backpacks");
}

// The legs of every pose; the animation frames include halves and fractions,
// which round to the nearest frame (ties to even).
TEST_F(GoldenFrame, SoldiersInEveryPose) {
    struct Cell {
        float pose, frame;
        bool right;
    };
    const float frames[8] = {1, 2.5f, 3.5f, 4.6f, 6.4f, 7.5f, 8.5f, 9};
    const Cell first_row[8] = {{0, 0, true}, {0, 0, false}, {3, 0, true}, {3, 0, false},
                               {6, 0, true}, {6, 0, false}, {7, 0, true}, {0, 0, true}};
    for (int column = 0; column < 8; ++column) {
        const Cell& c = first_row[column];
        // The last one stands half a pixel off the grid: each layer's position
        // is rounded on its own.
        const float half = column == 7 ? 0.5f : 0.0f;
        SoldierRecord& s = add_soldier(column_x(column) + half, 20.0f + half, "");
        s.pose = c.pose, s.anim_frame = c.frame;
        walk_towards(s, c.right);
    }
    const float poses[3] = {1, 2, 4};
    for (int r = 0; r < 3; ++r)
        for (int column = 0; column < 8; ++column) {
            SoldierRecord& s = add_soldier(column_x(column), 90.0f + 70.0f * float(r), "");
            s.pose = poses[r], s.anim_frame = frames[column];
            s.weapon = 5;
            if (poses[r] == 4)
                aim(s, column % 2 == 0, 10);
            else
                walk_towards(s, poses[r] == 1);
        }
    draw();
    expect_matches("soldiers_poses");
}

// Climbing on ladders (the ladders are drawn behind the soldiers) and falling
// with the parachute open, with it still closed (slower than the fall cap)
// and without one.
TEST_F(GoldenFrame, SoldiersClimbingAndParachuting) {
    const float frames[4] = {1, 3.5f, 5.6f, 9};
    for (int column = 0; column < 8; ++column) {
        const float x = column_x(column);
        add_ladder(x - 2, 10, 28, 110.4f);
        SoldierRecord& s = add_soldier(x, 40, "");
        s.pose = 5, s.anim_frame = frames[column % 4];
        s.helmet = int8_t(1 + column % 5);
        s.weapon = int8_t(column < 4 ? 0 : 1);
        walk_towards(s, column % 2 == 0);
    }
    struct Fall {
        float speed;
        int has_parachute;
        bool right;
    };
    const Fall falls[6] = {{6, 1, true},    {6, 1, false}, {9, 1, true},
                           {5.5f, 1, true}, {6, 0, false}, {6, 1, false}};
    for (int k = 0; k < 6; ++k) {
        SoldierRecord& s = add_soldier(30.0f + 65.0f * float(k), 200, "");
        s.pose = 4, s.anim_frame = 5;
        s.vertical_speed = falls[k].speed;
        s.has_parachute = int8_t(falls[k].has_parachute);
        s.helmet = 1;
        s.backpack = 1;
        s.weapon = int8_t(k == 5 ? 2 : 1);
        aim(s, falls[k].right, 15);
    }
    draw();
    expect_matches("soldiers_climbing_parachuting");
}

// Labels over the soldiers' heads in their colours with their shadows: the
// followed player green, allies yellow, visible enemies and a neutral red;
// an enemy behind a triangle has neither body nor label, an ally behind one
// keeps his label. Long names show their first six letters, and the labels
// stand over the soldiers next to them.
TEST_F(GoldenFrame, SoldierNames) {
    SoldierRecord& player = add_soldier(20, 140, "Varnel");
    aim(player, true, 0);
    add_soldier(70, 60, "Kowal");
    add_soldier(90, 66, "Bartoszewicz");
    SoldierRecord& enemy = add_soldier(150, 60, "Wrog");
    enemy.team = 2;
    SoldierRecord& neutral = add_soldier(220, 60, "Cywil");
    neutral.team = 0;
    SoldierRecord& crowd = add_soldier(170, 200, "Zolnierz");
    crowd.team = 2;
    add_soldier(182, 214, "Nowak");
    // Behind a narrow rock on the right: one triangle blocks all four lines
    // from the player to each of them.
    add_triangle(300, 110, 315, 230, 290, 230, 1);
    SoldierRecord& hidden_enemy = add_soldier(340, 180, "Ukryty");
    hidden_enemy.team = 2;
    add_soldier(345, 130, "Sojusz");
    draw();
    expect_matches("soldier_names");
}

// A hut with its cover: while the followed player stands outside, the cover
// hides the allies inside and their labels; once the player is inside, the
// cover is gone and they show, the one in the doorway behind its frame (the
// front layer).
void add_hut_with_the_player_at(float player_x) {
    add_piece("chata", 1, 56, 70);
    add_soldier(player_x, 218, "Varnel");
    add_soldier(190, 218, "Kowal");
    add_soldier(298, 218, "Nowak");
}

TEST_F(GoldenFrame, TerrainPieceCoverWithTheViewerOutside) {
    add_hut_with_the_player_at(10);
    draw();
    expect_matches("terrain_cover_outside");
}

TEST_F(GoldenFrame, TerrainPieceCoverWithTheViewerInside) {
    add_hut_with_the_player_at(120);
    draw();
    expect_matches("terrain_cover_inside");
}

// Triangles of every material over the soldiers of the same batch: rock over
// legs, grass over a head, see-through water over a body; corners stored
// clockwise and counter-clockwise (the texture's two halves); and three overlapping triangles of
// two materials, which come out of the batch in the one-step-behind order (the first rock, the
// second rock, then the grass).
TEST_F(GoldenFrame, TrianglesInFrontOfSoldiers) {
    followed_unit_name = "Nikt";  // nobody followed: nobody hidden
    add_soldier(20, 60, "Kowal");
    add_triangle(10, 80, 60, 80, 35, 110, 1);
    add_soldier(90, 60, "Nowak");
    add_triangle(85, 50, 125, 55, 100, 75, 7);
    add_soldier(160, 60, "Wrog");
    add_triangle(150, 55, 200, 55, 175, 100, 3);
    const int materials[5] = {1, 7, 8, 9, 10};
    for (int k = 0; k < 5; ++k) {
        const float x = 20.0f + 75.0f * float(k);
        add_triangle(x, 140, x + 50, 140, x, 190, materials[k]);            // clockwise
        add_triangle(x + 60, 200, x + 60, 150, x + 10, 200, materials[k]);  // the other way
    }
    add_triangle(240, 10, 300, 10, 240, 90, 1);
    add_triangle(260, 30, 320, 30, 260, 110, 7);
    add_triangle(280, 50, 340, 50, 280, 130, 1);
    add_soldier(330, 230, "Zolnierz");
    add_triangle(300, 250, 390, 250, 360, 290, 5);
    draw();
    expect_matches("triangles_over_soldiers");
}

// The snow as the start-up spread it, falling and spinning for three frames
// behind a bunker and the followed soldier inside it (so that its cover is
// left out and the room shows). The view stays where the start-up
// left it (at the world's origin), so that no jump of the camera moves the
// flakes.
TEST_F(GoldenFrame, Snow) {
    snow_enabled = 1;
    simulation_running = 1;
    scroll_x = scroll_y = 0;
    add_piece("bunkier", 1, 40 + SCROLL_X, 130 + SCROLL_Y);
    add_soldier(150 + SCROLL_X, 246 + SCROLL_Y, "Varnel");
    for (int k = 0; k < 3; ++k) draw();
    expect_matches("snow");
}

// Flakes of every kind crowded over one another, over the screen's edges and
// beyond them, falling and spinning for three frames: where flakes overlap,
// the later one lies on top.
TEST_F(GoldenFrame, CrowdedSnow) {
    snow_enabled = 1;
    simulation_running = 1;
    scroll_x = scroll_y = 0;
    snow_view_x = snow_view_y = 0;
    uint32_t state = 12345;
    auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % uint32_t(range));
    };
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        if (i % 2 == 0) {  // a crowd in a small box
            snow_x[i] = float(150 + next(100));
            snow_y[i] = float(100 + next(80));
        } else {  // the whole screen and a band around it
            snow_x[i] = float(next(SCREEN_W + 60) - 30);
            snow_y[i] = float(next(SCREEN_H + 60) - 30);
        }
        snow_size[i] = int8_t(1 + next(10));
    }
    for (int k = 0; k < 3; ++k) draw();
    expect_matches("snow_crowded");
}

// One of each projectile, gun and effect with the generated pictures, nobody
// followed: grenades at rest and turned in flight; mounted guns with their
// barrels turned and one mount tilted; guided missiles on two headings; the
// nine explosion frames, turned; rockets flying left and right, level and
// climbing; smoke puffs; both pickups; the ten corpses; bullet streaks of
// both teams and of no team (the head alone); blood drops on four headings.
TEST_F(GoldenFrame, ProjectilesGunsAndEffects) {
    const auto at_x = [](float sx) { return VIEW.world_x(sx); };
    const auto at_y = [](float sy) { return VIEW.world_y(sy); };
    const float grenade_headings[3] = {0, 135, 250.4f};
    for (int k = 0; k < 3; ++k) {
        GrenadeRecord* g = add_element(grenade_list);
        g->x = at_x(14.0f + 16.0f * float(k)), g->y = at_y(30), g->heading = grenade_headings[k];
    }
    const float guns[3][2] = {{0, 0}, {0, 60}, {-12, 300}};  // tilt, barrel
    for (int k = 0; k < 3; ++k) {
        MountedGunRecord* g = add_element(mounted_gun_list);
        g->x = at_x(70.0f + 70.0f * float(k)), g->y = at_y(4);
        g->tilt = guns[k][0], g->gun_angle = guns[k][1];
    }
    const float missile_headings[2] = {45, 270};
    for (int k = 0; k < 2; ++k) {
        GuidedMissileRecord* m = add_element(guided_missile_list);
        m->x = at_x(300.0f + 50.0f * float(k)), m->y = at_y(40), m->heading = missile_headings[k];
    }
    for (int f = 1; f <= 9; ++f) {
        ExplosionRecord* e = add_element(explosion_list);
        e->x = at_x(8.0f + 43.0f * float(f - 1)), e->y = at_y(82);
        e->frame = int8_t(f), e->angle = 40.0f * float(f);
    }
    const float rockets[4][2] = {{0, 0}, {0, -20}, {1, 0}, {1, -30}};  // flies right, angle
    for (int k = 0; k < 4; ++k) {
        RocketRecord* r = add_element(rocket_list);
        r->x = at_x(10.0f + 40.0f * float(k)), r->y = at_y(130);
        r->flies_right = int8_t(rockets[k][0]), r->angle = rockets[k][1];
    }
    for (int k = 0; k < 6; ++k) {
        SmokeRecord* puff = add_element(smoke_list);
        puff->x = at_x(190.0f + 5.0f * float(k)), puff->y = at_y(132.0f - 3.0f * float(k % 3));
        puff->life = 20;
    }
    for (int kind = 0; kind < 2; ++kind) {
        PickupRecord* p = add_element(pickup_list);
        p->x = at_x(260.0f + 30.0f * float(kind)), p->y = at_y(128), p->amount = 20;
        p->kind = int8_t(kind);
    }
    for (int v = 1; v <= 10; ++v) {
        CorpseRecord* c = add_element(corpse_list);
        c->x = at_x(10.0f + 78.0f * float((v - 1) % 5)), c->y = at_y(v <= 5 ? 170.0f : 195.0f);
        c->variant = int8_t(v);
    }
    const float bullets[3][3] = {{1, 20, -4}, {2, -20, 6}, {0, 14, 14}};  // team, vx, vy
    for (int k = 0; k < 3; ++k) {
        BulletRecord* b = add_element(bullet_list);
        b->x = at_x(30.0f + 50.0f * float(k)), b->y = at_y(240);
        b->team = int8_t(bullets[k][0]), b->vx = bullets[k][1], b->vy = bullets[k][2];
    }
    for (int k = 0; k < 4; ++k) {
        BloodDropRecord* d = add_element(blood_list);
        d->x = at_x(220.0f + 20.0f * float(k)), d->y = at_y(245);
        d->direction = 45.0f + 90.0f * float(k);
    }
    followed_unit_name = "Nikt";
    draw();
    expect_matches("projectiles_guns_effects");
}

}  // namespace
