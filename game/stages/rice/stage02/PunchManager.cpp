/*
 * Turns a contact with a falling piece into the matching call on the manager, then removes the
 * piece.
 */
#include "game/stages/rice/stage02/PunchManager.h"

#include "engine/core/object.h"
#include "game/stages/rice/stage02/FallingItem.h"
#include "game/stages/rice/stage02/GameManager_G02.h"

namespace game {

void PunchManager::on_trigger_enter(eng::Collider2D& other) {
  GameManager_G02* m = gameManager.get();
  eng::Object& piece = other.object();
  auto* item = piece.get<FallingItem>();
  if (!m || !item) return;
  // Place and tag are read while the piece is still whole; Delete comes last.
  const eng::Vec2 at = piece.position();
  const std::string& tag = piece.tag();
  if (tag == GameManager_G02::kTagNori) {
    m->GetNori(at);
  } else if (tag == GameManager_G02::kTagCome) {
    m->GetCome(at);
  } else if (tag == GameManager_G02::kTagBomb) {
    m->HitBomb(at);
  } else {
    // A piece with an unknown tag keeps falling.
    return;
  }
  item->Delete();
}

}  // namespace game
