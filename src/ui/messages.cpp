/*
 * Turns the game's messages into nodes: a template is instantiated under a layer of the screen,
 * filled with text, fitted to it and, for windows and labels, bounced. bind_message_templates must
 * run before the rest, as must the binding of the layers in GSD, except that WNDOPEN_BY_NAME looks
 * its template up by name and needs only the canvas. Windows grow or shrink around their centre,
 * while toasts and battle labels keep their size and push earlier ones upwards.
 */
#include "ui/messages.h"

#include <fmt/format.h>

#include <utility>

#include "core/player_settings.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "ui/feedback.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

constexpr float kLowerLabel = -63;

// Makes the window as much taller as its message needs; what stands below the message moves down with the edge.
void write_message(NodeRef window, NodeRef message, std::string_view text) {
  constexpr float kTallest = 800;
  const float needed = wrap_text(text, message->get<Label>().size, message->size().x).extent.y;
  // Only growth counts: a shorter text gives 0 and leaves the markup's size. With a message 100
  // high and a text that needs 160, extra is 60; a text that needs 900 is cut to 800 and gives
  // 700.
  const float extra = std::max(0.f, std::min(needed, kTallest) - message->size().y);
  for (const NodeRef child : window->children()) {
    // Positions are centres and y points up. A window that grows by 60 gains 30 at each edge, so
    // what stands below moves down by 30 and what stands above stays where it is.
    if (child->position().y < message->position().y) child->set_position(child->position() - Vec2{0, extra / 2});
  }
  window->set_size(window->size() + Vec2{0, extra});
  message->set_size(message->size() + Vec2{0, extra});
  message->set_text(text);
  // Lists read from the left. The line break is part of the test, so a single ■ at the very start
  // of the text does not change the alignment.
  if (contains(text, "\n■")) message->get<Label>().align = Align::kStart;
}

// Makes a window with a scrolled message as short as the message, down to `shortest` for the scroll; a longer one
// keeps the markup's height and scrolls. What stands above and below the scroll closes in with the edges.
void fit_scrolled_message(NodeRef window, NodeRef scroll, NodeRef message, float shortest) {
  const float needed = wrap_text(message->text(), message->get<Label>().size, message->size().x).extent.y;
  // A scroll 300 high with a text of 90 and a shortest of 120 has 180 to spare, and its neighbours
  // each close in by 90. A text of 400 gives -100, and the window stays as it is.
  const float spare = scroll->size().y - std::max(needed, shortest);
  if (spare <= 0) return;
  for (const NodeRef child : window->children()) {
    if (child == scroll) continue;
    const float towards_centre = child->position().y > scroll->position().y ? -spare / 2 : spare / 2;
    child->set_position(child->position() + Vec2{0, towards_centre});
  }
  window->set_size(window->size() - Vec2{0, spare});
  scroll->set_size(scroll->size() - Vec2{0, spare});
  scroll->child("Viewport")->set_size(scroll->size());
}

NodeRef open_info(Template window_template, int guard) {
  const NodeRef window = window_template.instantiate(GSD::CANVAS_GL);
  // Replaces the window's traits as a whole, not just this one. Any other guard leaves the
  // template's traits alone.
  if (guard == 0) window->traits = {.blocks = true};
  ContinueObject::OBJBND(window);
  return window;
}

void show_info(Template window_template, std::string_view message, int guard) {
  const NodeRef window = open_info(window_template, guard);
  write_message(window, window->child("iDetail"), message);
}

// Each message lives its whole time, also when another comes. Where the new one would cover earlier ones of its kind,
// each of those moves up by its own height, newest first, so that all of them can be read.
void make_room_for(NodeRef newest) {
  const auto box = [](const Node& node) { return Rect::around(node.position(), node.size()); };
  // Holds the newest box and those already moved, so one push can lead to the next. Three toasts
  // 40 high: the newest is at 0, the one before goes from 0 to 40, and the oldest, which stood at
  // 40, goes to 80.
  std::vector<Rect> taken = {box(*newest)};
  const auto& all = newest->parent()->live_children();
  for (auto older = all.rbegin(); older != all.rend(); ++older) {
    Node& message = **older;
    // The name tells the kinds apart, since other nodes may share the same parent.
    if (&message == &*newest || message.name() != newest->name()) continue;
    // A message that is clear of these boxes stays put and is not added, so still older ones are
    // not compared with it.
    if (std::ranges::none_of(taken, [&](const Rect& rect) { return rect.overlaps(box(message)); })) continue;
    message.set_position(message.position() + Vec2{0, message.size().y});
    taken.push_back(box(message));
  }
}

