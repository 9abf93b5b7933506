// Numbered sounds (WAV, OGG, FLAC) with volumes 0 to 100.
#pragma once
#include <string>

namespace pf {

enum class SoundDecoder { Ogg, Flac };

bool init_sound();
bool enable_sound_decoder(SoundDecoder decoder);
bool load_sound(int n, const std::string& file);
bool sound_exists(int n);
// v clamped to 0..100.
void set_sound_volume(int n, int volume);
// Restarts n from its beginning, cutting off its previous play.
void play_sound(int n);
// A further copy of n beside the others; the channel, or -1.
int play_sound_overlapping(int n);
// Changes only a channel that play_sound_overlapping returned for n.
void set_channel_volume(int n, int volume, int channel);

}  // namespace pf
