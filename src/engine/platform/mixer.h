// The sound device. Until it is opened, and on a machine without one, every call does nothing.
// An `owner` is any address by which its sounds can later be stopped or changed.
#pragma once

#include <string>

inline namespace engine {
namespace mixer {

void open();
void close();

void play_effect(const void* owner, const std::string& clip, float volume);
// Loops, and replaces any other tune.
void play_tune(const void* owner, const std::string& clip, float volume);

void stop(const void* owner);
void set_volume(const void* owner, float volume);
void set_held(const void* owner, bool held);

// Silences everything while the window is minimised.
void set_suspended(bool suspended);

bool clip_exists(const std::string& clip);

}  // namespace mixer
}  // namespace engine
