// The headless seam: the same platform layer run with SDL's dummy video and
// audio drivers, a controllable clock, scripted input and read-back of the
// composed picture. Tests select it before platform_set_up; the game is not
// built differently for it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

enum class Service {
    Display,
    Quads,
    TgaDecoder,
    TiffDecoder,
    PngDecoder,
    JpegDecoder,
    Keyboard,
    Mouse,
    Sound,
    OggDecoder,
    FlacDecoder,
    Count
};

struct HeadlessConfig {
    int desktop_width = 1024;
    int desktop_height = 768;
    int desktop_depth = 32;
    // Base folder of every relative game file name; empty: beside the program.
    std::string base_folder;
    // Services that report failure when opened.
    bool fail[int(Service::Count)] = {};
    // Clock start; the clock moves only by sleep_ms, flips and advance_clock.
    uint32_t start_tick = 1000;
    int64_t start_date = 1700000000;
    uint64_t random_seed = 12345;
    // The default font's file; empty: the one the game uses.
    std::string font_file;
    // Message boxes are recorded, then fail to show as on a desktop without
    // a dialog helper: their title and text go to standard error.
    bool message_box_fails = false;
    // A box that stays open, shown by a process of its own as on a desktop:
    // while it is open its person sends the game this signal (SIGTERM or
    // SIGINT); left alone, it is closed with OK after some seconds. 0: boxes
    // close at once.
    int signal_while_box_open = 0;
    // How often the long loops of a frame look for a quit request: after this
    // many stop_for_quit checks; 0 never, so that every frame runs to its end;
    // negative after every 20 ms of work, as the game does.
    int quit_look_every_checks = 0;
};

void enable_headless(const HeadlessConfig& config);
void disable_headless();
bool headless();

// Outside the headless mode: the video driver SDL takes from the next
// platform set-up on, as if it had chosen it itself, the way it falls back on
// one when no display can be opened; SDL_VIDEODRIVER is neither read nor set
// for it. Empty: SDL chooses.
void force_video_driver(const std::string& driver);

// Clock.
void advance_clock(uint32_t ms);
// Every following flip costs this many milliseconds of the headless clock
// (the work and vertical-blank wait of a frame); 0 after enable_headless.
void set_flip_ms(uint32_t ms);
uint32_t total_sleep_ms();  // summed sleep_ms since set-up
// The random generator's state words, unchanged by the reading: a test that
// pins a run compares them without taking a draw the game would then miss.
std::array<uint64_t, 4> random_state();

// Scripted input, delivered as SDL events and read by the next examine_*.
void script_key_down(int code);
void script_key_up(int code);
// A key that types text (UTF-8 as a keyboard layout would give it):
// down with its character; script_key_up later lets it arrive.
void script_typing_key_down(int code, const std::string& utf8_text);
// Text on its own, for the key pressed last: an input method may send it
// after that key went up.
void script_text(const std::string& utf8_text);
// A device that reports only how far it moved.
void script_mouse_motion(int dx, int dy);
// A device that reports where it points (tablet, remote desktop, a tool that
// places the pointer): window pixels, which may lie outside the screen.
void script_mouse_position(int x, int y);
void script_mouse_button(int button, bool down);
// SDL's quit event, as it comes when the last window closes.
void script_quit_event();
// The window's close button or the window manager's close request (Alt+F4).
void script_window_close();

// Quit looks: the hook is called on the main thread at each look, before the
// window's events come in (a test makes its request there); null: none.
void on_quit_look(void (*hook)());
// stop_for_quit calls counted for the looks (in a headless run that looks
// after a count) and the looks taken, since set-up.
int64_t quit_checks();
int quit_looks();

// Files: the n-th file rename from now fails (1: the next one), the ones
// before and after it succeed; 0: none fails. Platform set-up clears it.
void fail_file_rename(int n);
// Files: the disk takes this many more bytes written into files (text files
// and packs alike); the write that reaches the limit stores what still fits
// and fails, like every write after it. Negative: no limit. Platform set-up
// clears it.
void limit_disk_space(int64_t bytes);
// Files: the layer makes n more changes on the disk (a file created, a write
// handed to a file, a rename, a deletion, a folder made) and then none, as if
// the program were killed right there: every later change fails and leaves
// the disk as it is. Negative: no cut, as after a new start. Platform set-up
// clears it.
void cut_file_changes_after(int64_t n);

// Recorded instead of shown.
struct RecordedMessage {
    std::string title;  // Windows-1250
    std::string text;
    // Closed (or never shown) because the game was asked to quit.
    bool ended_by_quit = false;
};
const std::vector<RecordedMessage>& recorded_messages();

struct RecordedSound {
    int sound;
    // 0 to 100; an overlapping copy's follows set_channel_volume for its
    // channel.
    int volume;
    bool overlapping;
    int channel;
};
const std::vector<RecordedSound>& recorded_sounds();

// The composed back buffer, r + 256 g + 65536 b; 0 outside or without a screen.
uint32_t screen_pixel(int x, int y);
int flip_count();
// draw_text calls that reached the back buffer since the program started:
// what a picture cannot show, the texts drawn wholly off the screen, counts.
int screen_text_draws();
// The open screen's window title, Windows-1250; empty without a screen.
std::string screen_title();
// Off, no text is cut to what can show before it reaches the font, so that a
// cut text's picture can be compared with the whole text's (on after set-up).
void set_text_cutting(bool on);
// Writes the back buffer as PNG (any mode), for screenshots.
bool save_screen_png(const std::string& host_file);

}  // namespace pf
