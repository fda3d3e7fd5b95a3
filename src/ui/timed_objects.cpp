// Components that let a node live for a time and then remove it. Markup may set the time.
#include "battle/battle_state.h"
#include "engine/scene.h"
#include "ui/countdown.h"
#include "ui/feedback.h"

namespace {

// The drift is by the frame, so it is slower at the lower frame rate.
template <int kMilliseconds, int kTenthsPerFrame = 0>
struct Fleeting : Component {
  float times = kMilliseconds / 1000.f;

  void on_update(float seconds) override {
    if (kTenthsPerFrame != 0) node().set_position(node().position() + Vec2{0, kTenthsPerFrame / 10.f});
    if ((times -= seconds) < 0) node().destroy();
  }
};

template <class Kind>
bool add_fleeting(const char* name, const char* time_field = "times") {
  component<Kind>(name).field(time_field, &Kind::times);
  return true;
}

struct spdchLoop : Component {
  float times = 8;
  float maxtime = 3600;

  void on_update(float seconds) override {
    if ((times -= seconds) > 0) return;
    times = maxtime;
    node().destroy();
  }
};

// A message label waits, bounces and slides off to the left. The slide moves it only across, so that a label that
// makes room for a newer one can still go up while it slides.
struct LabelWindowDelete : Component {
  static constexpr float kSlide = 0.5f;
  static constexpr float kOffScreen = -480;  // world x
  float dtime = 0.5f;
  float slid = -1;  // seconds of the slide, once it has begun
  float slide_from = 0;

  void on_update(float seconds) override {
    if (slid < 0) {
      if ((dtime -= seconds) >= 0) return;
      ContinueObject::OBJBND(node());
      slide_from = node().world_position().x;
      slid = 0;
      return;
    }
    slid = std::min(slid + seconds, kSlide);
    const float share = slid / kSlide;
    const float x = slide_from + (kOffScreen - slide_from) * share * share;
    node().set_world_position({x, node().world_position().y});
    if (slid == kSlide) node().destroy();
  }
};

// Lets the spawner go on after it has been held back for a while.
struct WaitScript : Component {
  static constexpr float kWait = 2.5f;
  Countdown wtimes{kWait};

  void on_update(float seconds) override {
    if (GSD::WAIT_FLG_GL && wtimes.repeats(seconds, kWait)) GSD::WAIT_FLG_GL = false;
  }
};

const bool kFleeting[] = {add_fleeting<Fleeting<2500, 9>>("TTextAnimScript"),
                          add_fleeting<Fleeting<750, 13>>("MoveTextScript"),
                          add_fleeting<Fleeting<650, -11>>("MoveTextScript2"),
                          add_fleeting<Fleeting<500>>("TextDestroyScript"),
                          add_fleeting<Fleeting<500>>("EffectDeleteScript", "ftimes"),
                          add_fleeting<Fleeting<60'000>>("RevWindowDeath"),
                          add_fleeting<Fleeting<20'000>>("ChecksScript")};
const auto kLoop =
    component<spdchLoop>("spdchLoop").field("times", &spdchLoop::times).field("maxtime", &spdchLoop::maxtime);
const auto kLabel = component<LabelWindowDelete>("LabelWindowDelete").field("dtime", &LabelWindowDelete::dtime);
const auto kWaiter = component<WaitScript>("WaitScript");

}  // namespace
