/*
 * Checks the platform text drawing. It covers the metrics from text_height and text_width, a
 * separate glyph for each Polish letter, opaque and transparent drawing modes, drawing into a
 * sprite, and that neither the text cache nor the cutting of long texts changes what is drawn.
 * TextTest::written draws one text on a cleared screen and reads back a 30 by 20 box, so tests
 * compare whole pictures as pixel vectors and lit counts the non-black ones. LongTextTest::picture
 * turns text cutting on or off for exactly one draw, so each check draws the same text once cut
 * and once whole. Pixels are read only after stop_drawing.
 */
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/texts.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;

// Foreground colour of every drawn text.
constexpr uint32_t WHITE = pf::rgb(255, 255, 255);
// Background colour given to every draw; it differs from the cleared black, so the opaque test can
// count how many pixels mode 0 filled.
constexpr uint32_t BACK = pf::rgb(0, 155, 155);

class TextTest : public GraphicsTest {
  protected:
    // The picture of the box (0, 0, 30, 20) after the text is written at (2, 2).
    std::vector<uint32_t> written(const std::string& text, int mode = 1) {
        // Clearing to 0 first means any non-zero pixel afterwards came from this draw, which lit
        // and the opaque-mode checks rely on.
        clear_screen(0);
        EXPECT_TRUE(pf::start_drawing(pf::screen_output()));
        // Tests call this with the default 1 (transparent, where only glyph pixels change) or with
        // 0, which also fills the text box with BACK.
        pf::set_drawing_mode(mode);
        pf::draw_text(2, 2, text, WHITE, BACK);
        pf::stop_drawing();
        std::vector<uint32_t> pixels;
        // Row-major order, so pixel (x, y) sits at index y * 30 + x, as the opaque test reads it.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) pixels.push_back(pf::screen_pixel(x, y));
        return pixels;
    }

    static int lit(const std::vector<uint32_t>& pixels) {
        int count = 0;
        // Any non-black colour counts, so in mode 0 the BACK fill counts as lit too.
        for (uint32_t c : pixels) count += c != 0;
        return count;
    }
};

TEST_F(TextTest, MetricsSuitTheInterface) {
    int h = pf::text_height("Pauza");
    EXPECT_GE(h, 12);
    EXPECT_LE(h, 15);
    EXPECT_EQ(pf::text_width(""), 0);
    std::string line = "Zapisano quicksave";
    int w = pf::text_width(line);
    // Between 5 and 8 pixels per byte: for the 18-byte line the width must fall in 90 to 144.
    EXPECT_GE(w, 5 * int(line.size()));
    EXPECT_LE(w, 8 * int(line.size()));
    // Longer texts are wider, Polish letters included.
    int previous = 0;
    for (std::string text : {"W", "Wy", "Wyg", "Wygr", "Wygra", "Wygrał", "Wygrałe", "Wygrałeś"}) {
        // The loop keys are UTF-8 source text, so the three entries with Polish letters are
        // swapped for their _pl form, which holds one Windows-1250 byte per letter; each step then
        // adds exactly one byte and must widen the text.
        std::string cp1250 = text == "Wygrał"     ? std::string("Wygrał"_pl)
                             : text == "Wygrałe"  ? std::string("Wygrałe"_pl)
                             : text == "Wygrałeś" ? std::string("Wygrałeś"_pl)
                                                  : text;
        int width = pf::text_width(cp1250);
        EXPECT_GT(width, previous) << "text " << text;
        previous = width;
    }
}

TEST_F(TextTest, EveryPolishLetterHasItsOwnGlyph) {
    const std::vector<std::pair<std::string, std::string>> letters = {
        {std::string("ą"_pl), "a"}, {std::string("ć"_pl), "c"}, {std::string("ę"_pl), "e"},
        {std::string("ł"_pl), "l"}, {std::string("ń"_pl), "n"}, {std::string("ó"_pl), "o"},
        {std::string("ś"_pl), "s"}, {std::string("ź"_pl), "z"}, {std::string("ż"_pl), "z"},
        {std::string("Ą"_pl), "A"}, {std::string("Ć"_pl), "C"}, {std::string("Ę"_pl), "E"},
        {std::string("Ł"_pl), "L"}, {std::string("Ń"_pl), "N"}, {std::string("Ó"_pl), "O"},
        {std::string("Ś"_pl), "S"}, {std::string("Ź"_pl), "Z"}, {std::string("Ż"_pl), "Z"}};
    // The picture of "?" stands for a glyph the font lacks, so each Polish letter must differ from
    // it as well as from its plain base letter.
    const std::vector<uint32_t> unknown = written("?");
    for (const auto& [polish, plain] : letters) {
        // A multi-byte result here would mean the literal did not become Windows-1250, and the
        // pixel checks below would not test one glyph.
        ASSERT_EQ(polish.size(), 1u);  // one Windows-1250 byte
        std::vector<uint32_t> picture = written(polish);
        // More than 5 lit pixels rules out a blank glyph; the byte is printed as unsigned so
        // failures name the letter's code.
        EXPECT_GT(lit(picture), 5) << "first byte " << int(uint8_t(polish[0]));
        EXPECT_NE(picture, written(plain)) << "first byte " << int(uint8_t(polish[0]));
        EXPECT_NE(picture, unknown) << "first byte " << int(uint8_t(polish[0]));
        EXPECT_GT(pf::text_width(polish), 0);
    }
    // Both letters map to the same plain "z" above, so the only check that they differ from each
    // other is this one.
    EXPECT_NE(written(std::string("ź"_pl)), written(std::string("ż"_pl)));
}

