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

// A temporary game folder that sees the built pictures ("grafa"), so that
// the picture buttons have their sizes; no map, so the world starts empty.
class FolderWithPictures {
  public:
    FolderWithPictures();
    ~FolderWithPictures();
    FolderWithPictures(const FolderWithPictures&) = delete;
    FolderWithPictures& operator=(const FolderWithPictures&) = delete;
    pf::HeadlessConfig config() const;

  private:
    std::string folder_;
};

// A value field's box with the value's text it shows.
LabelBox field_box(int x, int y, std::string_view prefix, const text& shown);
LabelBox field_box(int x, int y, std::string_view prefix, int32_t shown);
// The square of a check circle: the label's text height at (x, y).
LabelBox circle_square(int x, int y, std::string_view label);
// The box of a picture button showing (or sized as) the picture.
LabelBox picture_box(int x, int y, int picture);

// Left (1) or right (2) press over the box's centre, then a released frame.
void press_box(GameHarness& game, const LabelBox& box, int button = 1);
// The pointer over the box while the text is typed, one character a time.
void type_into(GameHarness& game, const LabelBox& box, const std::string& utf8);

// Up to 26 ASCII characters that arrive in one frame: one key each, all
// released together.
void type_chunk(GameHarness& game, const std::string& ascii);
// The pointer to a spot that no widget covers, for one frame: the cursor
// then hides no widget from the read-back.
void point_away(GameHarness& game);

int32_t soldier_count();
// Put straight into the lists, as a map load would.
SoldierRecord& put_active_soldier(float x, float y, const text& name, int16_t route_id = 0);
DormantSoldierRecord& put_dormant_soldier(float x, float y, const text& name, int16_t route_id = 0);
