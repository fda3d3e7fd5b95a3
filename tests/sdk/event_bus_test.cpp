/*
 * Drives the process-wide event bus, then the lookup of scene singletons. Listeners subscribe
 * under an event id and a layer, and a handler that a Send reaches writes its name and the key it
 * was given to one shared list, so the expected list shows who was called and in what order. The
 * bus and that list are shared by the tests, so the fixture empties both after each one. The
 * singleton part works on scene nodes instead.
 */
#include "sdk/event_bus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Layer = TEventLayer::LayerEnum;

std::vector<std::string> calls;

// The handler holds a pointer to this object, so a listener must stay where it is for as long as
// the bus may call it.
struct Listener {
  std::string name;
  std::function<void()> during_call;

  void heard(int key, const EventParams&) {
    calls.push_back(fmt::format("{} {}", name, key));
    // Runs after the line is written, so a listener that unsubscribes itself here is still on
    // record.
    if (during_call) during_call();
  }
  OnEvent handler() { return {this, &Listener::heard}; }
};

GameEventMgr& bus() { return GameEventMgr::Instance(); }

class EventBus : public testing::Test {
 protected:
  ~EventBus() override {
    // The listeners are locals of the test body and are already gone here; the bus must drop its
    // pointers to them before the next test sends.
    bus().CleanUpAll();
    calls.clear();
  }
};

TEST_F(EventBus, KeysEventsByLayerAndHandsListenersTheWholeKey) {
  Listener background{"background"}, focus{"focus"}, pause{"pause"};
  EXPECT_TRUE(bus().Subscribe(TGlobalEvents::APP_ISBACKGROUND, background.handler(), Layer::KERNEL_EVT));
  EXPECT_TRUE(bus().Subscribe(TGlobalEvents::APP_ISFOCUS, focus.handler(), Layer::KERNEL_EVT));
  EXPECT_TRUE(bus().Subscribe(TGlobalEvents::PAUSE_GAME, pause.handler(), Layer::AUDIO_EVT));

  EXPECT_TRUE(bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT));
  EXPECT_TRUE(bus().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT));
  // The same id under another layer makes another key, which nobody subscribed to, so Send reports
  // false.
  EXPECT_FALSE(bus().Send(TGlobalEvents::PAUSE_GAME, Layer::KERNEL_EVT));
  // KERNEL_EVT leaves the id 1003 as it is, while 132072 is 2 × 65536 + 1000.
  EXPECT_THAT(calls, ElementsAre("focus 1003", "pause 132072"));
}

TEST_F(EventBus, AcceptsIdsUpToTheLayerSizeAndRefusesLarger) {
  Listener edge{"edge"};
  const auto largest = static_cast<TGlobalEvents>(65536);
  EXPECT_TRUE(bus().Subscribe(largest, edge.handler(), Layer::KERNEL_EVT));
  // The largest id of one layer shares its key with the first of the next.
  EXPECT_TRUE(bus().Send(static_cast<TGlobalEvents>(0), Layer::UI_EVT));
  EXPECT_THAT(calls, ElementsAre("edge 65536"));

  EXPECT_FALSE(bus().Subscribe(static_cast<TGlobalEvents>(65537), edge.handler(), Layer::KERNEL_EVT));
  EXPECT_FALSE(bus().Send(static_cast<TGlobalEvents>(65537), Layer::KERNEL_EVT));

  // A clean-up of a layer takes the next layer's first key with it.
  bus().CleanUp(Layer::KERNEL_EVT);
  EXPECT_FALSE(bus().Send(static_cast<TGlobalEvents>(0), Layer::UI_EVT));
}

TEST_F(EventBus, KeepsOneOfTwoEqualSubscriptions) {
  Listener one{"one"}, other{"other"};
  EXPECT_TRUE(bus().Subscribe(TGlobalEvents::LIVE_GAME, one.handler(), Layer::AUDIO_EVT));
  // Each handler() call builds a new OnEvent, so equality goes by the listener and its method, not
  // by the identity of the handler object.
  EXPECT_FALSE(bus().Subscribe(TGlobalEvents::LIVE_GAME, one.handler(), Layer::AUDIO_EVT));
  EXPECT_TRUE(bus().Subscribe(TGlobalEvents::LIVE_GAME, other.handler(), Layer::AUDIO_EVT));
  bus().Send(TGlobalEvents::LIVE_GAME, Layer::AUDIO_EVT);
  EXPECT_THAT(calls, ElementsAre("one 132073", "other 132073"));
}

TEST_F(EventBus, GoesOnPastListenersThatLeaveOrComeDuringASend) {
  Listener first{"first"}, second{"second"}, third{"third"}, late{"late"};
  const auto subscribe = [](Listener& listener) {
    bus().Subscribe(TGlobalEvents::APP_ISFOCUS, listener.handler(), Layer::KERNEL_EVT);
  };
  const auto unsubscribe = [](Listener& listener) {
    bus().Unsubscribe(TGlobalEvents::APP_ISFOCUS, listener.handler(), Layer::KERNEL_EVT);
  };
  // The first leaves during its own call and also takes the third away; the second brings in a late one.
  first.during_call = [&] {
    unsubscribe(first);
    unsubscribe(third);
  };
  second.during_call = [&] { subscribe(late); };
  for (Listener* listener : {&first, &second, &third}) subscribe(*listener);

  EXPECT_TRUE(bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT));
  // Removing the first during its own call does not make the walk skip the second, the third is
  // gone before its turn, and the late one, added at the end, is still reached by the same Send.
  EXPECT_THAT(calls, ElementsAre("first 1003", "second 1003", "late 1003"));

  calls.clear();
  second.during_call = nullptr;
  unsubscribe(second);
  unsubscribe(late);
  // True with no listener left: unsubscribing keeps the key known to the bus, unlike a clean-up,
  // after which Send answers false.
  EXPECT_TRUE(bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT));
  EXPECT_THAT(calls, IsEmpty());
}

struct Service : SingletonMono<Service> {
  static constexpr const char* kClassName = "Service";
  void OnSingletonInit() override { initialised = true; }
  bool initialised = false;
};

const auto kService = component<Service>("Service");

TEST(Singletons, FindTheOneInTheSceneOrMakeTheirOwnSurvivingNode) {
  const NodeRef placed = create_node("Placed");
  Service& found = placed->add<Service>();
  EXPECT_EQ(&Service::Instance(), &found);
  // An instance found in the scene is used as it is; OnSingletonInit runs just for one that
  // Instance() makes itself.
  EXPECT_FALSE(found.initialised);

  placed->destroy();
  run_frame(1.f / 30);
  Service& made = Service::Instance();
  EXPECT_TRUE(made.initialised);
  EXPECT_EQ(made.node().name(), "[Singleton]Service");
  EXPECT_TRUE(made.node().traits.survives);
  EXPECT_EQ(&Service::Instance(), &made);
}

}  // namespace
