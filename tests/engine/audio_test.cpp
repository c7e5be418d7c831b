#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_length.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using eng::Audio;
using eng::AudioSource;
using Journal = std::vector<std::string>;

void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A quiet 440 Hz tone, 16-bit mono.
void write_wav(const fs::path& path, double seconds, int rate = 22050) {
  fs::create_directories(path.parent_path());
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put(out, 36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, rate, 4);
  put(out, rate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double s = 0.3 * std::sin(2 * std::numbers::pi * 440.0 * i / rate);
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)), 2);
  }
}

void write_ogg_page(std::ofstream& out, std::uint64_t granule, const std::string& packet) {
  out.write("OggS", 4);
  out.put(0);  // version
  out.put(0);  // flags
  put(out, static_cast<std::uint32_t>(granule), 4);
  put(out, static_cast<std::uint32_t>(granule >> 32), 4);
  put(out, 0x5eed, 4);  // stream serial
  put(out, 0, 4);       // page number
  put(out, 0, 4);       // checksum, not verified by a length probe
  out.put(1);
  out.put(static_cast<char>(packet.size()));
  out.write(packet.data(), static_cast<std::streamsize>(packet.size()));
}

// The pages a length probe reads: the Vorbis identification header and a
// last page whose position is the stream's sample count.
void write_ogg(const fs::path& path, std::uint32_t rate, std::uint64_t samples) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  std::string id("\x01vorbis\0\0\0\0\x01", 12);
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<char>((rate >> (8 * i)) & 0xff));
  id.append(14, '\0');
  write_ogg_page(out, 0, id);
  write_ogg_page(out, samples / 2, "middle");
  write_ogg_page(out, samples, "end");
}

fs::path make_temp_dir() {
  static int count = 0;
  const fs::path dir = fs::temp_directory_path() / ("gp_audio_test_" + std::to_string(getpid()) +
                                                    "_" + std::to_string(++count));
  fs::create_directories(dir);
  return dir;
}

// Runs the same rules on the dummy device (a real mixer) and on a silent one.
class AudioRules : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  void SetUp() override {
    dir_ = make_temp_dir();
    write_wav(dir_ / "Sounds/music.wav", 2.0);
    write_wav(dir_ / "Sounds/shot.wav", 1.0);
    audio_.set_asset_root(dir_);
    ASSERT_EQ(audio_.open(silent()), !silent());
    music_ = audio_.load_clip("Sounds/music");
    shot_ = audio_.load_clip("Sounds/shot");
    ASSERT_TRUE(music_ && shot_);
  }

  void TearDown() override {
    audio_.close();
    fs::remove_all(dir_);
  }

  bool silent() const { return GetParam(); }
  // What the mixer itself reports over its channels and its music stream
  // (paused ones count as sounding); a silent device has no mixer to ask.
  void expect_mixer(int sounding, int paused) const {
    if (silent()) return;
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), sounding);
    EXPECT_EQ(Mix_Paused(-1) + (Mix_PlayingMusic() && Mix_PausedMusic()), paused);
  }

  fs::path dir_;
  Audio audio_;
  std::shared_ptr<eng::AudioClip> music_, shot_;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "Dummy"; });

TEST_P(AudioRules, OneShotPlaysOverTheMusicWithoutReplacingIt) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  source.play_one_shot(shot_);

  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.clip(), music_);
  expect_mixer(2, 0);

  source.update(1.5);  // the one-shot has run out on a silent device
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.clip(), music_);
}

TEST_P(AudioRules, StopSilencesMusicAndOneShots) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  source.play_one_shot(shot_);
  source.stop();

  EXPECT_FALSE(source.is_playing());
  expect_mixer(0, 0);
  // Nothing is left sounding, so a pause has nothing to act on.
  source.pause();
  EXPECT_FALSE(source.paused());
  EXPECT_EQ(source.take_journal(), (Journal{"music", "shot", "stop"}));
  EXPECT_EQ(source.clip(), music_);
}

