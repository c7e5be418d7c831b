/*
 * Combines the enabled panel groups from an object itself up to its root: alphas multiply, while a
 * single false switch settles the other two answers.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace eng {

float group_alpha(const Object& o) {
  // Stays 1 without any group; a group of 0.5 inside another of 0.5 gives 0.25.
  float alpha = 1;
  for (const Object* p = &o; p; p = p->parent())
    for (const CanvasGroup* g : p->get_all<CanvasGroup>())
      if (g->enabled()) alpha *= g->alpha;
  return alpha;
}

bool group_interactable(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (const CanvasGroup* g : p->get_all<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool group_blocks_raycasts(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (const CanvasGroup* g : p->get_all<CanvasGroup>())
      if (g->enabled() && !g->blocks_raycasts) return false;
  return true;
}

}  // namespace eng
