// What a load left out or refused (records past a list's limit, pictures it
// would not take) is a note the player must read, and the frames after a
// large load may well be slow: for a few seconds the stutter message leaves
// the line alone, as long as nothing else has been written over it.
#pragma once
#include <cstdint>

#include "core/records.h"

constexpr uint32_t STATUS_NOTE_HELD_MS = 5000;
// The player's own confirmations (a save, a load, a deletion, a new map) are
// held too, for less: on a busy machine every frame is late, and the stutter
// message would replace them before they could be read.
constexpr uint32_t CONFIRMATION_HELD_MS = 2000;

// The status line becomes the message, then the note after ". " (either may
// be empty); with a note, the line is held.
void say_with_note(const text& message, const text& note);
// The status line becomes the message, held for CONFIRMATION_HELD_MS; any
// other message written over it ends the hold.
void say_confirmation(const text& message);
// Whether the status line still shows what say_with_note held, within its
// time. The clock wraps.
bool status_note_held();
// Two notes of one load as one: the first, then the second after ". ".
text joined_notes(const text& first, const text& second);
