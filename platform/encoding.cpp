/*
 * Converts text between UTF-8 and Windows-1250 one character at a time, with '?' standing for any
 * character the other side cannot hold.
 */
#include "platform/encoding.h"

namespace pf {

std::string utf8_to_cp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        // A negative result means the code point has no Windows-1250 byte.
        int b = unicode_to_cp1250(next_utf8_code(utf8, i));
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

std::string cp1250_to_utf8(std::string_view cp1250) {
    std::string out;
    out.reserve(cp1250.size() * 2);
    for (char c : cp1250) {
        uint32_t u = cp1250_to_unicode(uint8_t(c));
        // A nonzero byte that maps to 0 has no Unicode character.
        if (u == 0 && c != 0) u = '?';
        if (u < 0x80) {
            out.push_back(char(u));
        } else if (u < 0x800) {
            out.push_back(char(0xC0 | (u >> 6)));
            out.push_back(char(0x80 | (u & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (u >> 12)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(char(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

}  // namespace pf
