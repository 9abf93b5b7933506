// What the map page's tests need beyond the shared editor driver: the
// page's widget boxes, and read-backs of the folder and of the world to compare.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/headless.h"

#include "core/records.h"

#include "tests/support/menu_driver.h"

// The box of the page's field at row y whose shown text is `shown`.
LabelBox map_field_box(int y, std::string_view prefix, const text& shown);
// The page's three buttons.
LabelBox sky_button();
LabelBox save_map_button();
LabelBox new_map_button();

// Every file below the folder (symbolic links not followed) with its
// contents: what a refused save must leave as it was.
std::map<std::string, std::string> folder_contents(const std::string& folder);
std::string file_bytes(const std::string& host_file);

// The world as a map file holds it, read from memory: the header, every
// stored list record by record, the waypoints and links, both decoration
// sets, the soldiers' routes and the sizes of the terrain pieces' images.
// Floats are taken as the file stores them, rounded to whole numbers.
std::string world_as_stored();

// The first line where two texts differ, with both versions; empty when
// they are equal. Whole worlds are too long to show when they differ.
std::string first_difference(const std::string& a, const std::string& b);

// " Zapisz mapę " held for one frame, then let go; the world as the save
// wrote it: that of the pressing frame.
std::string press_save_map(GameHarness& game);

// Empties the " map name: " field with Backspace and types the name (UTF-8)
// into it; the pointer stays over the field.
void type_map_name(GameHarness& game, const std::string& utf8);
