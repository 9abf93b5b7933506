// What the map page's tests need beyond the shared editor driver: a game
// folder that holds the shipped assets and demo map, the page's widget
// boxes, and read-backs of the folder and of the world to compare.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/headless.h"

#include "core/records.h"

#include "tests/support/menu_driver.h"

// A temporary game folder with the built assets and a copy of the demo map;
// the maps written into it stay inside it. Removed with the object.
class ShippedFolder {
  public:
    ShippedFolder();
    ~ShippedFolder();
    ShippedFolder(const ShippedFolder&) = delete;
    ShippedFolder& operator=(const ShippedFolder&) = delete;
    pf::HeadlessConfig config(int width = 1024, int height = 768) const;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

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

// Empties the " map name: " field with Backspace and types the name (UTF-8)
// into it; the pointer stays over the field.
void type_map_name(GameHarness& game, const std::string& utf8);
