// Folder listings. The game numbers decoration images by their place in a
// listing, so entries are sorted by their Windows-1250 names: the order never
// depends on the file system.
#include <algorithm>
#include <array>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/files_internal.h"

namespace pf {

namespace {

struct Entry {
    std::string name;  // Windows-1250
    int type;
};

struct Listing {
    std::vector<Entry> entries;
    size_t next = 0;  // index of the entry the next call moves to
    const Entry* current = nullptr;
};

std::array<Listing, DIRECTORY_ID_COUNT> listings;

Listing* listing_of(int id) {
    if (id < 0 || id >= DIRECTORY_ID_COUNT) return nullptr;
    return &listings[size_t(id)];
}

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// '*' stands for any run of characters; everything else matches itself,
// ASCII letters in either case.
bool matches(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t star = std::string_view::npos, star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_n = n;
        } else if (p < pattern.size() && ascii_lower(pattern[p]) == ascii_lower(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool matches_everything(const std::string& pattern) {
    return pattern.empty() || pattern == "*" || pattern == "*.*";
}

}  // namespace

namespace internal {

void folders_release() {
    for (Listing& listing : listings) listing = Listing{};
}

}  // namespace internal

bool examine_directory(int id, const std::string& folder, const std::string& pattern) {
    Listing* listing = listing_of(id);
    if (listing == nullptr) return false;
    *listing = Listing{};
    DIR* dir = ::opendir(host_path(folder).c_str());
    if (dir == nullptr) return false;
    const bool everything = matches_everything(pattern);
    const std::string utf8_pattern = cp1250_to_utf8(pattern);
    while (dirent* item = ::readdir(dir)) {
        const char* utf8 = item->d_name;
        if (std::strcmp(utf8, ".") == 0 || std::strcmp(utf8, "..") == 0) continue;
        if (!everything && !matches(utf8_pattern, utf8)) continue;
        // A name that Windows-1250 cannot spell could never be opened again.
        std::string name = utf8_to_cp1250(utf8);
        if (cp1250_to_utf8(name) != utf8) continue;
        // A FIFO or a device (a link to one) is no file of the game: reading
        // it would wait or never end.
        struct stat info {};
        if (::fstatat(::dirfd(dir), utf8, &info, 0) != 0) continue;
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) continue;
        listing->entries.push_back(
            {std::move(name), S_ISDIR(info.st_mode) ? ENTRY_FOLDER : ENTRY_FILE});
    }
    ::closedir(dir);
    // std::string compares its bytes as unsigned char.
    std::sort(listing->entries.begin(), listing->entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

bool next_directory_entry(int id) {
    Listing* listing = listing_of(id);
    if (listing == nullptr) return false;
    if (listing->next >= listing->entries.size()) {
        listing->current = nullptr;
        return false;
    }
    listing->current = &listing->entries[listing->next++];
    return true;
}

std::string directory_entry_name(int id) {
    Listing* listing = listing_of(id);
    if (listing == nullptr || listing->current == nullptr) return {};
    return listing->current->name;
}

int directory_entry_type(int id) {
    Listing* listing = listing_of(id);
    if (listing == nullptr || listing->current == nullptr) return 0;
    return listing->current->type;
}

void finish_directory(int id) {
    Listing* listing = listing_of(id);
    if (listing != nullptr) *listing = Listing{};
}

}  // namespace pf