TEST_P(AudioRules, SuspendHoldsEverythingAndWakeLiftsOnlyWhatItHeld) {
  // The game paused its music itself (a hint video, say); an effect sounds.
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  source.pause();
  AudioSource effects(audio_);
  effects.play_one_shot(shot_);
  expect_mixer(2, 1);

  audio_.suspend();
  EXPECT_TRUE(audio_.suspended());
  expect_mixer(2, 2);
  audio_.suspend();  // a second loss of focus changes nothing
  audio_.wake();
  EXPECT_FALSE(audio_.suspended());
  // The effect sounds again; the music stays paused until the game resumes it.
  expect_mixer(2, 1);
  EXPECT_TRUE(source.paused());
  source.resume();
  expect_mixer(2, 0);
  // Waking what is awake does nothing.
  audio_.wake();
  expect_mixer(2, 0);
  EXPECT_EQ(source.take_journal(), (Journal{"music", "pause", "resume"}));
}

TEST_P(AudioRules, PauseHoldsAndResumeContinues) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();

  source.pause();
  EXPECT_FALSE(source.is_playing());
  EXPECT_TRUE(source.paused());
  expect_mixer(1, 1);

  source.resume();
  EXPECT_TRUE(source.is_playing());
  expect_mixer(1, 0);

  source.pause();
  source.play();  // a play starts afresh, unpaused
  EXPECT_TRUE(source.is_playing());
  EXPECT_FALSE(source.paused());
  expect_mixer(1, 0);
}

TEST_P(AudioRules, OneShotOnAPausedSourceWaitsForResume) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.play();
  source.pause();
  source.play_one_shot(shot_);
  expect_mixer(2, 2);
  source.resume();
  EXPECT_TRUE(source.is_playing());
  expect_mixer(2, 0);
}

TEST_P(AudioRules, JournalHoldsExactlyWhatWasDone) {
  AudioSource source(audio_);
  source.play();    // no clip yet: nothing to play
  source.stop();    // nothing sounding
  source.resume();  // not paused
  source.play_one_shot(nullptr);
  EXPECT_EQ(source.take_journal(), Journal{});

  music_->set_label("bgm:1");
  shot_->set_label("se:5");
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  source.play_one_shot(shot_);
  source.pause();
  source.pause();
  source.resume();
  source.resume();
  source.play();
  source.stop();
  source.stop();
  EXPECT_EQ(source.take_journal(), (Journal{"bgm:1", "se:5", "pause", "resume", "bgm:1", "stop"}));
  EXPECT_EQ(source.take_journal(), Journal{});
}

// A game in a window keeps no journal: it would grow by a line for every
// tune and button sound for as long as the game runs.
TEST_P(AudioRules, WithoutJournalsNothingIsKeptButEverythingPlays) {
  AudioSource source(audio_);
  audio_.keep_journals(false);
  source.set_clip(music_);
  source.set_loop(true);
  for (int i = 0; i < 100; ++i) {
    source.play();
    source.play_one_shot(shot_);
  }
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.take_journal(), Journal{});
  audio_.keep_journals(true);
  source.stop();
  EXPECT_EQ(source.take_journal(), Journal{"stop"});
}

TEST_P(AudioRules, SetClipEndsTheOldClip) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  source.set_clip(shot_);
  EXPECT_FALSE(source.is_playing());
  expect_mixer(0, 0);
  source.play();
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.take_journal(), (Journal{"music", "shot"}));
}

TEST_P(AudioRules, SourcesKeepTheirOwnState) {
  AudioSource music(audio_), effects(audio_);
  music.set_clip(music_);
  music.set_loop(true);
  music.play();
  effects.set_clip(shot_);
  effects.set_loop(true);
  effects.play();

  effects.stop();
  EXPECT_TRUE(music.is_playing());
  EXPECT_FALSE(effects.is_playing());
  music.pause();
  EXPECT_FALSE(effects.paused());
  EXPECT_EQ(music.take_journal(), (Journal{"music", "pause"}));
  EXPECT_EQ(effects.take_journal(), (Journal{"shot", "stop"}));
}

