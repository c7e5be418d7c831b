/*
 * Plays one main clip and a list of one-shots through Audio, keeping for each the clip, its voice
 * and the seconds left. Whether something still sounds is asked of the mixer when it has a
 * channel, and otherwise worked out from the time that update() takes off. Finished entries are
 * dropped in update() and before each new one-shot, and requests that took effect are noted in the
 * journal.
 */
#include "engine/audio/audio_source.h"

#include <utility>

namespace eng {

AudioSource::AudioSource(Audio& audio) : audio_(audio), main_channel_(audio.claim_main_channel()) {}

AudioSource::~AudioSource() {
  if (main_) audio_.halt(main_->voice);
  for (const Playing& shot : shots_) audio_.halt(shot.voice);
  audio_.release_main_channel(main_channel_);
}

AudioSource::Playing AudioSource::start(std::shared_ptr<AudioClip> clip, bool loop, int channel) {
  const Audio::Voice voice = audio_.start(*clip, loop, channel);
  // Read before the clip is moved into the result.
  const double seconds = clip->seconds();
  return {std::move(clip), voice, loop, seconds};
}

bool AudioSource::sounding(const Playing& p) const {
  // A paused channel still counts as sounding, so prune() keeps paused clips.
  if (p.voice.channel >= 0) return audio_.sounding(p.voice);
  return p.loop || p.left > 0;
}

bool AudioSource::anything_sounding() const {
  if (main_ && sounding(*main_)) return true;
  for (const Playing& shot : shots_) {
    if (sounding(shot)) return true;
  }
  return false;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  if (main_) audio_.halt(main_->voice);
  main_.reset();
  clip_ = std::move(clip);
}

void AudioSource::play() {
  if (!clip_) return;
  if (main_) audio_.halt(main_->voice);
  main_ = start(clip_, loop_, main_channel_);
  // The main clip has just started afresh, so only the one-shots need lifting.
  if (paused_) {
    for (const Playing& shot : shots_) audio_.resume(shot.voice);
    paused_ = false;
  }
  note(clip_->label());
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  prune();
  shots_.push_back(start(std::move(clip), false, -1));
  if (paused_) audio_.pause(shots_.back().voice);
  note(shots_.back().clip->label());
}

void AudioSource::stop() {
  if (!anything_sounding()) return;
  if (main_) audio_.halt(main_->voice);
  for (const Playing& shot : shots_) audio_.halt(shot.voice);
  main_.reset();
  shots_.clear();
  paused_ = false;
  note("stop");
}

void AudioSource::pause() {
  if (paused_ || !anything_sounding()) return;
  if (main_) audio_.pause(main_->voice);
  for (const Playing& shot : shots_) audio_.pause(shot.voice);
  paused_ = true;
  note("pause");
}

void AudioSource::resume() {
  if (!paused_) return;
  paused_ = false;
  // The pause is lifted even when nothing is left to resume, but then nothing is noted.
  if (!anything_sounding()) return;
  if (main_) audio_.resume(main_->voice);
  for (const Playing& shot : shots_) audio_.resume(shot.voice);
  note("resume");
}

bool AudioSource::is_playing() const {
  return main_ && !paused_ && sounding(*main_);
}

void AudioSource::update(double dt) {
  if (!paused_) {
    // Only clips without a channel are timed here: a 2-second one-shot is gone after 2 seconds of
    // unpaused game time, while a loop stays until stopped or replaced.
    if (main_ && main_->voice.channel < 0) main_->left -= dt;
    for (Playing& shot : shots_) {
      if (shot.voice.channel < 0) shot.left -= dt;
    }
  }
  prune();
}

void AudioSource::prune() {
  if (main_ && !sounding(*main_)) main_.reset();
  std::erase_if(shots_, [this](const Playing& shot) { return !sounding(shot); });
}

void AudioSource::note(std::string entry) {
  if (audio_.journal_kept()) journal_.push_back(std::move(entry));
}

std::vector<std::string> AudioSource::take_journal() {
  return std::exchange(journal_, {});
}

}  // namespace eng
