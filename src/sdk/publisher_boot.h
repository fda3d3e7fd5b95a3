// The publisher's boot object, in the boot scene. When it wakes it starts the SDK once for the whole run: the
// analytics relay, the save store, the rating prompt, the focus listener and the game's ad layer.
#pragma once

#include <string>

#include "engine/base/initial_values.h"
#include "engine/scene.h"

namespace GameConsts {
const std::string& BUNDLE_ID();
// The store page on a phone, the publisher's site elsewhere.
std::string GAME_INFO_URL();
std::string GAME_REVIEW_URL();
const std::string& APP_NAME();
const std::string& IOS_APPSTORE_APP_ID();
const std::string& ADMOB_APP_ID();
}  // namespace GameConsts

class DunaroRec : public Component {
 public:
  static DunaroRec* Instance();

  void on_create() override;
  void OnGameRefocused();
  void ShowBanner();
  // The publisher's other games, if its switch allows.
  static void ShowDunaroAd();
  // The launch counter, which nothing starts: the rating prompt on the sixth and seventh start, the panel otherwise.
  Routine TryRateStars();

  static int app_start_times() { return s_app_start_times; }

 private:
  static inline NodeRef _rec;
  static inline int s_app_start_times = 0;
  bool isShownAd = false;
  int count = 0;

  static inline const bool kPublisherBootKept = keep_initial_values(_rec, s_app_start_times);
};
