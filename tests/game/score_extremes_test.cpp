// A continue starts a stage from the score handed back by the result screen,
// and that score can be anything the console sets. Every way a stage scores
// stops at the ends of the 32-bit range instead of wrapping (a signed
// overflow the sanitizer build reports as a fault).
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/platform/input.h"
#include "game/common/CopyObj.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/stages/bread/stage01/GameManager_P02.h"
#include "game/stages/bread/stage03/GameManager_P03.h"
#include "game/stages/bread/stage04/GameManager_P01.h"
#include "game/stages/bread/stage05/GameManager_P04.h"
#include "game/stages/rice/stage01/GameManager_G05.h"
#include "game/stages/rice/stage02/GameManager_G02.h"
#include "game/stages/rice/stage03/GameManager_G01.h"
#include "game/stages/rice/stage04/GameManager_G04.h"
#include "stage_fixture.h"

namespace game {
namespace {

using M = MainController;

class ScoreExtremes : public test_support::StageFixture<GameManager> {
 public:
  void SetUp() override {
    StageFixture::SetUp();
    // The holder of the stacking stage's copies is made once per process.
    CopyObj::isInit = false;
  }
  template <class Manager>
  Manager& As() {
    return *dynamic_cast<Manager*>(&M());
  }
  // The stacking stage scores when the finger lets the hanging piece go;
  // the next one hangs a moment later.
  void DropPiece() {
    auto& g01 = As<GameManager_G01>();
    eng::Object* piece = g01.geneObj.get();
    const eng::Vec2 at = g01.mainCamera->world_to_screen({0.0f, 2.0f});
    eng::Input& input = *world().service<eng::Input>();
    input.feed_down(at);
    Frame();
    input.feed_up(at);
    Frame();
    for (int i = 0; i < 600 && g01.IsPlaying() && g01.geneObj.get() == piece; ++i) Frame();
  }
};

struct Case {
  const char* scene;
  int continued_from;
  std::function<void(ScoreExtremes&)> score;
  int expected;
};

TEST_F(ScoreExtremes, EveryWayOfScoringStopsAtTheEndsOfTheRange) {
  const Case cases[] = {
      {Util::SCENE_GOHAN_01, INT_MAX - 1,
       [](ScoreExtremes& t) { t.As<GameManager_G05>().GetOcha(); }, INT_MAX},
      {Util::SCENE_GOHAN_02, INT_MAX - 1,
       [](ScoreExtremes& t) {
         t.As<GameManager_G02>().GetNori({0, 0});
       },
       INT_MAX},
      {Util::SCENE_GOHAN_03, INT_MAX - 1, [](ScoreExtremes& t) { t.DropPiece(); }, INT_MAX},
      {Util::SCENE_GOHAN_04, INT_MAX - 1,
       [](ScoreExtremes& t) { t.As<GameManager_G04>().GetTamago(); }, INT_MAX},
      {Util::SCENE_PAN_01, INT_MAX - 10,
       [](ScoreExtremes& t) { t.As<GameManager_P02>().GetFloat(50); }, INT_MAX},
      {Util::SCENE_PAN_01, INT_MIN, [](ScoreExtremes& t) { t.As<GameManager_P02>().HitTaraco(); },
       0},
      {Util::SCENE_PAN_03, INT_MAX - 1,
       [](ScoreExtremes& t) { t.As<GameManager_P03>().CatchBall(); }, INT_MAX},
      {Util::SCENE_PAN_04, INT_MAX - 1, [](ScoreExtremes& t) { t.As<GameManager_P01>().Success(); },
       INT_MAX},
      {Util::SCENE_PAN_05, INT_MAX - 1, [](ScoreExtremes& t) { t.As<GameManager_P04>().Success(); },
       INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.continued_from));
    M::isContinue = true;
    M::resultScore = c.continued_from;
    Open(c.scene, 1);
    StartPlay();
    ASSERT_EQ(M().Score, c.continued_from) << "a continue starts from the score handed back";
    // The first reaches the end (so the case does score), the second stays there.
    c.score(*this);
    EXPECT_NE(M().Score, c.continued_from);
    c.score(*this);
    EXPECT_EQ(M().Score, c.expected);
  }
}

}  // namespace
}  // namespace game
