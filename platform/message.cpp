#include "platform/message.h"

#include <SDL.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace pf {

namespace {

std::vector<RecordedMessage> messages;

enum class BoxEnd { Closed, NotShown, EndedByQuit };

// How often the game looks whether the box was closed or a quit was asked.
constexpr Uint32 BOX_POLL_MS = 10;
// A headless box left alone is closed by its person after this long.
constexpr unsigned HEADLESS_BOX_OPEN_S = 10;

// The box itself; a headless one "shows" unless told to fail.
bool show_now(const std::string& utf8_title, const std::string& utf8_text, SDL_Window* parent) {
    if (headless()) return !internal::headless_config().message_box_fails;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8_title.c_str(),
                                    utf8_text.c_str(), parent) == 0;
}

// The box's own process, in a process group of its own with the signals'
// default actions, so that the game can close it (with any helper process
// the box starts) and a signal meant for the game's group leaves it alone.
// It leaves by _exit: nothing of the game's may run twice.
[[noreturn]] void box_process(const std::string& utf8_title, const std::string& utf8_text,
                              SDL_Window* parent) {
    setpgid(0, 0);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (headless()) {
        kill(getppid(), internal::headless_config().signal_while_box_open);
        sleep(HEADLESS_BOX_OPEN_S);
    }
    _exit(show_now(utf8_title, utf8_text, parent) ? 0 : 1);
}

// SDL's box waits for its OK in a loop of its own, where a SIGTERM or SIGINT
// only raises the game's flag; shown from a process of its own, the box is
// closed by the game when a quit is asked, and the game ends as it does
// everywhere else.
BoxEnd show_in_own_process(const std::string& title, const std::string& text, SDL_Window* parent) {
    const std::string utf8_title = cp1250_to_utf8(title), utf8_text = cp1250_to_utf8(text);
    const pid_t child = fork();
    if (child < 0)
        return show_now(utf8_title, utf8_text, parent) ? BoxEnd::Closed : BoxEnd::NotShown;
    if (child == 0) box_process(utf8_title, utf8_text, parent);
    setpgid(child, child);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? BoxEnd::Closed
                                                                 : BoxEnd::NotShown;
        if (done < 0 && errno != EINTR) return BoxEnd::NotShown;
        if (quit_requested()) {
            if (kill(-child, SIGKILL) != 0) kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return BoxEnd::EndedByQuit;
        }
        SDL_Delay(BOX_POLL_MS);
    }
}

// The pointer is held in the game's window; the box needs it free.
BoxEnd show_box(const std::string& title, const std::string& text) {
    SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    bool held = parent != nullptr && SDL_GetWindowMouseGrab(parent);
    if (held) SDL_SetWindowMouseGrab(parent, SDL_FALSE);
    const BoxEnd end = show_in_own_process(title, text, parent);
    if (held) SDL_SetWindowMouseGrab(parent, SDL_TRUE);
    return end;
}

// A headless run records the box; it "shows" unless told to fail, and stays
// open only for a person who is to send a signal while it is open.
BoxEnd headless_box(const std::string& title, const std::string& text) {
    const HeadlessConfig& config = internal::headless_config();
    if (config.signal_while_box_open != 0) return show_in_own_process(title, text, nullptr);
    return config.message_box_fails ? BoxEnd::NotShown : BoxEnd::Closed;
}

// Without a box (no display, no dialog helper) a start-up failure or the
// mission's end must still say something.
void write_to_standard_error(const std::string& title, const std::string& text) {
    std::string line = cp1250_to_utf8(title) + ": " + cp1250_to_utf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

namespace internal {
void message_set_up() {
    messages.clear();
}
}  // namespace internal

const std::vector<RecordedMessage>& recorded_messages() {
    return messages;
}

// A quit already asked for is not kept waiting behind a box.
void show_message(const std::string& title, const std::string& text) {
    if (headless()) messages.push_back({title, text});
    BoxEnd end = BoxEnd::EndedByQuit;
    if (!quit_requested()) end = headless() ? headless_box(title, text) : show_box(title, text);
    if (end == BoxEnd::EndedByQuit && headless()) messages.back().ended_by_quit = true;
    if (end == BoxEnd::NotShown) write_to_standard_error(title, text);
}

}  // namespace pf
