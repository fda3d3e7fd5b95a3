/*
 * Plays small scenes through the whole engine: markup is compiled and instantiated, input is
 * queued, frames are run by hand, and the outcome is read from a log of events, the screen's
 * inspection or the painted pixels. Nothing moves between calls to run_frame, so each test decides
 * exactly how much time passes. Probe and Witness write to the shared log, whose order shows which
 * callbacks ran and when. The later tests paint the same content in two ways and demand equal
 * pixels.
 */
#include "engine/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/gfx/painter.h"
#include "engine/markup/library.h"
#include "engine/scene/animator.h"
#include "engine/scene/tween.h"
#include "engine/ui/display_list.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

// Shared by all the tests here, so each must leave it empty; the Scene fixture does that when it
// is torn down.
std::vector<std::string> events;

// The script that the markup in these tests attaches to nodes. Each note begins with the node's
// name, as in "B tapped".
struct Probe : Component {
  void note(const std::string& what) { events.push_back(node().name() + " " + what); }

  void tapped() { note("tapped"); }
  void fail() { throw std::runtime_error("on purpose"); }
  // Goes on to use its node and parent after destroying them, which has to work until the handler
  // returns.
  void close_window() {
    node().parent()->destroy();
    note("closed " + node().parent()->name());
  }
  void on_contact(Node& other) override { note("met " + other.name()); }

  Routine hide_then_go_on() {
    co_await seconds(0.1f);
    // Deactivates its own node in the middle of a step: the note after it is still written, but
    // the one after the next co_await must never be.
    node().set_active(false);
    note("finished its step");
    co_await next_frame();
    note("went on");
  }

  Routine fail_later() {
    co_await seconds(0.1f);
    fail();
  }
  Routine await_failure() {
    // The exception leaves fail_later at the co_await, so the note after it is skipped.
    co_await fail_later();
    note("went on");
  }
};

// Adds the stages of a component's life to the log. The start note includes the x position, which
// shows whether the node had been placed by then.
struct Witness : Probe {
  void on_create() override { note("created"); }
  void on_start() override { note(fmt::format("started at {}", node().position().x)); }
  void on_update(float) override { note("updated"); }
  void on_destroy() override { note("destroyed"); }
};

// Registered while the program starts, before any test runs, so that markup can name the script
// and handlers such as Probe::tapped.
const auto kProbe = component<Probe>("Probe")
                        .handler("tapped", &Probe::tapped)
                        .handler("fail", &Probe::fail)
                        .handler("close_window", &Probe::close_window);
const auto kWitness = component<Witness>("Witness");

// Gives each test a canvas node in the middle of the screen, under which its markup is placed.
class Scene : public testing::Test {
 protected:
  Scene() { canvas->set_position(kScreenCentre); }
  ~Scene() override {
    // Destroying nodes can itself write notes and a frame may still finish work, so the log is
    // emptied last.
    canvas->destroy();
    run();
    events.clear();
  }

  // Compiles one element into a template of its own. Templates outlast a test, so a counter gives
  // each a new name: test/1, then test/2 and so on. Only the first element gets the name, so the
  // markup needs a single root.
  static Template compile(const std::string& markup) {
    static int count = 0;
    XmlElement templates = parse_xml("<templates>" + markup + "</templates>", "test.xml");
    const std::string id = fmt::format("test/{}", ++count);
    templates.children.front().attributes.emplace_back("template", id);
    add_markup(std::move(templates));
    return Template::named(id);
  }

  NodeRef make(const std::string& markup) { return compile(markup).instantiate(canvas); }

  // Frames are a thirtieth of a second, so run(6) covers 0.2 seconds, enough to pass the routines'
  // wait of 0.1.
  static void run(int frames = 1) {
    while (frames-- > 0) run_frame(1.f / 30);
  }

  // Input is only queued, and the frame that follows delivers it.
  static void send(Kind kind, Vec2 point) {
    queue_input({kind, point});
    run();
  }

  // Takes two frames, one for the press and one for the release.
  static void touch(Vec2 point) {
    send(Kind::kDown, point);
    send(Kind::kUp, point);
  }

  NodeRef canvas = create_node("Canvas");
};