// Where the finger is, `above` higher.
void show_at_pointer(Template text, float above) {
  // There is no make_room_for here: words from quick touches on one spot may lie over each other.
  text.instantiate(GSD::CANVAS_GL)->set_world_position(pointer_position() + Vec2{0, above});
}

}  // namespace

void bind_message_templates() {
  using namespace GSD;
  const std::pair<Template*, const char*> kTemplates[] = {
      {&TextRes_GL, "TTextAnim"},
      {&IWindowsSHOW, "INFOWND"},
      {&IWindowsSHOW2, "INFOWND2"},
      {&UPINFOWND, "UPINFOWND"},
      {&ETCWINDOW, "ETCWINDOW"},
      {&LABELWND_GL, "LABELWND"},
      {&OBIOBJ, "OBIOBJ"},
      {&LvUpTextAnimOBJ_GL, "LvUpTextAnimOBJ"},
      {&PUpTextAnimOBJ_GL, "PUpTextAnimOBJ"},
      {&RUpTextAnimOBJ_GL, "RUpTextAnimOBJ"},
      {&EQ_UPTextAnimOBJ, "EQ_UPTextAnimOBJ"},
      {&EQ_FailTextAnimOBJ, "EQ_FailTextAnimOBJ"},
  };
  for (const auto& [field, name] : kTemplates) *field = Template::named(name);
}

NodeRef WNDOPEN_BY_NAME(std::string_view name) { return instantiate(name, GSD::CANVAS_GL); }

NodeRef open_with_flourish(std::string_view name) {
  const NodeRef window = WNDOPEN_BY_NAME(name);
  ContinueObject::OBJBND(window);
  play_sound(GSD::SelectAudio);
  return window;
}

namespace ContinueObject {

void InstantText(std::string_view message) {
  const NodeRef toast = GSD::TextRes_GL.instantiate(GSD::CANVAS_GL);
  toast->set_position({-5, 0});
  toast->set_text(message);
  // Its plate hugs the text.
  toast->set_size(toast->get<Label>().block().extent + Vec2{48, 28});
  // Comes last because it compares boxes, which need the final position and plate size.
  make_room_for(toast);
}

void IWindowShow(std::string_view message, int guard) { show_info(GSD::IWindowsSHOW, message, guard); }

void IWindowShow2(std::string_view message, int guard) { show_info(GSD::IWindowsSHOW2, message, guard); }

void UPInfoWND(std::string_view message, int guard) {
  constexpr float kShortest = 120;
  const NodeRef window = open_info(GSD::UPINFOWND, guard);
  const NodeRef text = window->child("ScrollView/Viewport/Content/iDetail");
  text->set_text(message);
  // The text has to be set by now, since the fitting measures what the label holds. write_message
  // differs: it measures the text it is given and sets it itself.
  fit_scrolled_message(window, window->child("ScrollView"), text, kShortest);
}

void ETC_WINDOWSHOW(std::string_view message) {
  const NodeRef window = GSD::ETCWINDOW.instantiate(GSD::CANVAS_GL);
  write_message(window, window->child("ETCText"), message);
  OBJBND(window);
}

void KINSHI_W() { WNDOPEN_BY_NAME("KINSHIWND"); }

void POP_F_MESSAGE(std::string_view message, int kind) {
  // A label is left out only if KEIRYOU is not 0 and SET_OP3 is not 1; either setting alone lets
  // it through.
  if (PLAYER_C::KEIRYOU != 0 && PLAYER_C::SET_OP3 != 1) return;
  const NodeRef label = GSD::LABELWND_GL.instantiate(GSD::TIPSOBJECT);
  label->set_position({0, kind == 1 ? kLowerLabel : 0});
  label->child("LTEXT")->set_text(message);
  OBJBND(label);
  make_room_for(label);
}

void LvUpInstantText() { show_at_pointer(GSD::LvUpTextAnimOBJ_GL, 60); }
void PUpInstantText() { show_at_pointer(GSD::PUpTextAnimOBJ_GL, 60); }
void RUpInstantText() { show_at_pointer(GSD::RUpTextAnimOBJ_GL, 60); }
void SuccessText() { show_at_pointer(GSD::EQ_UPTextAnimOBJ, 75); }
void FailedText() { show_at_pointer(GSD::EQ_FailTextAnimOBJ, 75); }

void LABEL_POPUP(std::string_view stage_name) {
  const NodeRef banner = GSD::OBIOBJ.instantiate(GSD::OBIKITEN);
  // The number is drawn at random and not counted up, so two banners can end up with the same
  // name.
  banner->set_name(fmt::format("OBUFF{}", rng().between(0, 9998)));
  banner->child("Text")->set_text(stage_name);
}

}  // namespace ContinueObject