// A track of music is megabytes once decoded: the main clip streams from its
// file, and only a second source's main clip, finding the one stream taken,
// is decoded onto a channel of its own.
TEST_P(AudioRules, MainClipStreamsWhileTheStreamIsFree) {
  if (silent()) GTEST_SKIP() << "no mixer to stream through";
  AudioSource first(audio_), second(audio_);
  first.set_clip(music_);
  first.set_loop(true);
  first.play();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);

  second.set_clip(music_);
  second.play();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(first.is_playing() && second.is_playing());

  // Each source still answers for its own voice only.
  second.stop();
  EXPECT_TRUE(first.is_playing());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  first.stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  second.play();  // the stream is free again
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(first.is_playing());
}

// An effect's samples are freed when asked unless a channel still mixes
// them, paused or not, and its next play decodes them again.
TEST_P(AudioRules, ForgettingSamplesSparesWhatStillSounds) {
  AudioSource source(audio_);
  source.play_one_shot(shot_);
  EXPECT_EQ(shot_->decoded(), !silent());
  source.pause();
  audio_.forget_samples(*shot_);
  EXPECT_EQ(shot_->decoded(), !silent());
  expect_mixer(1, 1);
  source.resume();
  audio_.forget_samples(*shot_);
  EXPECT_EQ(shot_->decoded(), !silent());

  source.stop();
  audio_.forget_samples(*shot_);
  EXPECT_FALSE(shot_->decoded());
  source.play_one_shot(shot_);
  EXPECT_EQ(shot_->decoded(), !silent());
  expect_mixer(1, 0);
  EXPECT_EQ(source.take_journal(), (Journal{"shot", "pause", "resume", "stop", "shot"}));
}