TEST_F(TextTest, OpaqueModeFillsTheTextBoxTransparentModeDoesNot) {
    const std::string text = "Esc";
    const int w = pf::text_width(text), h = pf::text_height(text);
    std::vector<uint32_t> opaque = written(text, 0);
    int background = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            uint32_t c = opaque[y * 30 + x];
            // The text box is w by h pixels with its corner at (2, 2); in opaque mode nothing
            // outside it may change.
            bool in_box = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
            if (!in_box) {
                EXPECT_EQ(c, 0u) << "at " << x << "," << y;
            }
            // Counted over the whole area, but only the box can hold BACK, because outside pixels
            // must stay 0.
            background += c == BACK;
        }
    // Glyphs cover part of the box, so the test only requires BACK to fill more than half of it;
    // for example, a 20 by 13 box needs over 130 BACK pixels.
    EXPECT_GT(background, w * h / 2);
    std::vector<uint32_t> transparent = written(text, 1);
    // Transparent mode must never write the background colour anywhere.
    for (uint32_t c : transparent) EXPECT_NE(c, BACK);
    EXPECT_GT(lit(transparent), 10);
    // start_drawing brings back the opaque default.
    pf::start_drawing(pf::screen_output());
    pf::draw_text(40, 40, text, WHITE, BACK);
    pf::stop_drawing();
    // The top-left corner of the box shows the background, so opaque fill happened.
    EXPECT_EQ(pf::screen_pixel(40, 40), BACK);
}

TEST_F(TextTest, TextCanBeWrittenIntoASprite) {
    // Sprite slot 3, 40 by 20 pixels.
    ASSERT_TRUE(pf::create_sprite(3, 40, 20));
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(3)));
    pf::set_drawing_mode(1);
    pf::draw_text(1, 1, std::string("Łódź"_pl), WHITE, BACK);
    // This draw lies wholly outside the sprite and the next starts on its last pixel, so both must
    // clip without harm; only the total lit count is checked.
    pf::draw_text(-100, -100, "x", WHITE, BACK);
    pf::draw_text(39, 19, "clipped", WHITE, BACK);
    pf::stop_drawing();
    int lit_pixels = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) lit_pixels += pf::sprite_pixel(3, x, y) != 0;
    EXPECT_GT(lit_pixels, 15);
}

TEST_F(TextTest, OneTextInTwoColoursInOneFrame) {
    // The interface writes each label twice, a shadow and the label itself.
    clear_screen(0);
    pf::start_drawing(pf::screen_output());
    pf::set_drawing_mode(1);
    pf::draw_text(0, 0, "Wczytaj", WHITE, BACK);
    // The second copy sits 30 rows lower, so the two halves of the 60 by 60 area each hold one
    // copy.
    pf::draw_text(0, 30, "Wczytaj", pf::rgb(255, 0, 0), BACK);
    pf::stop_drawing();
    int white = 0, red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            uint32_t c = pf::screen_pixel(x, y);
            white += c == WHITE && y < 30;
            red += c == pf::rgb(255, 0, 0) && y >= 30;
        }
    EXPECT_GT(white, 10);
    // Same text in the same mode, so the red copy must light exactly as many pixels as the white
    // one.
    EXPECT_EQ(red, white);
}

TEST_F(TextTest, CacheStaysCorrectWhenItOverflows) {
    // Many different texts, then the first again: it must still be drawn right.
    const std::vector<uint32_t> first = written("FPS: 50");
    // 1500 distinct texts ("0" to "1499") are drawn between the two pictures; the later picture of
    // "FPS: 50" must match the first pixel for pixel.
    for (int i = 0; i < 1500; ++i) {
        pf::start_drawing(pf::screen_output());
        pf::draw_text(0, 60, std::to_string(i), WHITE, BACK);
        pf::stop_drawing();
    }
    EXPECT_EQ(written("FPS: 50"), first);
}

// Long texts reach the font only as far as they can show: cut or whole, the
// picture is the same, for texts of every byte (the kerned pairs, the glyphs
// reaching below the line, the zero-width soft hyphen and the zero byte that
// ends what the font sees included), started left of, on and right of the
// target, on the screen and in a sprite, with and without the background.
class LongTextTest : public TextTest {
  protected:
    // Sprite slot used by every sprite picture; it is created again at 90 by 30 for each one.
    static constexpr int SPRITE = 5;

