// Holds the touch guard up while a request of the ranking or the transfer is under way. It comes down when the
// routine ends, whichever way it ends.
#pragma once

#include "ui/screen.h"

class OnlineGuard {
 public:
  OnlineGuard() { GSD::GuardON(); }
  ~OnlineGuard() { GSD::GuardOFF(); }
  OnlineGuard(const OnlineGuard&) = delete;
  OnlineGuard& operator=(const OnlineGuard&) = delete;
};
