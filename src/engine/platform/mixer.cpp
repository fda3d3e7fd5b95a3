#include "engine/platform/mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <map>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/platform/paths.h"

inline namespace engine {
namespace mixer {
namespace {

constexpr int kChannels = 24;

bool is_open = false;
bool is_suspended = false;
std::map<std::string, Mix_Chunk*> effects;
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
  if (tune) Mix_FreeMusic(tune);
  tune = nullptr;
  tune_owner = nullptr;
}

}  // namespace

void open() {
  is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!is_open) return log_info("No sound device ({}); playing silently.", SDL_GetError());
  Mix_AllocateChannels(kChannels);
}

void close() {
  if (!is_open) return;
  end_tune();
  for (const auto& [name, chunk] : effects) Mix_FreeChunk(chunk);
  effects.clear();
  Mix_CloseAudio();
  is_open = false;
}

void play_effect(const void* owner, const std::string& clip, float volume) {
  if (!is_open || is_suspended) return;
  const auto [entry, is_new] = effects.try_emplace(clip);
  if (is_new) entry->second = Mix_LoadWAV(clip_file(clip, ".wav").c_str());
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return;
  channel_owners[channel] = owner;
  Mix_Volume(channel, level(volume));
  Mix_PlayChannel(channel, entry->second, 0);
}

void play_tune(const void* owner, const std::string& clip, float volume) {
  if (!is_open) return;
  end_tune();
  tune = Mix_LoadMUS(clip_file(clip, ".ogg").c_str());
  if (!tune) return log_warning("Cannot play the tune {}: {}", clip, Mix_GetError());
  tune_owner = owner;
  Mix_VolumeMusic(level(volume));
  Mix_PlayMusic(tune, -1);
  if (is_suspended) Mix_PauseMusic();
}

void stop(const void* owner) {
  if (owner == tune_owner) end_tune();
  for_channels_of(owner, Mix_HaltChannel);
}

void set_volume(const void* owner, float volume) {
  if (owner == tune_owner) Mix_VolumeMusic(level(volume));
  for_channels_of(owner, [&](int channel) { Mix_Volume(channel, level(volume)); });
}

void set_held(const void* owner, bool held) {
  if (owner == tune_owner) held ? Mix_PauseMusic() : Mix_ResumeMusic();
  for_channels_of(owner, held ? Mix_Pause : Mix_Resume);
}

void set_suspended(bool suspended) {
  is_suspended = suspended;
  if (is_open) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool clip_exists(const std::string& clip) { return exists(clip_file(clip, ".wav")) || exists(clip_file(clip, ".ogg")); }

}  // namespace mixer
}  // namespace engine
