/*
 * Writes the status line and, for a note or a confirmation, keeps a copy with a deadline;
 * status_note_held compares both, so any other message or a passed deadline ends the hold.
 */
#include "core/status_note.h"

#include "platform/clock.h"

#include "core/world.h"

text joined_notes(const text& first, const text& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + ". " + second;
}

namespace {

void hold_status_line(uint32_t ms) {
    held_status_line = status_message;
    status_held_until = pf::tick_count_ms() + ms;
}

}  // namespace

void say_with_note(const text& message, const text& note) {
    status_message = joined_notes(message, note);
    if (!note.empty()) hold_status_line(STATUS_NOTE_HELD_MS);
}

void say_confirmation(const text& message) {
    status_message = message;
    hold_status_line(CONFIRMATION_HELD_MS);
}

bool status_note_held() {
    // The signed 32-bit difference stays right across the clock's wrap.
    return !held_status_line.empty() && status_message == held_status_line &&
           int32_t(status_held_until - pf::tick_count_ms()) > 0;
}
