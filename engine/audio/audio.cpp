/*
 * Opens the SDL mixer for one Audio at a time and hands out each start as a voice: a channel
 * number with a serial that the next start there replaces. A source's main clip goes to the single
 * music stream when that is free, other clips are decoded and mixed on channels, and without a
 * device a start gives an empty voice. AudioSource keeps the voices and passes them back to halt,
 * pause or resume, which do nothing once the serial has moved on. After close(), earlier voices
 * stay dead even if the device is opened again.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/clip_length.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// The first channels belong to sources' own clips, so a burst of effects
// never steals the music; effects share the rest.
constexpr int kMainChannels = 4;
// Leaves 28 channels, 4 to 31, for effects.
constexpr int kChannels = 32;
constexpr int kEffectGroup = 1;
// The mixer's music stream, numbered after its channels so a voice names it
// like any channel.
constexpr int kStream = kChannels;

// SDL_mixer has one set of channels per process.
bool g_device_taken = false;
// Raised before use, so real serials start at 1 and 0 means that nothing was started. It is not
// reset on close, or an old voice could match a new start.
std::uint64_t g_next_serial = 0;

bool playing(int channel) {
  return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
}

bool paused(int channel) {
  return channel == kStream ? Mix_PausedMusic() : Mix_Paused(channel);
}

void pause_channel(int channel) {
  if (channel == kStream) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(channel);
  }
}

void resume_channel(int channel) {
  if (channel == kStream) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(channel);
  }
}

}  // namespace

Audio::Audio() : root_(GP_ASSET_DIR), main_taken_(kMainChannels, false) {}

Audio::~Audio() {
  close();
}

bool Audio::open(bool headless) {
  if (device_) return true;
  if (headless) {
    log::debug("audio: headless, running silent");
    return false;
  }
  if (g_device_taken) {
    log::error("audio: the sound device is already in use; running silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(std::string("audio: no sound device (") + SDL_GetError() + "); running silent");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warning(std::string("audio: no sound device (") + Mix_GetError() + "); running silent");
    Mix_Quit();
    // The audio subsystem is left to SDL_Quit at the end: quitting it here
    // waits on SDL's device watcher, which sleeps a tenth of a second at a
    // time, and the splash would wait with it.
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // Reserved channels are passed over when the mixer picks a free one for channel -1. The group
  // covers the remaining channels, so the search for the oldest effect cannot land on a main
  // channel.
  Mix_ReserveChannels(kMainChannels);
  Mix_GroupChannels(kMainChannels, kChannels - 1, kEffectGroup);
  serials_.assign(kStream + 1, 0);
  device_ = true;
  g_device_taken = true;
  return true;
}

void Audio::suspend() {
  if (suspended_) return;
  suspended_ = true;
  if (!device_) return;
  for (int channel = 0; channel <= kStream; ++channel) {
    // The mixer counts a paused channel as playing, hence the second test: a channel the game
    // paused is not held, and wake() leaves it paused.
    if (playing(channel) && !paused(channel)) {
      pause_channel(channel);
      held_.push_back(channel);
    }
  }
}

void Audio::wake() {
  if (!suspended_) return;
  suspended_ = false;
  for (int channel : held_) resume_channel(channel);
  held_.clear();
}

// Playback is stopped and the music freed while the mixer is still open. Clearing device_ makes
// owns() fail, so sources may go on halting their old voices, and a second close() returns early.
void Audio::close() {
  held_.clear();
  suspended_ = false;
  if (!device_) return;
  Mix_HaltChannel(-1);
  free_music();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = false;
  g_device_taken = false;
}

// For "bgm/title" this tries bgm/title.wav and then bgm/title.ogg under the root. The first file
// that exists decides: if its length cannot be read the result is nullptr, without trying the
// other. On a silent device the clip gets an empty path, so nothing is ever decoded.
std::shared_ptr<AudioClip> Audio::load_clip(const std::string& path) {
  const std::filesystem::path base = root_ / path;
  std::vector<std::filesystem::path> files{base};
  if (!base.has_extension()) {
    files = {base, base};
    files[0] += ".wav";
    files[1] += ".ogg";
  }
  const std::string label = std::filesystem::path(path).stem().string();
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    // The length from the file's header, as a silent run reads it, so a
    // play lasts the same with sound or without.
    const auto seconds = clip_length(file);
    if (!seconds) {
      log::error("audio: cannot read " + file.string());
      return nullptr;
    }
    return std::make_shared<AudioClip>(label, *seconds,
                                       device_ ? file : std::filesystem::path());
  }
  log::error("audio: sound not found: " + path);
  return nullptr;
}

void Audio::forget_samples(AudioClip& clip) {
  if (!clip.decoded()) return;
  for (int channel = 0; device_ && channel < kChannels; ++channel) {
    // The mixer still reports a channel's last chunk after it has ended, so the chunk only counts
    // while the channel plays. The music stream needs no check, as it reads from the file and not
    // from these samples.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip.chunk()) return;
  }
  clip.forget_samples();
}

int Audio::claim_main_channel() {
  for (int channel = 0; channel < kMainChannels; ++channel) {
    if (!main_taken_[channel]) {
      main_taken_[channel] = true;
      return channel;
    }
  }
  // With all four taken the source gets -1, and its main clip then plays on an effect channel like
  // a one-shot.
  return -1;
}

void Audio::release_main_channel(int channel) {
  if (channel >= 0 && channel < kMainChannels) main_taken_[channel] = false;
}

Audio::Voice Audio::start(const AudioClip& clip, bool loop, int channel) {
  if (!device_) return {};
  const int loops = loop ? -1 : 0;
  if (channel >= 0 && stream(clip, loops)) {
    serials_[kStream] = ++g_next_serial;
    return {kStream, serials_[kStream]};
  }
  if (!clip.chunk()) return {};
  int used = Mix_PlayChannel(channel, clip.chunk(), loops);
  // Every effect channel is busy: the longest-playing effect is cut off and its channel reused.
  // The new serial below cuts its old voice loose.
  if (used < 0 && channel < 0) {
    used = Mix_GroupOldest(kEffectGroup);
    if (used >= 0) used = Mix_PlayChannel(used, clip.chunk(), loops);
  }
  if (used < 0) {
    log::debug(std::string("audio: cannot start ") + clip.label() + ": " + Mix_GetError());
    return {};
  }
  serials_[used] = ++g_next_serial;
  return {used, serials_[used]};
}

bool Audio::stream(const AudioClip& clip, int loops) {
  // Paused music counts as playing too, so a paused track keeps the stream and another source's
  // clip falls back to its own channel.
  if (clip.file().empty() || Mix_PlayingMusic()) return false;
  free_music();
  Mix_Music* music = Mix_LoadMUS(clip.file().c_str());
  if (!music || Mix_PlayMusic(music, loops) != 0) {
    log::debug(std::string("audio: cannot stream ") + clip.label() + ": " + Mix_GetError());
    if (music) Mix_FreeMusic(music);
    return false;
  }
  music_ = music;
  return true;
}

void Audio::free_music() {
  if (!music_) return;
  Mix_FreeMusic(music_);  // halts it first, if it still plays
  music_ = nullptr;
}

// Say a voice holds channel 5 with serial 12, its clip ends and another start takes channel 5 with
// serial 13: the old voice no longer matches and cannot halt the newcomer.
bool Audio::owns(const Voice& voice) const {
  return device_ && voice.channel >= 0 && voice.channel < static_cast<int>(serials_.size()) &&
         serials_[voice.channel] == voice.serial;
}

bool Audio::sounding(const Voice& voice) const {
  return owns(voice) && playing(voice.channel);
}

void Audio::halt(const Voice& voice) {
  if (!owns(voice)) return;
  if (voice.channel == kStream) {
    free_music();
  } else {
    Mix_HaltChannel(voice.channel);
  }
}

void Audio::pause(const Voice& voice) {
  if (owns(voice)) pause_channel(voice.channel);
}

void Audio::resume(const Voice& voice) {
  if (owns(voice)) resume_channel(voice.channel);
}

}  // namespace eng
