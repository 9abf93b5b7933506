// The four name lists filled by folder scans: maps, saves, terrain sets and
// decoration images. Entry 0 of each is always empty.
#pragma once
#include <string>
#include <vector>

#include "core/records.h"

// The one routine behind every scan: lists the folder twice (a count pass and
// a fill pass) and keeps the entries that pass entry_test, named by name_rule.
void scan_name_list(std::vector<text>& list, int32_t& count, const std::string& folder,
                    const std::string& pattern, bool (*entry_test)(const text& name, int type),
                    text (*name_rule)(const text& name));

// The map list, then the save list.
void rescan_file_lists();
void scan_terrain_sets();
void scan_decoration_images();
