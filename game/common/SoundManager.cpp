/*
 * Plays music and effects through one shared audio source. awake() loads both music clips and the
 * effects; the play methods then pick a clip by index after reading the saved "SoundState".
 * currentBGM remembers the music asked for, so a repeated request does not restart the track.
 * Without an audio service the source stays null and requests are skipped.
 */
#include "game/common/SoundManager.h"

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"

namespace game {

SoundManager::SoundManager() {
  expose_int("PlayBGM", [this](int t) { PlayBGM(t); });
  expose_int("PlaySE", [this](int t) { PlaySE(t); });
  expose("StopBGM", [this] { StopBGM(); });
  expose("StopSE", [this] { StopSE(); });
  expose("PauseBGM", [this] { PauseBGM(); });
  expose("ResumeBGM", [this] { ResumeBGM(); });
}

void SoundManager::awake() {
  // The source exists from the first moment, so a screen that starts in the
  // same frame can already ask for its music.
  eng::Audio* audio = world().service<eng::Audio>();
  if (!audio) return;
  BGMManager = std::make_unique<eng::AudioSource>(*audio);
  auto load = [audio](const std::string& file, const std::string& label) {
    auto clip = audio->load_clip("Sounds/" + file);
    if (clip) clip->set_label(label);
    return clip;
  };
  BGM01 = load("bgm_01", "bgm:1");
  BGM02 = load("bgm_02", "bgm:2");
  for (int i = 1; i <= kEffects; ++i) {
    // File names are padded to two digits and array slots count from zero: i = 5 loads
    // "Sounds/se_05", labels it "se:5" and fills SE[4].
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    SE[i - 1] = load("se_" + n, "se:" + std::to_string(i));
  }
}

void SoundManager::start() {
  // The object outlives scene changes, so music can run on from one screen to the next.
  object().dont_destroy_on_load();
}

void SoundManager::update() {
  if (BGMManager) BGMManager->update(world().delta_time());
}

bool SoundManager::SoundOff() {
  // Read again at each request, so a changed setting takes hold with the next sound asked for.
  return SaveData::GetInt("SoundState") != 0;
}

void SoundManager::StopIfPlaying() {
  if (BGMManager && BGMManager->is_playing()) BGMManager->stop();
}

void SoundManager::PlayBGM(int type) {
  if (SoundOff()) {
    StopIfPlaying();
    // Forgetting the track lets the same music start again once sound is back on.
    currentBGM = 0;
    return;
  }
  // Any index but 1 means track 2, so 0 or 7 gives the stage music.
  const int choice = type == 1 ? 1 : 2;
  if (currentBGM != choice && BGMManager) {
    StopIfPlaying();
    BGMManager->set_clip(choice == 1 ? BGM01 : BGM02);
    BGMManager->set_loop(true);
    if (BGMManager->clip()) BGMManager->play();
  }
  currentBGM = choice;
}

void SoundManager::PlaySE(int type) {
  if (SoundOff()) {
    StopIfPlaying();
    currentBGM = 0;
    return;
  }
  // The range check keeps type - 1 within SE's slots 0 to 41.
  if (type < 1 || type > kEffects || !BGMManager) return;
  if (SE[type - 1]) BGMManager->play_one_shot(SE[type - 1]);
}

void SoundManager::StopBGM() {
  StopIfPlaying();
  currentBGM = 0;
}

void SoundManager::StopSE() {
  if (BGMManager) BGMManager->stop();
}

void SoundManager::PauseBGM() {
  if (BGMManager && BGMManager->is_playing()) BGMManager->pause();
}

void SoundManager::ResumeBGM() {
  if (BGMManager && !BGMManager->is_playing()) BGMManager->resume();
}

void SoundManager::ReleaseEffects() {
  eng::Audio* audio = world().service<eng::Audio>();
  if (!audio) return;
  for (const auto& clip : SE)
    if (clip) audio->forget_samples(*clip);
}

std::vector<std::string> SoundManager::TakeJournal() {
  return BGMManager ? BGMManager->take_journal() : std::vector<std::string>{};
}

SoundManager* FindSound() {
  if (!HasGameWorld()) return nullptr;
  eng::Object* o = GameWorld().find_with_tag("Sound");
  return o ? o->get<SoundManager>() : nullptr;
}

}  // namespace game
