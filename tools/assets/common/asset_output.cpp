/*
 * Turns the game's backslash-separated asset names into host paths under an output root and writes
 * a Canvas there. write_asset builds the path with asset_path, creates any missing parent folders,
 * then picks the BMP or PNG writer by the file's extension, ignoring its case. Each failure prints
 * its reason to stderr and returns false.
 */
#include "tools/assets/common/asset_output.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assets/common/bmp_writer.h"
#include "tools/assets/common/png_writer.h"

namespace art {

namespace {

// Lowers only the ASCII capitals of s, so tail must be written in lower case: "KASK.BMP" matches
// ".bmp" but would never match ".BMP".
bool ends_with_nocase(const std::string& s, const char* tail) {
    std::string t(tail);
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        char a = s[s.size() - t.size() + i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (a != t[i]) return false;
    }
    return true;
}

}  // namespace

std::string asset_path(const std::string& root, const std::string& windows_name) {
    std::string rel = windows_name;
    for (char& ch : rel)
        if (ch == '\\') ch = '/';
    // An empty root returns the relative name unchanged, so it resolves against the current
    // directory.
    if (root.empty()) return rel;
    std::string out = root;
    // Adds a separator only when root lacks one, so "out" and "out/" both give "out/grafa/x.bmp".
    if (out.back() != '/') out += '/';
    return out + rel;
}

bool write_asset(const std::string& root, const std::string& windows_name, const Canvas& c,
                 bool alpha) {
    std::string path = asset_path(root, windows_name);
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make folder %s: %s\n", parent.string().c_str(),
                     ec.message().c_str());
        return false;
    }
    bool ok = false;
    if (ends_with_nocase(path, ".bmp")) {
        ok = write_bmp(path, c);
    } else if (ends_with_nocase(path, ".png")) {
        ok = write_png(path, c, alpha);
    } else {
        std::fprintf(stderr, "unknown picture kind: %s\n", path.c_str());
        return false;
    }
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace art
