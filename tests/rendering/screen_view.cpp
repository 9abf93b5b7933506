/*
 * ScreenView maps a screen position to the world by subtracting the held scroll. hold() writes
 * that scroll and the stopped, snowless state into the game's globals. The add functions append
 * records at the mapped positions and return references, so tests can change materials or names
 * afterwards.
 */
#include "tests/rendering/screen_view.h"

#include <cstdint>

#include "core/world.h"

void ScreenView::hold() const {
    simulation_running = 0;
    snow_enabled = 0;
    ::scroll_x = scroll_x;
    ::scroll_y = scroll_y;
}

TriangleRecord& ScreenView::add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                         int material) const {
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = world_x(x1), t->y1 = world_y(y1);
    t->x2 = world_x(x2), t->y2 = world_y(y2);
    t->x3 = world_x(x3), t->y3 = world_y(y3);
    t->material = int8_t(material);
    return *t;
}

LadderRecord& ScreenView::add_ladder(float x, float y, float width, float height) const {
    LadderRecord* l = add_element(ladder_list);
    l->x = world_x(x), l->y = world_y(y), l->width = width, l->height = height;
    return *l;
}

SoldierRecord& ScreenView::add_soldier(float x, float y, const char* name) const {
    SoldierRecord* s = add_element(soldier_list);
    s->x = world_x(x), s->y = world_y(y);
    s->name = name;
    s->health = 100;
    s->important = 1;
    return *s;
}