TEST_P(AudioRules, LoadsByPathWithOrWithoutExtension) {
  const auto clip = audio_.load_clip("Sounds/shot.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->label(), "shot");
  EXPECT_NEAR(clip->seconds(), 1.0, 0.01);
  EXPECT_NEAR(music_->seconds(), 2.0, 0.01);
}

TEST_P(AudioRules, MissingOrDamagedClipLogsAnErrorAndGivesNothing) {
  std::ofstream(dir_ / "Sounds/broken.wav") << "not a sound";
  for (const char* path : {"Sounds/nothing", "Sounds/nothing.wav", "Sounds/broken"}) {
    eng::log::Capture log;
    EXPECT_EQ(audio_.load_clip(path), nullptr) << path;
    EXPECT_TRUE(log.contains("[error]")) << path;
  }
}

TEST_P(AudioRules, LoopingClipNeverRunsOut) {
  write_wav(dir_ / "Sounds/blip.wav", 0.05);
  AudioSource source(audio_);
  source.set_clip(audio_.load_clip("Sounds/blip"));
  source.set_loop(true);
  source.play();
  if (!silent()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  source.update(60);
  EXPECT_TRUE(source.is_playing());
}

TEST_P(AudioRules, ClipThatEndsStopsPlaying) {
  write_wav(dir_ / "Sounds/blip.wav", 0.05);
  AudioSource source(audio_);
  source.set_clip(audio_.load_clip("Sounds/blip"));
  source.play();
  EXPECT_TRUE(source.is_playing());
  // The device mixes in real time: give it ample time to finish the clip.
  for (int i = 0; i < 400 && source.is_playing(); ++i) {
    source.update(1.0 / 60);
    if (!silent()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(source.is_playing());
  source.stop();  // already over: nothing to stop
  EXPECT_EQ(source.take_journal(), Journal{"blip"});
}

TEST_P(AudioRules, ClosingTheDeviceEndsWhatPlays) {
  AudioSource source(audio_);
  source.set_clip(music_);
  source.set_loop(true);
  source.play();
  audio_.close();
  EXPECT_EQ(source.is_playing(), silent());
}

// Game time alone drives a silent device, so these hold to the frame.
class SilentAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir();
    write_wav(dir_ / "Sounds/jingle.wav", 1.0);
    audio_.set_asset_root(dir_);
    ASSERT_FALSE(audio_.open(true));
    jingle_ = audio_.load_clip("Sounds/jingle");
    ASSERT_TRUE(jingle_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  Audio audio_;
  std::shared_ptr<eng::AudioClip> jingle_;
};

TEST_F(SilentAudio, ClipRunsForItsLengthAndPauseHoldsTheClock) {
  AudioSource source(audio_);
  source.set_clip(jingle_);
  source.play();
  source.update(0.6);
  source.pause();
  source.update(5);
  source.resume();
  source.update(0.3);
  EXPECT_TRUE(source.is_playing());
  source.update(0.2);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(SilentAudio, PlayRestartsTheClip) {
  AudioSource source(audio_);
  source.set_clip(jingle_);
  source.play();
  source.update(0.8);
  source.play();
  source.update(0.5);
  EXPECT_TRUE(source.is_playing());
}

TEST_F(SilentAudio, OneShotsRunOutOnTheirOwn) {
  AudioSource source(audio_);
  source.play_one_shot(jingle_);
  source.update(0.5);
  source.pause();  // still sounding
  source.resume();
  source.update(0.6);
  source.pause();  // run out
  EXPECT_EQ(source.take_journal(), (Journal{"jingle", "pause", "resume"}));
}

TEST_F(SilentAudio, FallsBackToOggAndReadsItsLength) {
  write_ogg(dir_ / "Sounds/theme.ogg", 44100, 44100 * 5 / 2);
  const auto clip = audio_.load_clip("Sounds/theme");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->label(), "theme");
  EXPECT_DOUBLE_EQ(clip->seconds(), 2.5);

  write_wav(dir_ / "Sounds/theme.wav", 0.5);  // a WAV of the same name wins
  EXPECT_NEAR(audio_.load_clip("Sounds/theme")->seconds(), 0.5, 0.01);
}

TEST(ClipLength, RejectsWhatItCannotMeasure) {
  const fs::path dir = make_temp_dir();
  std::ofstream(dir / "text.ogg") << "OggS but nothing after it";
  std::ofstream(dir / "empty.wav");
  EXPECT_FALSE(eng::clip_length(dir / "text.ogg"));
  EXPECT_FALSE(eng::clip_length(dir / "empty.wav"));
  EXPECT_FALSE(eng::clip_length(dir / "absent.wav"));
  fs::remove_all(dir);
}

// The baked sounds of the game, as the asset build leaves them.
struct Baked {
  std::string name;
  int rate = 0;
  std::vector<double> samples;  // -1..1
};

Baked load_baked(const std::string& name) {
  Baked baked{name, 0, {}};
  const fs::path path = fs::path(GP_ASSET_DIR) / "Sounds" / (name + ".wav");
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
    ADD_FAILURE() << path << ": " << SDL_GetError();
    return baked;
  }
  EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
  EXPECT_EQ(spec.channels, 1) << name;
  EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100) << name;
  baked.rate = spec.freq;
  const auto* pcm = reinterpret_cast<const std::int16_t*>(data);
  for (Uint32 i = 0; i < bytes / 2; ++i) baked.samples.push_back(pcm[i] / 32768.0);
  SDL_FreeWAV(data);
  return baked;
}

std::string effect_name(int n) {
  return std::string(n < 10 ? "se_0" : "se_") + std::to_string(n);
}

double peak(const Baked& b) {
  double p = 0;
  for (double s : b.samples) p = std::max(p, std::abs(s));
  return p;
}

void expect_healthy_level(const Baked& b) {
  ASSERT_FALSE(b.samples.empty()) << b.name;
  EXPECT_GT(peak(b), 0.3) << b.name << " is too quiet";
  EXPECT_LT(peak(b), 0.99) << b.name << " touches full scale";
}

// Energy over time in third-octave bands, in dB below the loudest cell: two
// effects that sound alike draw nearly the same picture.
constexpr double kQuiet = -40;

std::vector<std::vector<double>> fingerprint(const Baked& b) {
  constexpr int kFrame = 512;
  constexpr int kBands = 21;  // 100 Hz to 10 kHz
  const std::size_t frames = (b.samples.size() + kFrame - 1) / kFrame;
  std::vector<std::vector<double>> cells(frames, std::vector<double>(kBands, 0.0));
  for (int band = 0; band < kBands; ++band) {
    const double centre = 100 * std::exp2(band / 3.0);
    const double w = 2 * std::numbers::pi * centre / b.rate;
    const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 / 3 * w / std::sin(w));
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
      const double x = b.samples[i];
      const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      cells[i / kFrame][band] += y * y;
    }
  }
  double loudest = 1e-12;
  for (const auto& frame : cells)
    loudest = std::max(loudest, *std::max_element(frame.begin(), frame.end()));
  for (auto& frame : cells) {
    for (double& cell : frame) cell = std::max(kQuiet, 10 * std::log10(cell / loudest + 1e-12));
  }
  return cells;
}

