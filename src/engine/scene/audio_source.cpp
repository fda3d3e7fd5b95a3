/*
 * Turns a node's sound settings into mixer calls, with the source's own address as the owner. A
 * looping clip goes to the single tune, any other to an effect channel.
 */
#include "engine/scene/audio_source.h"

#include "engine/platform/mixer.h"
#include "engine/scene/node.h"

inline namespace engine {

void AudioSource::on_start() {
  if (autoplays) play();
}

void AudioSource::play() {
  if (loops) return mixer::play_tune(this, clip, volume_);
  // This also cuts off the source's one-shots, which share its owner.
  stop();
  play_one_shot(clip);
}

void AudioSource::stop() { mixer::stop(this); }

void AudioSource::play_one_shot(const std::string& other_clip) {
  if (volume_ > 0 && pitch_ != 0) mixer::play_effect(this, other_clip, volume_);
}

void AudioSource::set_volume(float volume) {
  volume_ = volume;
  mixer::set_volume(this, volume);
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = pitch;
  mixer::set_held(this, pitch == 0);
}

}  // namespace engine