    std::vector<uint32_t> picture(bool on_screen, int mode, int x, const std::string& text,
                                  bool cut) {
        // Cutting is set for this one draw only; the line after stop_drawing turns it back on so
        // later tests start with cutting on.
        pf::set_text_cutting(cut);
        if (on_screen) {
            clear_screen(0);
            EXPECT_TRUE(pf::start_drawing(pf::screen_output()));
        } else {
            EXPECT_TRUE(pf::create_sprite(SPRITE, 90, 30));
            EXPECT_TRUE(pf::start_drawing(pf::sprite_output(SPRITE)));
        }
        pf::set_drawing_mode(mode);
        pf::draw_text(x, 3, text, WHITE, BACK);
        pf::stop_drawing();
        pf::set_text_cutting(true);
        std::vector<uint32_t> pixels;
        // The whole target is compared, not a box, so a cut draw that changes any pixel anywhere
        // fails.
        const int w = on_screen ? screen_w : 90, h = on_screen ? screen_h : 30;
        for (int y = 0; y < h; ++y)
            for (int px = 0; px < w; ++px)
                pixels.push_back(on_screen ? pf::screen_pixel(px, y)
                                           : pf::sprite_pixel(SPRITE, px, y));
        return pixels;
    }
};

TEST_F(LongTextTest, ACutTextDrawsAsTheWholeText) {
    // A fixed seed makes the random texts the same on every run, so a failing case can be
    // repeated.
    std::mt19937 random(7);
    auto bytes = [&random](int count, const std::string& alphabet) {
        std::string t;
        for (int i = 0; i < count; ++i) t += alphabet[random() % alphabet.size()];
        return t;
    };
    std::string every_byte;
    // Bytes 1 to 255 only; the zero byte appears just where one text places it on purpose.
    for (int b = 1; b < 256; ++b) every_byte += char(b);
    const std::string kerned = "AVATYT.V,L'Yo.r,f.P.F,W.Ty";
    const std::string narrow = std::string("il.,:;|!'\xAD\xAD ") + "\xAD";
    // Random bytes, kerned pairs, narrow glyphs with soft hyphens, low-reaching and wide glyphs, a
    // run of W, a text with a zero byte after 30 letters, and a Polish prefix before random bytes.
    std::vector<std::string> texts = {
        bytes(600, every_byte),
        bytes(600, kerned),
        bytes(1500, narrow),
        bytes(300, "_|") + bytes(300, "Ww"),
        std::string(500, 'W'),
        bytes(30, "abc") + std::string(1, '\0') + bytes(400, "xyz"),
        std::string("Niedozwolona nazwa pliku: "_pl) + bytes(600, every_byte)};
    // Three more random texts of 100, 250 and 400 bytes, making 10 texts in all.
    for (int n = 0; n < 3; ++n) texts.push_back(bytes(100 + 150 * n, every_byte));
    // Guards that the first text really gets cut on the screen: the part reaching screen_w is
    // neither empty nor the whole text.
    ASSERT_GT(pf::text_reaching_length(texts[0], screen_w), 0u);
    ASSERT_LT(pf::text_reaching_length(texts[0], screen_w), texts[0].size());
    for (size_t t = 0; t < texts.size(); ++t)
        for (bool on_screen : {true, false})
            for (int mode : {0, 1})
                for (int x : {-700, -7, 0, 60, 85, 159, 160}) {
                    // 10 texts, 2 targets, 2 modes and 7 start positions give 280 pairs of cut and
                    // whole pictures, each of which must be equal.
                    EXPECT_EQ(picture(on_screen, mode, x, texts[t], true),
                              picture(on_screen, mode, x, texts[t], false))
                        << "text " << t << (on_screen ? " on the screen" : " in a sprite")
                        << " mode " << mode << " at x " << x;
                }
}

// A text too long to measure whole measures past any screen from the part
// that reaches so far, and short texts keep their own widths.
TEST_F(LongTextTest, ALongTextMeasuresPastEveryScreen) {
    const std::string line(200000, 'W');
    // A 200000-byte line is reported as at least TEXT_WIDTH_REACH wide but under twice that.
    EXPECT_GE(pf::text_width(line), pf::TEXT_WIDTH_REACH);
    EXPECT_LT(pf::text_width(line), 2 * pf::TEXT_WIDTH_REACH);
    const std::string soft_hyphens(300000, '\xAD');
    EXPECT_EQ(pf::text_width(soft_hyphens), 0);
    // Soft hyphens have zero width, so no prefix ever reaches 100 pixels; the length given back
    // stops at 1 << 16 = 65536 bytes, not the full 300000.
    EXPECT_EQ(pf::text_reaching_length(soft_hyphens, 100), size_t(1) << 16);
    const std::string word = "Zapisano quicksave";
    // A text narrower than the limit is given back whole.
    EXPECT_EQ(pf::text_reaching_length(word, 10000), word.size());
    // The bound of 40 bytes for 100 pixels holds if a W is at least 3 pixels wide; a limit of 0
    // gives 0 bytes.
    EXPECT_LT(pf::text_reaching_length(line, 100), 40u);
    EXPECT_EQ(pf::text_reaching_length(line, 0), 0u);
}

}  // namespace