// Mean difference in dB over the cells where either effect is audible.
double fingerprint_distance(const std::vector<std::vector<double>>& a,
                            const std::vector<std::vector<double>>& b) {
  const std::size_t frames = std::max(a.size(), b.size());
  double sum = 0;
  int cells = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    for (std::size_t band = 0; band < (a.empty() ? b : a)[0].size(); ++band) {
      const double x = f < a.size() ? a[f][band] : kQuiet;
      const double y = f < b.size() ? b[f][band] : kQuiet;
      if (x == kQuiet && y == kQuiet) continue;
      sum += std::abs(x - y);
      ++cells;
    }
  }
  return cells ? sum / cells : 0;
}

TEST(BakedSounds, EffectsAreShortCleanAndLevel) {
  for (int n = 1; n <= 42; ++n) {
    const Baked b = load_baked(effect_name(n));
    expect_healthy_level(b);
    if (b.samples.empty()) continue;
    const double seconds = static_cast<double>(b.samples.size()) / b.rate;
    EXPECT_LE(seconds, 3.0) << b.name;
    // An effect that starts or ends off zero clicks.
    EXPECT_LT(std::abs(b.samples.front()), 0.01) << b.name;
    EXPECT_LT(std::abs(b.samples.back()), 0.01) << b.name;
  }
}

// A click is a sound that starts out of silence, or stops into it, at a
// step instead of a ramp. Wherever the file has been quiet for 2 ms, the next
// sample may only rise a little; wherever 2 ms of quiet follow, the last
// sample before them must already be close to zero.
TEST(BakedSounds, NothingStartsOrStopsWithAClick) {
  constexpr double kQuiet = 0.003, kStep = 0.01;
  std::vector<std::string> names = {"bgm_01", "bgm_02"};
  for (int n = 1; n <= 42; ++n) names.push_back(effect_name(n));
  for (const auto& name : names) {
    const Baked b = load_baked(name);
    const auto& s = b.samples;
    const std::size_t span = static_cast<std::size_t>(b.rate / 500);
    std::size_t quiet_run = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
      quiet_run = std::abs(s[i - 1]) < kQuiet ? quiet_run + 1 : 0;
      if (quiet_run >= span && std::abs(s[i] - s[i - 1]) >= kStep) {
        ADD_FAILURE() << name << " starts a sound with a click at " << i / double(b.rate) << " s";
        break;
      }
    }
    quiet_run = 0;
    for (std::size_t i = s.size(); i-- > 1;) {
      quiet_run = std::abs(s[i]) < kQuiet ? quiet_run + 1 : 0;
      if (quiet_run >= span && std::abs(s[i - 1]) >= kStep) {
        ADD_FAILURE() << name << " stops a sound with a click at " << i / double(b.rate) << " s";
        break;
      }
    }
  }
}

TEST(BakedSounds, MusicIsLongAndLoopsWithoutASeam) {
  for (const char* name : {"bgm_01", "bgm_02"}) {
    const Baked b = load_baked(name);
    expect_healthy_level(b);
    if (b.samples.empty()) continue;
    // A minute and a half before the loop comes round, so a stage or a long
    // stay in the menus does not hear the same phrase over and over.
    EXPECT_GE(static_cast<double>(b.samples.size()) / b.rate, 90.0) << name;
    // The loop point is just one more step of the waveform.
    EXPECT_LT(std::abs(b.samples.back() - b.samples.front()), 0.02) << name;
  }
}

TEST(BakedSounds, EffectsAreDistinct) {
  std::vector<std::vector<std::vector<double>>> prints;
  for (int n = 1; n <= 42; ++n) prints.push_back(fingerprint(load_baked(effect_name(n))));
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_GT(fingerprint_distance(prints[i], prints[j]), 3.0)
          << effect_name(static_cast<int>(i) + 1) << " sounds like "
          << effect_name(static_cast<int>(j) + 1);
    }
  }
}

}  // namespace
