// The game's texts are Windows-1250 bytes. Source files are UTF-8, so every
// Polish literal is turned into Windows-1250 here, at compile time:
//   status_message = "Pauza włączona"_pl;
// A character that Windows-1250 cannot hold does not compile.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace texts_detail {

template <size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

template <Utf8Literal S>
struct Cp1250Literal {
    static consteval size_t length() {
        std::string_view view(S.bytes, sizeof(S.bytes) - 1);
        size_t i = 0, n = 0;
        while (i < view.size()) {
            pf::next_utf8_code(view, i);
            ++n;
        }
        return n;
    }
    // constexpr, not consteval: clang 14 refuses a consteval call in this
    // static member's initialiser. The initialiser is a constant expression
    // all the same, so the conversion still runs, and fails, at compile time.
    static constexpr std::array<char, length() + 1> convert() {
        std::array<char, length() + 1> out{};
        std::string_view view(S.bytes, sizeof(S.bytes) - 1);
        size_t i = 0, n = 0;
        while (i < view.size()) {
            int b = pf::unicode_to_cp1250(pf::next_utf8_code(view, i));
            if (b < 0) throw "character outside Windows-1250";
            out[n++] = char(b);
        }
        return out;
    }
    static constexpr std::array<char, length() + 1> value = convert();
};

}  // namespace texts_detail

template <texts_detail::Utf8Literal S>
constexpr std::string_view operator""_pl() {
    using L = texts_detail::Cp1250Literal<S>;
    return std::string_view(L::value.data(), L::length());
}
