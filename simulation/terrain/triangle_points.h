// Points against the terrain triangles: which of a few points lie strictly
// inside some triangle of triangle_list, the test that the blood drops,
// corpses, grenades, rockets, guided missiles, packages and mounted guns make
// against every triangle. The game's way looks only at the triangles whose
// box holds a point, through the triangle grid, which must be up to date
// (prepare_triangle_points, once per pass: no pass moves a triangle); the
// plain way walks the whole list. Both give the same flags and leave the last
// triangle current, as the walk does; the way is chosen by
// SearchMethods::triangle_points (simulation/search_methods.h).
#pragma once
#include <cstdint>

void prepare_triangle_points();

// How a pass takes the triangles' corners: wrapped into an int32 (as every
// float stored into an int is), or only when an int32 holds each corner
// (else the triangle holds no point).
enum class TriangleCorners { Wrapped, InInt32 };
// Which triangles count: all, or only the solid ones (water, materials 2 to
// 6, does not).
enum class TriangleMaterials { All, Solid };

struct TrianglePoint {
    int32_t x = 0, y = 0;
    bool valid = true;    // false: never inside
    bool inside = false;  // the answer
};

// Sets `inside` of each valid point that lies strictly inside a triangle that
// counts; the others are left as they were.
void find_points_in_triangles(TrianglePoint* points, int count, TriangleCorners corners,
                              TriangleMaterials materials);
