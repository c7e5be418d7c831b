/*
 * Resumes the scan of an object's behaviours where the last call stopped, so one list must keep
 * serving the same object.
 */
#include "engine/physics/listener_list.h"

#include "engine/core/object.h"
#include "engine/physics/contact_listener.h"

namespace eng {

const std::vector<ListenerList::Entry>& ListenerList::of(const Object& o) {
  const auto& all = o.behaviours();
  for (; seen_ < all.size(); ++seen_)
    if (auto* l = dynamic_cast<ContactListener*>(all[seen_].get()))
      entries_.push_back({all[seen_].get(), l});
  return entries_;
}

}  // namespace eng
