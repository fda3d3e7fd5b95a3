/*
 * Plays sounds through SDL_mixer, whose functions are reached through a table loaded at run time.
 * open() fills in the table and then sets the open flag, which guards the later calls on the
 * device. Effects are loaded on first play, kept until close() and spread over a fixed set of
 * channels, while the one tune runs apart from them. Stopping, volume and holding find their
 * sounds by comparing owner addresses.
 */
#include "engine/platform/mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <map>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/platform/paths.h"
#include "engine/platform/shared_library.h"

inline namespace engine {
namespace mixer {
namespace {

// At most this many effects sound at once; the tune takes none of these channels.
constexpr int kChannels = 24;

// SDL_mixer, with the libraries of every format that it knows, is opened with the sound device, after the first
// picture is up.
struct Mixer {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  decltype(&Mix_OpenAudio) open_audio = library.function("Mix_OpenAudio");
  decltype(&Mix_AllocateChannels) allocate_channels = library.function("Mix_AllocateChannels");
  decltype(&Mix_CloseAudio) close_audio = library.function("Mix_CloseAudio");
  decltype(&Mix_LoadWAV) load_wav = library.function("Mix_LoadWAV");
  decltype(&Mix_FreeChunk) free_chunk = library.function("Mix_FreeChunk");
  decltype(&Mix_GroupAvailable) group_available = library.function("Mix_GroupAvailable");
  decltype(&Mix_Volume) volume = library.function("Mix_Volume");
  decltype(&Mix_PlayChannel) play_channel = library.function("Mix_PlayChannel");
  decltype(&Mix_HaltChannel) halt_channel = library.function("Mix_HaltChannel");
  decltype(&Mix_Pause) pause = library.function("Mix_Pause");
  decltype(&Mix_Resume) resume = library.function("Mix_Resume");
  decltype(&Mix_LoadMUS) load_mus = library.function("Mix_LoadMUS");
  decltype(&Mix_FreeMusic) free_music = library.function("Mix_FreeMusic");
  decltype(&Mix_VolumeMusic) volume_music = library.function("Mix_VolumeMusic");
  decltype(&Mix_PlayMusic) play_music = library.function("Mix_PlayMusic");
  decltype(&Mix_PauseMusic) pause_music = library.function("Mix_PauseMusic");
  decltype(&Mix_ResumeMusic) resume_music = library.function("Mix_ResumeMusic");
};

const Mixer& load_mixer() { return opened<Mixer>(); }

const Mixer* mix = nullptr;  // once the device is open

bool is_open = false;
bool is_suspended = false;
// A clip that failed to load stays here as null, so its file is tried once and the clip is silent
// until close() empties the map.
std::map<std::string, Mix_Chunk*> effects;
// An entry outlives its sound and is replaced when the channel is used again, so a match may be a
// channel that has already fallen silent.
std::array<const void*, kChannels> channel_owners{};
Mix_Music* tune = nullptr;
const void* tune_owner = nullptr;

std::filesystem::path clip_file(const std::string& clip, const char* extension) {
  return generated_dir() / "sound" / (clip + extension);
}

// A volume comes from the save, so it may be anything: out of range it is held at silence or full.
int level(float volume) { return std::clamp(saturate<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

template <class Action>
void for_channels_of(const void* owner, Action action) {
  for (int channel = 0; is_open && channel < kChannels; ++channel) {
    if (channel_owners[channel] == owner) action(channel);
  }
}

void end_tune() {
  if (tune) mix->free_music(tune);
  tune = nullptr;
  tune_owner = nullptr;
}

}  // namespace

void open() {
  try {
    mix = &load_mixer();
  } catch (const std::runtime_error& error) {
    return log_info("No sound ({}); playing silently.", error.what());
  }
  is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mix->open_audio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!is_open) return log_info("No sound device ({}); playing silently.", SDL_GetError());
  mix->allocate_channels(kChannels);
}

void close() {
  if (!is_open) return;
  // The tune and the chunks are freed before the device closes, and the map is emptied so that a
  // later open() loads them afresh instead of playing freed memory.
  end_tune();
  for (const auto& [name, chunk] : effects) mix->free_chunk(chunk);
  effects.clear();
  mix->close_audio();
  is_open = false;
}

// While suspended an effect is dropped, not put off.
void play_effect(const void* owner, const std::string& clip, float volume) {
  if (!is_open || is_suspended) return;
  const auto [entry, is_new] = effects.try_emplace(clip);
  if (is_new) entry->second = mix->load_wav(clip_file(clip, ".wav").c_str());
  // Asks for a free channel among all of them. The answer is -1 when every one is busy, so a 25th
  // effect is dropped and cuts off no other.
  const int channel = mix->group_available(-1);
  if (!entry->second || channel < 0) return;
  channel_owners[channel] = owner;
  // A channel keeps the volume of its last sound, so it is set before each play. A volume of 2
  // comes to 256 and is held at 128.
  mix->volume(channel, level(volume));
  mix->play_channel(channel, entry->second, 0);
}

// A tune is read from its file as it plays, a little at a time: held whole, the tunes would take megabytes.
void play_tune(const void* owner, const std::string& clip, float volume) {
  if (!is_open) return;
  end_tune();
  tune = mix->load_mus(clip_file(clip, ".wav").c_str());
  if (!tune) return log_warning("Cannot play the tune {}: {}", clip, SDL_GetError());
  tune_owner = owner;
  mix->volume_music(level(volume));
  mix->play_music(tune, -1);
  // A tune asked for while suspended is started and paused at once, so that set_suspended(false)
  // sets it going.
  if (is_suspended) mix->pause_music();
}

void stop(const void* owner) {
  if (owner == tune_owner) end_tune();
  for_channels_of(owner, [](int channel) { mix->halt_channel(channel); });
}

void set_volume(const void* owner, float volume) {
  if (owner == tune_owner) mix->volume_music(level(volume));
  for_channels_of(owner, [&](int channel) { mix->volume(channel, level(volume)); });
}

void set_held(const void* owner, bool held) {
  if (owner == tune_owner) held ? mix->pause_music() : mix->resume_music();
  for_channels_of(owner, [held](int channel) { held ? mix->pause(channel) : mix->resume(channel); });
}

void set_suspended(bool suspended) {
  is_suspended = suspended;
  if (is_open) suspended ? mix->pause_music() : mix->resume_music();
}

bool clip_exists(const std::string& clip) { return exists(clip_file(clip, ".wav")); }

}  // namespace mixer
}  // namespace engine
