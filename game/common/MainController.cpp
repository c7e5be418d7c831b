#include "game/common/MainController.h"

#include "engine/automation/fields.h"
#include "engine/render/resources.h"
#include "engine/render/text_raster.h"

namespace game {

bool MainController::ismodegohan = false;
bool MainController::ismenmode = false;
bool MainController::isomakemode = false;
bool MainController::isramen = false;
bool MainController::ispasta = false;
bool MainController::isboss = false;
bool MainController::ishiyashi = false;
bool MainController::ispenne = false;
bool MainController::isgohanClearStory = false;
bool MainController::ispanClearStory = false;
bool MainController::isContinue = false;
std::vector<int> MainController::getcards;
int MainController::collection_back_type = 0;
int MainController::selectStage = 0;
int MainController::resultScore = 0;
int MainController::ending_type = 0;

void MainController::Release() {
  if (auto* texts = world().service<eng::TextRaster>()) texts->release();
  if (auto* resources = world().service<eng::Resources>()) resources->release();
}

void MainController::ResetState() {
  ismodegohan = ismenmode = isomakemode = isramen = ispasta = isboss = false;
  ishiyashi = ispenne = isgohanClearStory = ispanClearStory = isContinue = false;
  getcards.clear();
  collection_back_type = selectStage = resultScore = ending_type = 0;
}

void MainController::BindFields(eng::Fields& f) {
  f.bind("ismodegohan", ismodegohan);
  f.bind("ismenmode", ismenmode);
  f.bind("isomakemode", isomakemode);
  f.bind("isramen", isramen);
  f.bind("ispasta", ispasta);
  f.bind("isboss", isboss);
  f.bind("ishiyashi", ishiyashi);
  f.bind("ispenne", ispenne);
  f.bind("isgohanClearStory", isgohanClearStory);
  f.bind("ispanClearStory", ispanClearStory);
  f.bind("isContinue", isContinue);
  f.bind("getcards", getcards);
  f.bind("collection_back_type", collection_back_type);
  f.bind("selectStage", selectStage);
  f.bind("resultScore", resultScore);
  f.bind("ending_type", ending_type);
}

}  // namespace game
