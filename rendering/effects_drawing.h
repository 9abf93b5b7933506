// Projectiles, mounted guns and effects: quads inside the world's main batch,
// sprites after it, and lines in the 2D drawing after the map outline.
#pragma once

// Inside the main batch, in this order, around the units.
void draw_grenades();
void draw_mounted_guns();
void draw_guided_missiles();
void draw_explosions();
void draw_rockets();
// Sprites after the main batch: smoke, then pickups, then corpses.
void draw_smoke_pickups_corpses();
// Bullets, then blood drops, inside the 2D drawing that the world drawing has
// opened on the back buffer for the map outline.
void draw_bullets_and_blood();