TEST_F(Scene, FindsByTheRulesOfActivity) {
  const NodeRef root = make(R"(<node name="Root">
      <node name="Off" active="false"><node name="Twin"/><node name="Inside"/></node>
      <node name="Flat" scale="0"><row><node name="Twin"/></row></node>
      <node name="Twin"/></node>)");
  // A search by name alone passes over inactive nodes and what lies below them, while a path from
  // an active node leads through them.
  EXPECT_FALSE(try_find_node("Off"));
  EXPECT_FALSE(try_find_node("Inside"));
  EXPECT_EQ(find_node("Root/Off/Inside")->path(), "Canvas/Root/Off/Inside");
  // A scale of zero does not make a node inactive. The search goes deep before it goes wide, so
  // the Twin inside Flat comes before the one directly under Root. The row leaves no node in the
  // path.
  EXPECT_EQ(find_node("Twin")->path(), "Canvas/Root/Flat/Twin");
  EXPECT_THAT([] { find_node("Root/Nothing"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Root/Nothing")));

  root->child("Off")->set_active(true);
  // Off is the first child, so once active its Twin is met before the others.
  EXPECT_EQ(find_node("Twin")->path(), "Canvas/Root/Off/Twin");
}

TEST_F(Scene, StartsAComponentAfterItsCreatorHasPlacedIt) {
  const NodeRef node = make(R"(<node name="A" script="Witness"/>)");
  // Creation has already been noted inside make, but the start waits for the next frame and so
  // sees x at 7.
  node->set_position({7, 0});
  run();
  // An inactive node gets no update, which is why the log holds just one, yet its destruction is
  // still noted.
  node->set_active(false);
  run();
  node->destroy();
  EXPECT_THAT(events, ElementsAre("A created", "A started at 7", "A updated", "A destroyed"));
}

// Widgets are found by their mark and scripts by a cast, whether made by markup or added by code.
TEST_F(Scene, ANodeFindsItsComponentsAndNoneThatItLacks) {
  const NodeRef node = make(R"(<label name="L" script="Witness">Hello</label>)");
  EXPECT_EQ(node->get<Label>().text(), "Hello");
  // The node was given a Witness only; asking for the base class must find that same object.
  EXPECT_EQ(node->try_get<Probe>(), node->try_get<Witness>()) << "found by a class that it derives from";
  EXPECT_EQ(node->try_get<Picture>(), nullptr);
  EXPECT_EQ(node->try_get<Animator>(), nullptr);

  Picture& picture = node->add<Picture>();
  EXPECT_EQ(node->try_get<Picture>(), &picture);
  node->get<Label>().remove();
  // The frame lets the removal take effect before the lookup. The other components must stay as
  // they are.
  run();
  EXPECT_EQ(node->try_get<Label>(), nullptr);
  EXPECT_EQ(node->try_get<Picture>(), &picture);
  EXPECT_NE(node->try_get<Witness>(), nullptr);
}

// The display list leaves out a node only when nothing below it, nothing on it and none of its traits could draw,
// take a touch or move: one that merely holds a sound or a script.
TEST_F(Scene, TheDisplayListLeavesOutOnlyWhatPlaysNoPart) {
  const auto node = [&](const char* name, NodeRef parent) { return create_node(name, parent); };
  node("Sound", canvas)->add<Probe>();
  // Holder stays in the list just because it has a child, while Inner, an empty leaf, is left out,
  // as is Sound with its script.
  node("Inner", node("Holder", canvas));
  node("Blocker", canvas)->traits.blocks = true;
  node("Dimmer", canvas)->traits.dims = true;
  node("Text", canvas)->add<Label>();
  node("Moving", canvas)->add<Animator>();
  node("Tap", canvas)->add<Button>();
  std::vector<std::string> names;
  for (const DisplayItem& item : build_display_list()) names.push_back(item.node->name());
  EXPECT_THAT(names, ElementsAre("Canvas", "Holder", "Blocker", "Dimmer", "Text", "Moving", "Tap"));
}

TEST_F(Scene, ADestroyedNodeIsGoneAtOnceAndItsHandleNeverRevives) {
  const NodeRef node = make(R"(<node name="A" script="Probe"/>)");
  // Both this and the tween are due at once, with a delay and a length of 0, but have not run when
  // the node is destroyed. Neither callback may run afterwards.
  node->get<Probe>().after(0, [] { events.emplace_back("routine"); });
  tween_move(node, {1, 1}, 0).then([] { events.emplace_back("tween"); });
  node->destroy();
  EXPECT_FALSE(node);
  EXPECT_FALSE(try_find_node("A"));
  run(3);
  EXPECT_THAT(events, IsEmpty());

  // A new node may take over the old one's storage, and the old handle must not come to mean it.
  create_node("Takes its slot", canvas);
  EXPECT_FALSE(node);
  EXPECT_THROW(node->name(), std::runtime_error);
}

// A move across leaves the height to whatever else places the node.
TEST_F(Scene, AMoveAcrossLeavesTheHeightAlone) {
  const NodeRef node = make(R"(<node name="A"/>)");
  node->set_position({0, 1});
  tween_move_x(node, 2, 0.25f).eased(Ease::kLinear);
  // Half of the 0.25 seconds at a linear pace brings x from 0 to 1, half of the way to 2.
  run_frame(0.125f);
  EXPECT_NEAR(node->position().x, 1, 1e-5);
  EXPECT_NEAR(node->position().y, 1, 1e-5);
  // The height changes in the middle of the tween, and must still be 3 when it ends.
  node->set_position({node->position().x, 3});
  run_frame(0.125f);
  EXPECT_NEAR(node->position().x, 2, 1e-5);
  EXPECT_NEAR(node->position().y, 3, 1e-5);
}

TEST_F(Scene, ARoutineFinishesItsStepWhenDeactivatedAndIsThenDropped) {
  const NodeRef node = make(R"(<node name="A" script="Probe" scale="0"/>)");
  node->get<Probe>().start(node->get<Probe>().hide_then_go_on());
  run(6);
  // Being active again must not wake the routine. The six further frames would give it time to
  // write "went on" if it had merely been paused.
  node->set_active(true);
  run(6);
  EXPECT_THAT(events, ElementsAre("A finished its step"));
}

TEST_F(Scene, AnExceptionIsReportedWithItsNodeAndTheGameGoesOn) {
  // The first handler throws, and the second must run all the same.
  const NodeRef button = make(R"(<button name="B" on-tap="Probe::fail Probe::tapped"/>)");
  button->get<Probe>().start(button->get<Probe>().await_failure());
  touch(kScreenCentre);
  run(6);
  // One error comes from the tap and one from the routine. The failure inside the awaited routine
  // is reported once, not again for the routine that awaited it.
  EXPECT_THAT(take_errors(), ElementsAre("Canvas/B: on purpose", "Canvas/B: on purpose"));
  EXPECT_THAT(events, ElementsAre("B tapped"));
}

TEST_F(Scene, AHandlerMayDestroyItsOwnWindow) {
  const size_t nodes_before = node_count();
  // The row adds no node here, so the button's parent is the window itself. Once the window is
  // gone, the second handler must not run, unlike after an exception.
  make(R"(<window name="W"><row><button name="B" on-tap="Probe::close_window Probe::tapped"/></row></window>)");
  touch(find_node("B")->world_position());
  EXPECT_THAT(events, ElementsAre("B closed W"));
  EXPECT_EQ(node_count(), nodes_before);
}

TEST_F(Scene, ADragScrollsAndDoesNotTap) {
  const NodeRef list = make(R"(<scroll name="L" height="300" gap="0">
      <repeat from="1" to="10"><button name="R{i}" height="100" on-tap="Probe::tapped"/></repeat></scroll>)");
  send(Kind::kDown, kScreenCentre);
  send(Kind::kMove, kScreenCentre + Vec2{0, 100});
  // The finger rests for ten frames before it lifts, and the list must have moved by exactly the
  // 100 units dragged.
  run(10);
  send(Kind::kUp, kScreenCentre + Vec2{0, 100});
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FLOAT_EQ(list->get<ScrollView>().offset(), 100);

  // The list shows 300 units, so its middle is 150 below its top. With 100 scrolled away that is
  // 250 into the content, which is in the third row of 100.
  touch(kScreenCentre);
  touch(kScreenCentre - Vec2{0, 200});  // a row lies there, but outside the list's frame
  // Scrolls the list until the row can be reached and gives the point to touch.
  touch(*Screen().bring_to_hand(find_node("R10")));
  EXPECT_THAT(events, ElementsAre("R3 tapped", "R10 tapped"));
}

// A placed list leaves its rows where code put them, however high, and runs from the highest row to the lowest.
TEST_F(Scene, APlacedListKeepsItsRowsAndRunsFromTheHighestToTheLowest) {
  const NodeRef list = make(R"(<scroll name="L" height="300" placed="true">
      <repeat from="0" to="9"><button name="R{i}" height="118" on-tap="Probe::tapped"/></repeat></scroll>)");
  // Rows are 118 high and 143 apart, the first at a height of 3655, far from where an ordinary
  // list would lay them out.
  for (int i = 0; i < 10; ++i) find_node("R" + std::to_string(i))->set_position({-1.3f, 3655 - 143.f * i});
  touch(kScreenCentre + Vec2{0, 150 - 59});  // the middle of the list's highest 118 units
  touch(*Screen().bring_to_hand(find_node("R9")));
  EXPECT_THAT(events, ElementsAre("R0 tapped", "R9 tapped"));
  // Nine steps of 143 and one row of 118 make 1405 units of content. Less the 300 in view, the
  // furthest offset is 1105.
  EXPECT_FLOAT_EQ(list->get<ScrollView>().offset(), 143 * 9 + 118 - 300) << "scrolled to the end";
  EXPECT_FLOAT_EQ(find_node("R9")->position().y, 3655 - 143 * 9);
}

TEST_F(Scene, ACoveredButtonCannotBeTapped) {
  make(R"(<node height="80"><button name="B" on-tap="Probe::tapped"/><cover name="Cover"/></node>)");
  touch(kScreenCentre);
  // A button under a cover is not listed either, so tests cannot pick one that a player could not
  // press.
  EXPECT_THAT(Screen().buttons(), IsEmpty());

  find_node("Cover")->hide();
  // The dialog lies 400 units away and does not overlap the button, but while it is shown the
  // button behind it must not answer.
  const NodeRef window = make(R"(<dialog name="Far" y="400"/>)");
  touch(kScreenCentre);
  window->set_active(false);
  // Now nothing covers the button, and being disabled is what must stop the tap.
  find_node("B")->set_enabled(false);
  touch(kScreenCentre);
  EXPECT_THAT(events, IsEmpty());

  find_node("B")->set_enabled(true);
  touch(kScreenCentre);
  EXPECT_THAT(events, ElementsAre("B tapped"));
}

TEST_F(Scene, TheWindowShownLastIsOnTop) {
  const NodeRef first = make(R"(<dialog name="First"><cancel name="A" on-tap="Probe::tapped"/></dialog>)");
  make(R"(<dialog name="Second"><cancel name="B" on-tap="Probe::tapped"/></dialog>)");
  // Escape presses the cancel button of the topmost window. The handler here only makes a note, so
  // Second stays open.
  send(Kind::kEscape, {});
  // First was active all along; setting it active again must still bring it to the top.
  first->set_active(true);
  send(Kind::kEscape, {});
  EXPECT_THAT(events, ElementsAre("B tapped", "A tapped"));
}

TEST_F(Scene, AContactIsDeliveredOnce) {
  make(R"(<node name="A" script="Probe"><trigger/></node>)");
  make(R"(<node name="Far" x="50"><trigger/></node>)");
  make(R"(<node name="Near"><trigger/></node>)");
  // A and Near overlap during all five frames, but the meeting is noted once, not once a frame.
  // Only A carries a script, so the others note nothing.
  run(5);
  EXPECT_THAT(events, ElementsAre("A met Near"));
}

TEST_F(Scene, AStallCausesNoBurstAndAStillSceneNoDrawing) {
  make(R"(<label name="L">Still</label>)");
  const double before = game_time();
  // A frame an hour long must move the game by less than a second.
  run_frame(3600);
  EXPECT_LT(game_time() - before, 1);

  // Takes away whatever request the set-up left, so that the next check sees only what follows.
  take_redraw_request();
  // Setting the same words again is no change and must ask for no drawing, while new words ask at
  // once, before any frame is run.
  find_node("L")->set_text("Still");
  run();
  EXPECT_FALSE(take_redraw_request());
  find_node("L")->set_text("Changed");
  EXPECT_TRUE(take_redraw_request());
}

TEST(WholeFrames, EachFrameMovesTheClockByWholeFramesAndTheClockKeepsUp) {
  using std::chrono::microseconds;
  constexpr microseconds kFrame{33'333};
  WholeFrames clock;
  // Frames a little late or early: each gives the game one frame, and the lateness is made up later, not lost.
  microseconds real{}, given{};
  // After the fourth frame the game is 15,601 microseconds behind, since 49,000 gave it just one
  // frame. The short frame of 17,700 brings that to 33,301, which again is worth one frame.
  for (const microseconds passed : {microseconds{33'900}, microseconds{32'700}, microseconds{33'333},
                                    microseconds{49'000}, microseconds{17'700}, microseconds{33'400}}) {
    const auto taken = clock.take(passed, kFrame);
    EXPECT_EQ(taken, kFrame) << "after " << passed.count() << " us";
    real += passed, given += std::chrono::duration_cast<microseconds>(taken);
  }
  // The six frames add up to 200,033 microseconds against 199,998 given, a difference of 35.
  EXPECT_LE(std::chrono::abs(real - given), kFrame / 2);
  // A stall of three frames gives three at once; a second frame in a moment still moves it by one.
  EXPECT_EQ(clock.take(kFrame * 3, kFrame), kFrame * 3);
  // The clock must move by a frame even though hardly any time has passed.
  EXPECT_EQ(clock.take(microseconds{200}, kFrame), kFrame);
  // The frame lengthened, as when the window is minimised: whole frames of the new length.
  EXPECT_EQ(clock.take(microseconds{330'000}, kFrame * 10), kFrame * 10);
}

TEST_F(Scene, AMistakeInMarkupNamesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<blob/>", "unknown tag"},
      {R"(<label colour="text"/>)", "colour"},
      {R"(<label style="fancy"/>)", "unknown style"},
      {R"(<picture shape="no-such-shape"/>)", "no-such-shape"},
      {R"(<node script="Nobody"/>)", "unknown component"},
      {R"(<node script="Probe" depth="3"/>)", "depth"},
      {R"(<button on-tap="Probe::dance"/>)", "unknown handler"},
      {R"(<column height="10"><node height="50"/></column>)", "too tall"}};
  for (const auto& [markup, complaint] : cases) {
    // The newline puts the faulty element on the second line of the file, where the message must
    // place it. Compiling alone has to find the mistake, before anything is instantiated.
    EXPECT_THAT([&] { compile(fmt::format("<node>\n{}</node>", markup)); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.xml:2"), HasSubstr(complaint))));
  }
}

TEST_F(Scene, TheAuditFindsWhatAPlayerCouldNotReadOrHit) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<label width="200" height="30">Far too many words for so small a box</label>)", "text too small"},
      {R"(<node><label>One</label><label>Two</label></node>)", "text overlaps"},
      {R"(<label>🦖</label>)", "missing glyph"},
      {R"(<button height="40" on-tap="Probe::tapped"/>)", "button too small"},
      {R"(<button x="200" on-tap="Probe::tapped"/>)", "button off screen"}};
  for (const auto& [markup, complaint] : cases) {
    // The audit looks at the whole screen, so what the previous case left would be reported too.
    canvas->destroy_children();
    make(markup);
    // Exactly one problem is expected, so the markup of each case must be faultless in other ways.
    EXPECT_THAT(Screen().audit(), ElementsAre(Field(&Screen::Problem::problem, HasSubstr(complaint))));
  }
}

// A bar along the screen's edge is kept as one picture while it stays the same. Whatever changes on it must show, as
// it would on a screen drawn afresh.
TEST_F(Scene, AKeptBarShowsEveryChangeOnIt) {
  // Each entry changes the bar in one way and runs on a bar newly made.
  const std::pair<const char*, std::function<void(Node&)>> changes[] = {
      {"new words", [](Node& bar) { bar.find("Words")->set_text("After"); }},
      {"a hidden picture", [](Node& bar) { bar.find("Mark")->show(false); }},
      {"a disabled button", [](Node& bar) { bar.find("Go")->set_enabled(false); }},
      {"a picture moved half off the bar",
       [](Node& bar) {
         bar.find("Mark")->set_position({300, 60});
       }},
      {"the bar itself moved", [](Node& bar) {
         bar.set_position({0, -300});
       }}};
  const auto drawn_afresh = [] {
    // A new canvas has kept nothing from earlier frames, so its pixels are the measure for the
    // kept one.
    Canvas fresh(320, 568);
    paint_scene(fresh);
    return fresh.read_pixels();
  };
  for (const auto& [change, make_change] : changes) {
    canvas->destroy_children();
    const NodeRef bar = make(R"(
      <row width="640" height="200" fill="#203040 #102030" padding="10" gap="10">
        <label name="Words" size="40" width="300">Before</label>
        <node width="80" height="80"><picture name="Mark" shape="cog" palette="silver" size="80"/></node>
        <button name="Go" width="200" height="90" fill="#e0a040" radius="12" on-tap="Probe::tapped">Go</button>
      </row>)");
    run();
    Canvas kept(320, 568);
    paint_scene(kept);
    paint_scene(kept);  // from here on it is kept
    const Image before = kept.read_pixels();
    ASSERT_EQ(before, drawn_afresh());

    make_change(*bar);
    run();
    // The first frame after a change must not show the old picture, and the second must not go
    // wrong when drawing the changed bar again.
    for (const char* frame : {"first", "second"}) {
      paint_scene(kept);
      EXPECT_EQ(kept.read_pixels(), drawn_afresh()) << change << ", " << frame << " frame";
    }
    // Guards against a change that cannot be seen, for which the comparisons above would prove
    // nothing.
    EXPECT_NE(kept.read_pixels(), before) << change;
  }
}

// The first frame's pictures are made while the window opens, for the zoom that it is expected to have. Whether or not
// the window has that zoom, the frame must look as if they had been made as it was drawn.
TEST_F(Scene, PicturesMadeBeforeTheCanvasDrawAsIfMadeThen) {
  make(R"(
    <column width="600" height="700" fill="#203040 #102030" radius="20" padding="20" gap="10">
      <label size="40" height="60">Made early</label>
      <picture shape="cog" palette="silver" size="200"/>
      <button name="Go" width="300" height="90" fill="#e0a040" radius="12" on-tap="Probe::tapped">Go</button>
    </column>)");
  run();
  Canvas fresh(320, 568);
  paint_scene(fresh);
  const Image expected = fresh.read_pixels();
  // The canvas of 320 by 568 is half of 640 by 1136, so pictures made for 0.5 fit it, while those
  // made for 1 do not.
  for (const float zoom : {0.5f, 1.f}) {
    const std::shared_ptr<MadePictures> made = make_pictures(pictures_of_scene(zoom), zoom);
    Canvas canvas(320, 568);
    // The pictures must be handed over before the scene is painted, or the canvas would make its
    // own.
    canvas.keep(*made);
    paint_scene(canvas);
    EXPECT_EQ(canvas.read_pixels(), expected) << "made for a zoom of " << zoom;
  }
}

// The canvas keeps a run of drawing only if that cannot change the screen: nothing of it may be cut off at the edge
// of its first picture.
TEST(Canvas, NeverCutsOffWhatAKeptRunDrawsBeyondItsFirstPicture) {
  const auto square = [](char name, Vec2 centre, float side, Color color) {
    return [=](Canvas& canvas) {
      canvas.draw(PictureKey('x', name),
                  [=] { return filled_image(static_cast<int>(side), static_cast<int>(side), color); },
                  {.transform = Transform::of(centre, {1, 1})});
    };
  };
  // The base reaches from 220 to 420 across, and the second square from 370 to 470, so 50 units of
  // it lie beyond the base. A layer no larger than the base would lose them.
  const auto base = square('a', {320, 568}, 200, {40, 60, 90, 255});
  const auto poking_out = square('b', {420, 568}, 100, {250, 200, 60, 255});
  const auto draw = [&](Canvas& canvas, bool as_layer) {
    canvas.begin({0, 0, 0, 255});
    if (as_layer) canvas.begin_layer();
    base(canvas);
    poking_out(canvas);
    // Also called where no layer was begun, which must have no effect.
    canvas.end_layer();
    return canvas.read_pixels();
  };
  Canvas plain(640, 1136), layered(640, 1136);
  const Image expected = draw(plain, false);
  // Drawn three times because a run may be drawn directly at first and from a kept picture later.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(draw(layered, true), expected) << "frame " << frame;
}

// A picture is copied without its clear border, which must leave every pixel as it was, mirrored or cut short too.
TEST(Canvas, APictureLandsWhereItDidWithoutItsClearBorder) {
  constexpr Color kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
      kBlue{0, 0, 255, 255};
  // Two clear pixels on the left but one on the right, so a border dropped from the wrong side
  // shows up as a shift.
  const Image strip{6, 1, {kClear, kClear, kRed, kGreen, kBlue, kClear}};
  struct Case {
    float x_scale, filled;
    std::array<Color, 6> expected;  // pixels 100 to 105 of row 100
  };
  // Half filled, the strip keeps its first three pixels, clear, clear and red, so red is at 102.
  // Mirrored as well, those three turn round within 100 to 102, which puts red at 100.
  const Case cases[] = {{1, 1, {kBlack, kBlack, kRed, kGreen, kBlue, kBlack}},
                        {-1, 1, {kBlack, kBlue, kGreen, kRed, kBlack, kBlack}},
                        {1, 0.5f, {kBlack, kBlack, kRed, kBlack, kBlack, kBlack}},
                        {-1, 0.5f, {kRed, kBlack, kBlack, kBlack, kBlack, kBlack}}};
  for (const Case& each : cases) {
    Canvas canvas(640, 1136);
    canvas.begin(kBlack);
    // Centred so that the strip covers pixels 100 to 105 of row 100.
    canvas.draw(PictureKey('x'), [&] { return strip; },
                {.transform = Transform::of({103, kScreenSize.y - 100.5f}, {each.x_scale, 1}), .filled = each.filled});
    const Image drawn = canvas.read_pixels();
    // Looks two pixels beyond the strip on either side as well, where nothing may have been drawn.
    for (int x = 98; x < 108; ++x) {
      const Color expected = x >= 100 && x < 106 ? each.expected[x - 100] : kBlack;
      EXPECT_EQ(drawn.pixels[100 * 640 + x], expected)
          << "scale " << each.x_scale << ", filled " << each.filled << ", pixel " << x;
    }
  }
}

// Between tests the game goes back to how the program began: what was left running asks no callback and never
// continues, and the time, the clock and the random source start again.
TEST(InitialState, LeavesNoSceneAndStartsTimeClockAndChanceAgain) {
  const UtcTime later = *parse_utc("2030-01-01T00:00:00Z");
  // The clock, random source, time scale, scene and quit request are all moved away from their
  // initial state first, so that each check below can fail.
  use_virtual_clock(later);
  rng().seed(99);
  set_time_scale(0.5f);
  const NodeRef left = create_node("Left");
  Witness& witness = left->add<Witness>();
  run_frame(0.1f);
  // The routine and the tween are both unfinished when the state is restored.
  witness.start(witness.hide_then_go_on());
  tween_move(left, {5, 5}, 1).then([] { events.push_back("tween ended"); });
  request_quit();
  const std::vector<std::string> before = events;

  restore_initial_state();
  // Two seconds in all, longer than the routine's wait and the tween's length, so either would
  // have shown itself in the log.
  for (int i = 0; i < 10; ++i) run_frame(0.2f);

  // The witness does not even note its destruction: restoring drops the scene without calling
  // on_destroy.
  EXPECT_EQ(events, before);
  EXPECT_THAT(before, ElementsAre("Left created", "Left started at 0", "Left updated"));
  EXPECT_FALSE(left);
  EXPECT_THAT(root_nodes(), IsEmpty());
  EXPECT_EQ(node_count(), 0u);
  EXPECT_FALSE(quit_requested());
  EXPECT_EQ(time_scale(), 1);
  // Ten frames of 0.2 count in full from zero. At the earlier time scale of 0.5 they would have
  // given 1.
  EXPECT_NEAR(game_time(), 2, 1e-6);
  EXPECT_LT(utc_now(), later);
  // A newly made Random begins at the same point as the restored source, so their first numbers
  // agree.
  EXPECT_EQ(rng().below64(0, 1'000'000'000), Random().below64(0, 1'000'000'000));
  // This test does not use the Scene fixture, so it has to empty the log itself.
  events.clear();
}

}  // namespace
