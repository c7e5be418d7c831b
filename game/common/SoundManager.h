#pragma once
// The one player of all music and effects, found by the tag "Sound". Screens
// name sounds by index: music 1 (menus) and 2 (stages), effects 1 to 42.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

namespace game {

class SoundManager : public eng::Behaviour {
 public:
  static constexpr int kEffects = 42;

  SoundManager();

  std::unique_ptr<eng::AudioSource> BGMManager;
  std::shared_ptr<eng::AudioClip> BGM01, BGM02;
  std::array<std::shared_ptr<eng::AudioClip>, kEffects> SE{};  // SE[0] is effect 1
  int currentBGM = 0;

  void PlayBGM(int type);
  void PlaySE(int type);
  void StopBGM();
  void StopSE();
  void PauseBGM();
  void ResumeBGM();
  // Frees the decoded samples of every effect not sounding now; each is
  // decoded again when next played.
  void ReleaseEffects();

  // What the source actually did since the last call ("bgm:1", "se:5", "stop"...).
  std::vector<std::string> TakeJournal();

  // Its update keeps the books of what is sounding; the screen never shows it.
  bool idle() const override { return true; }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  static bool SoundOff();
  void StopIfPlaying();
};

// The sound object by its tag, or nothing; callers skip their sound then.
SoundManager* FindSound();

}  // namespace game
