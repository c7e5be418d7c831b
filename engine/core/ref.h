#pragma once
// References that can tell when their target is gone. Objects and behaviours
// carry a lifetime token; a Ref holds a weak view of it, so a lookup of a
// destroyed target finds nothing instead of dangling.
#include <memory>

namespace eng {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  // Every Ref to this target finds nothing from now on.
  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }
  std::weak_ptr<char> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) token_ = target->lifetime().watch();
  }
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace eng
