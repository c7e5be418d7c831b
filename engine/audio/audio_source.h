#pragma once
// The one thing the game plays sound through: a main clip (music, looping)
// with one-shot effects mixed over it, controlled as a whole.
//
// Every request the source actually carries out is written to its journal
// (while the device keeps journals), which the automation console reads: a clip's label for play
// and play_one_shot, "stop", "pause", "resume". A request with nothing to act on (stop or pause
// with nothing sounding, resume when not paused, play with no clip) does nothing and is not
// written.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace eng {

class AudioSource {
 public:
  // The device must outlive the source.
  explicit AudioSource(Audio& audio);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Replacing the clip ends the old one; one-shots play on.
  void set_clip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Read when play() starts the clip.
  void set_loop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  // Starts the clip from its beginning, and lifts a pause.
  void play();
  // Plays `clip` once over whatever sounds, leaving the main clip alone.
  // On a paused source it waits for resume() with everything else.
  void play_one_shot(std::shared_ptr<AudioClip> clip);
  // Silences the main clip and every one-shot.
  void stop();
  void pause();
  void resume();

  // The main clip is sounding: started, not paused, not stopped, not run out.
  bool is_playing() const;
  bool paused() const { return paused_; }

  // Called once a frame with the frame's game time; on a silent device this
  // is what makes clips run out.
  void update(double dt);

  std::vector<std::string> take_journal();

 private:
  struct Playing {
    std::shared_ptr<AudioClip> clip;
    Audio::Voice voice;
    bool loop = false;
    double left = 0;  // seconds still to play where no channel mixes it
  };

  Playing start(std::shared_ptr<AudioClip> clip, bool loop, int channel);
  bool sounding(const Playing& p) const;
  bool anything_sounding() const;
  void prune();
  void note(std::string entry);

  Audio& audio_;
  int main_channel_;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool paused_ = false;
  std::optional<Playing> main_;
  std::vector<Playing> shots_;
  std::vector<std::string> journal_;
};

}  // namespace eng
