#pragma once

#include <utility>

namespace koyomaru {

// Runs `undo` when the scope is left, by a return or by an exception, unless dismissed first:
// the undo of a step that must not stay half done when what follows it fails. The undo runs in
// a destructor, so it must not throw.
template <typename Undo>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Undo undo) : undo_(std::move(undo)) {}
  ~ScopeGuard() {
    if (armed_) undo_();
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

  // What follows succeeded: the step stays.
  void Dismiss() { armed_ = false; }

 private:
  Undo undo_;
  bool armed_ = true;
};

}  // namespace koyomaru
