// Driving the soldier and helicopter pages: where their fields, circles and
// picture buttons stand, and the soldiers of both lists.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless.h"

#include "core/records.h"

#include "tests/support/editor_driver.h"

// A Windows-1250 literal as a std::string, for comparisons with texts.
inline std::string pl(std::string_view s) {
    return std::string(s);
}

// A value field's box with the value's text it shows.
LabelBox field_box(int x, int y, std::string_view prefix, const text& shown);
LabelBox field_box(int x, int y, std::string_view prefix, int32_t shown);
// The square of a check circle: the label's text height at (x, y).
LabelBox circle_square(int x, int y, std::string_view label);
// The box of a picture button showing (or sized as) the picture.
LabelBox picture_box(int x, int y, int picture);

// The pointer over the box while the text is typed, one character a time.
void type_into(GameHarness& game, const LabelBox& box, const std::string& utf8);

// Up to 26 ASCII characters that arrive in one frame: one key each, all
// released together.
void type_chunk(GameHarness& game, const std::string& ascii);

int32_t soldier_count();
// Put straight into the lists, as a map load would.
SoldierRecord& put_active_soldier(float x, float y, const text& name, int16_t route_id = 0);
DormantSoldierRecord& put_dormant_soldier(float x, float y, const text& name, int16_t route_id = 0);
