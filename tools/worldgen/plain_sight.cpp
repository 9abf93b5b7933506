/*
 * Answers whether sight lines are blocked by testing every triangle in the list directly, with
 * corners converted by to_int32.
 */
#include "tools/worldgen/plain_sight.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/world.h"

namespace worldgen {

bool plain_crosses(const SightLine& l, const TriangleRecord& t) {
    return segment_crosses_triangle(l.ax, l.ay, l.bx, l.by, to_int32(t.x1), to_int32(t.y1),
                                    to_int32(t.x2), to_int32(t.y2), to_int32(t.x3),
                                    to_int32(t.y3)) == 1;
}

bool plain_hidden(const SightLine& line) {
    // When viewer_found is not 1, nothing is hidden, whatever the triangles are.
    if (viewer_found != 1) return false;
    for (const TriangleRecord& t : triangle_list)
        if (plain_crosses(line, t)) return true;
    return false;
}

bool plain_hidden(const SightLine (&lines)[4]) {
    if (viewer_found != 1) return false;
    for (const TriangleRecord& t : triangle_list) {
        bool all = true;
        // Four different triangles that each cross one segment do not hide the box.
        for (const SightLine& l : lines) all = all && plain_crosses(l, t);
        if (all) return true;
    }
    return false;
}

}  // namespace worldgen
