// What a bullet's move touches in the terrain: any triangle (water too) and
// the ground image of any terrain piece. Each test has the game's way and the
// plain way (simulation/projectiles/bullet_pass.h), which answer the same.
#pragma once
#include <cstdint>

// One bullet's move: its position before and after, rounded to whole pixels,
// and where it now is.
struct BulletMove {
    int32_t old_x, old_y, new_x, new_y;
    float x, y;
};

// Brings the grids and the remembered answers up to date with triangle_list
// and terrain_piece_list; once per pass, before any bullet (the terrain does
// not change during the pass).
void prepare_bullet_terrain();
// Ends the pass: only the answers for this pass's bullets at rest are kept.
void finish_bullet_terrain();

// A side of a triangle crosses the move, or the new position lies strictly
// inside it.
int bullet_meets_triangles(const BulletMove& move);
int bullet_meets_triangles_plain(const BulletMove& move);
// The bullet's probe image shares a pixel with the ground image of a piece
// whose box holds the bullet's position.
int bullet_meets_pieces(const BulletMove& move);
int bullet_meets_pieces_plain(const BulletMove& move);

// The searches bullet_meets_triangles has made.
int64_t triangle_searches_made();
