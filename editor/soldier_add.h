// The soldier page's " Dodaj ": a new dormant soldier at the screen centre
// from the page's pending values.
#pragma once

// Refused without a message when an active or dormant soldier already stands
// exactly at the placement point. The random numbers are drawn in this
// order: the name's digits, the weapon, the destination (unless the soldier
// stands still), the route row.
void add_editor_soldier();

// Extends pending_soldier_name by one random digit at a time until no active
// or dormant soldier bears it; the longer name stays pending.
void make_soldier_name_unique();
