// Each of the game's searches below has a plain twin: the walk over every
// record the search could touch, with no grid, list or memory to narrow it.
// A plain method gives the same results and the same random draws and leaves
// the lists' current elements as the game's method does; it is slow, and
// stays for the tests and the benches, which hold the game's methods to it.
// The game itself never leaves its own methods (the defaults).
#pragma once
#include <cstdint>

enum class SearchMethod : uint8_t { Game, Plain };

struct SearchMethods {
    // The soldiers that the targeting step tests (simulation/targeting/soldier_targeting.h).
    SearchMethod targeting = SearchMethod::Game;
    // The triangles across a sight line (simulation/targeting/line_of_sight.h).
    SearchMethod sight_lines = SearchMethod::Game;
    // The triangles, and apart from them the terrain pieces, that a soldier's
    // probes test (simulation/soldiers/soldier_probes.h).
    SearchMethod probe_triangles = SearchMethod::Game;
    SearchMethod probe_pieces = SearchMethod::Game;
    // What a bullet touches (simulation/projectiles/bullet_pass.h).
    SearchMethod bullets = SearchMethod::Game;
    // What the pilots' targeting and the helicopters' hull and hit steps test.
    // The game's way looks only at the triangles near the hull points, through
    // the triangle grid; at the bullets and rockets in the cells under the hit
    // polygon's bounding box (during the pass; a hit step called on its own
    // skips those outside the box before the polygon test); and at the
    // soldiers near the helicopter, the ones of the sought name and the riders
    // counted once per pass. The plain way tests every solid triangle, every
    // bullet and rocket in full and walks the soldiers whole.
    SearchMethod helicopters = SearchMethod::Game;
    // The triangles around the points of effects and projectiles
    // (simulation/terrain/triangle_points.h), and the terrain pieces under
    // blood drops and grenades, through the piece grid.
    SearchMethod triangle_points = SearchMethod::Game;
    // The computer soldiers' route search (simulation/routes/route_search.h).
    SearchMethod routes = SearchMethod::Game;
};

constexpr SearchMethods ALL_PLAIN_SEARCHES{
    SearchMethod::Plain, SearchMethod::Plain, SearchMethod::Plain, SearchMethod::Plain,
    SearchMethod::Plain, SearchMethod::Plain, SearchMethod::Plain, SearchMethod::Plain};

void set_search_methods(const SearchMethods& methods);
const SearchMethods& search_methods();
