// The program's three exits. Each releases the platform layer and marks the
// program as ended (pf::program_ended); the pass that took it returns, and the
// frame loop ends the frame there.
#pragma once

// Nothing shown: start-up failures, the End key (after close_screen), the
// menu's quit (without closing the screen first).
void common_exit();
// close_screen, "Przegrałeś" / "Zabili cię", then the common exit.
void mission_lost_exit();
// close_screen, "Wygrałeś" / "Misja zakończona sukcesem", then the common exit.
void mission_won_exit();
