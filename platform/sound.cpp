// Numbered sounds on SDL_mixer. Each play gets its own channel and its own
// channel volume, so an overlapping copy keeps the volume it started with
// while the sound's volume changes for later plays.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace pf {

namespace {

constexpr int MIX_CHANNELS_WANTED = 64;
constexpr int FULL_VOLUME = 100;

struct Sound {
    Mix_Chunk* chunk = nullptr;
    int volume = FULL_VOLUME;
    int restart_channel = -1;  // where play_sound last started it
};

struct ChannelUse {
    int sound = 0;
    bool overlapping = false;
};

struct SoundService {
    bool audio_open = false;
    bool subsystem_held = false;
    int decoders_initialised = 0;  // Mix_Init flags to give back
    std::unordered_map<int, Sound> sounds;
    std::vector<ChannelUse> channels;
    std::vector<RecordedSound> recorded;
};

SoundService service;

int mixer_volume(int volume) {
    return std::clamp(volume, 0, FULL_VOLUME) * MIX_MAX_VOLUME / FULL_VOLUME;
}

Sound* loaded_sound(int n) {
    if (!service.audio_open) return nullptr;
    auto found = service.sounds.find(n);
    if (found == service.sounds.end() || found->second.chunk == nullptr) return nullptr;
    return &found->second;
}

bool channel_plays(int channel, int n, const Sound& sound, bool overlapping) {
    if (channel < 0 || channel >= int(service.channels.size())) return false;
    const ChannelUse& use = service.channels[size_t(channel)];
    return use.sound == n && use.overlapping == overlapping && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == sound.chunk;
}

int free_channel() {
    for (int channel = 0; channel < int(service.channels.size()); ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

// Starts n on the given channel, or on a free one for -1; the volume is set
// before the channel starts, so no sample plays at a stale volume.
int start(int n, Sound& sound, int channel, bool overlapping) {
    if (channel < 0) channel = free_channel();
    int played = -1;
    if (channel >= 0) {
        Mix_Volume(channel, mixer_volume(sound.volume));
        played = Mix_PlayChannel(channel, sound.chunk, 0);
        if (played >= 0) service.channels[size_t(channel)] = {n, overlapping};
    }
    if (headless()) service.recorded.push_back({n, sound.volume, overlapping, played});
    return played;
}

void close_service() {
    if (service.audio_open) {
        Mix_HaltChannel(-1);
        for (auto& [n, sound] : service.sounds)
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
    }
    service.sounds.clear();
    service.channels.clear();
    service.audio_open = false;
    if (service.decoders_initialised != 0) {
        Mix_Quit();
        service.decoders_initialised = 0;
    }
    if (service.subsystem_held) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        service.subsystem_held = false;
    }
}

bool failing(Service which) {
    return headless() && internal::headless_config().fail[int(which)];
}

}  // namespace

namespace internal {

void sound_set_up() {
    close_service();
    service.recorded.clear();
}

void sound_release() {
    close_service();
}

}  // namespace internal

const std::vector<RecordedSound>& recorded_sounds() {
    return service.recorded;
}

bool init_sound() {
    if (failing(Service::Sound)) return false;
    if (service.audio_open) return true;
    if (!service.subsystem_held) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        service.subsystem_held = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        service.subsystem_held = false;
        return false;
    }
    service.audio_open = true;
    int channels = Mix_AllocateChannels(MIX_CHANNELS_WANTED);
    service.channels.assign(size_t(std::max(channels, 0)), ChannelUse{});
    return true;
}

bool enable_sound_decoder(SoundDecoder decoder) {
    const bool ogg = decoder == SoundDecoder::Ogg;
    if (failing(ogg ? Service::OggDecoder : Service::FlacDecoder)) return false;
    const int flag = ogg ? MIX_INIT_OGG : MIX_INIT_FLAC;
    int initialised = Mix_Init(flag);
    if ((initialised & flag) != 0) {
        service.decoders_initialised |= initialised;
        return true;
    }
    // Some builds decode the format without a loadable library behind
    // Mix_Init; the decoder list of the open audio tells the truth.
    return service.audio_open && Mix_HasChunkDecoder(ogg ? "OGG" : "FLAC");
}

bool load_sound(int n, const std::string& file) {
    if (!service.audio_open) return false;
    // Read like every other file of the game's folders: a FIFO or a device
    // in "dzwieki" would hold the start-up for ever.
    std::vector<uint8_t> bytes;
    if (!read_whole_file(file, bytes) || bytes.empty()) return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (source == nullptr) return false;
    // The mixer leaks a source it was told to free when it cannot recognise
    // the data, so the source is always closed here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunk == nullptr) return false;
    Sound& sound = service.sounds[n];
    // Freeing a chunk stops every channel that plays it.
    if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
    sound = Sound{};
    sound.chunk = chunk;
    return true;
}

bool sound_exists(int n) {
    return loaded_sound(n) != nullptr;
}

void set_sound_volume(int n, int volume) {
    Sound* sound = loaded_sound(n);
    if (sound == nullptr) return;
    sound->volume = std::clamp(volume, 0, FULL_VOLUME);
    // Like a sound buffer's own volume, it also reaches the restarted play
    // that still sounds.
    if (channel_plays(sound->restart_channel, n, *sound, false))
        Mix_Volume(sound->restart_channel, mixer_volume(sound->volume));
}

void play_sound(int n) {
    Sound* sound = loaded_sound(n);
    if (sound == nullptr) return;
    int channel = -1;
    if (channel_plays(sound->restart_channel, n, *sound, false)) {
        channel = sound->restart_channel;
        Mix_HaltChannel(channel);
    }
    sound->restart_channel = start(n, *sound, channel, false);
}

int play_sound_overlapping(int n) {
    Sound* sound = loaded_sound(n);
    if (sound == nullptr) return -1;
    return start(n, *sound, -1, true);
}

void set_channel_volume(int n, int volume, int channel) {
    Sound* sound = loaded_sound(n);
    if (sound == nullptr || !channel_plays(channel, n, *sound, true)) return;
    Mix_Volume(channel, mixer_volume(volume));
    // The record of that play shows the volume it sounds at from now on.
    if (!headless()) return;
    for (auto it = service.recorded.rbegin(); it != service.recorded.rend(); ++it)
        if (it->overlapping && it->channel == channel) {
            it->volume = std::clamp(volume, 0, FULL_VOLUME);
            return;
        }
}

}  // namespace pf
