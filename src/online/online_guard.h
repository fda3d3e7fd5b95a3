// Holds the touch guard up while a request of the ranking is under way. It comes down when the routine ends,
// whichever way it ends, and is left alone if the screen has gone first.
#pragma once

#include "engine/scene/tree.h"

class OnlineGuard {
 public:
  OnlineGuard() : guard_(find_node("AllGuardWindow")) { guard_->show(); }
  ~OnlineGuard() {
    if (guard_) guard_->hide();
  }
  OnlineGuard(const OnlineGuard&) = delete;
  OnlineGuard& operator=(const OnlineGuard&) = delete;

 private:
  NodeRef guard_;
};
