// The world simulation's passes, in the order the frame loop runs them.
#pragma once

// The soldiers' sight lines of the coming targeting, tested on the worker
// threads while the world is drawn: begun before the drawing (which changes
// nothing they read), waited for after it, and given up if the soldier pass
// does not run in this frame.
void start_targeting_foresight();
void finish_targeting_foresight();
void drop_targeting_foresight();
void update_soldiers();  // targeting, then one walk of soldier_list
void update_bullets();
void update_mounted_guns();
void update_rockets();
void update_grenades();
void update_guided_missiles();
void make_far_soldiers_dormant();
void update_blood();
void update_corpses();
void update_smoke();
void update_pickups();
void update_explosions();
void wake_dormant_soldiers();
void update_helicopters();
