// A node's voice: it plays its own clip, or any clip once. Clips are named as in assets/sound/.
// A looping source is a tune, and only one tune plays at a time.
#pragma once

#include <string>

#include "engine/scene/component.h"

inline namespace engine {

class AudioSource final : public SealedComponent<AudioSource> {
 public:
  std::string clip;
  bool loops = false;
  bool autoplays = false;

  // From the beginning, cutting off its last play.
  void play();
  void stop();
  // May overlap this source's other sounds.
  void play_one_shot(const std::string& other_clip);

  float volume() const { return volume_; }
  void set_volume(float volume);
  // Pitch 0 holds the sound; any other lets it go on.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);

  void on_start() override;
  void on_disable() override { stop(); }

 private:
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace engine
