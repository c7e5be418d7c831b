#pragma once
// A collection tab is made the first time it is opened: a copy of its
// template under its parent, placed where the template places it.
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace game {

// A template's root made to cover the parent it is spawned under.
inline void FillParent(eng::Object& root) {
  auto& r = root.add<eng::UiRect>();
  r.set_anchors({0, 0}, {1, 1});
  r.set_size_delta({0, 0});
  r.set_anchored_position({0, 0});
}

// The tab's behaviour, or nullptr without a parent or a template.
template <class Tab>
Tab* SpawnTab(const eng::Prefab& tab_template, const eng::Ref<eng::Object>& parent) {
  eng::Object* p = parent.get();
  if (!p || !tab_template) return nullptr;
  eng::Object* tab = p->world().spawn(tab_template, p->position(), p->rotation(), p);
  return tab ? tab->get<Tab>() : nullptr;
}

// The tab made once, on the first call (when `made` is still clear), and
// handed to `wire` to be hooked up; later calls leave it be.
template <class Tab, class Wire>
void MakeTabOnce(bool& made, const eng::Prefab& tab_template, const eng::Ref<eng::Object>& parent,
                 eng::Ref<Tab>& tab, Wire wire) {
  if (made) return;
  made = true;
  tab = SpawnTab<Tab>(tab_template, parent);
  if (Tab* t = tab.get()) wire(*t);
}

}  // namespace game
