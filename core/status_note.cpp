#include "core/status_note.h"

#include "platform/clock.h"

#include "core/world.h"

text joined_notes(const text& first, const text& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + ". " + second;
}

void say_with_note(const text& message, const text& note) {
    status_message = joined_notes(message, note);
    if (note.empty()) return;
    held_status_line = status_message;
    status_held_until = pf::tick_count_ms() + STATUS_NOTE_HELD_MS;
}

bool status_note_held() {
    return !held_status_line.empty() && status_message == held_status_line &&
           int32_t(status_held_until - pf::tick_count_ms()) > 0;
}
