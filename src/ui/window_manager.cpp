/*
 * Keeps a registry of scene windows by name and runs the same steps each time one opens or closes.
 * Windows enter it through scene_window while statics are initialised, and bind_scene_windows
 * later looks up their nodes, so opening, closing and hiding must wait for that. Buttons reach it
 * through WindowScript, other code through open_window and close_window.
 */
#include "ui/window_manager.h"

#include <map>

#include "core/run_state.h"
#include "engine/scene.h"
#include "engine/ui/input.h"
#include "equipment/forge_panel.h"
#include "equipment/forge_state.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

// `node` stays empty until bind_scene_windows fills it in.
struct Entry {
  SceneWindow window;
  NodeRef node;
};

// A function, because windows register while statics are being initialised.
std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> all;
  return all;
}

const Entry* find_entry(std::string_view name) {
  const auto found = entries().find(name);
  return found == entries().end() ? nullptr : &found->second;
}

// The order matters to the callbacks: prepare runs while the window is not yet activated, fill
// once it is.
void run_open_case(const Entry& entry) {
  const SceneWindow& window = entry.window;
  if (window.prepare) window.prepare();
  entry.node->set_active(true);
  if (window.fill) window.fill();
  if (window.help != help::kNone) show_help_once(window.help);
  if (window.bounces) ContinueObject::OBJBND(entry.node);
}

const auto kRegistered = component<WindowScript>("WindowScript")
                             .field("window", &WindowScript::window)
                             .field("EVENT_FLG", &WindowScript::EVENT_FLG)
                             .field("RENSEI_FLG", &WindowScript::RENSEI_FLG)
                             .handler("SlideLeft", &WindowScript::SlideLeft)
                             .handler("SlideRight", &WindowScript::SlideRight)
                             .handler("StageClick", &WindowScript::StageClick);

const bool kStoreCheck = scene_window({.name = "STORECHECK", .node = &GSD::STORECHECK});

}  // namespace

// The first registration of a name wins; a second one changes nothing and returns false.
bool scene_window(SceneWindow window) { return entries().try_emplace(window.name, Entry{window, {}}).second; }

void bind_scene_windows() {
  for (auto& [name, entry] : entries()) {
    entry.node = find_node(entry.window.node_name ? entry.window.node_name : name);
    // Copies the handle to the owner's variable, so that its code can use the window without a
    // lookup by name.
    if (entry.window.node) *entry.window.node = entry.node;
  }
  set_escape_fallback([] { open_window("EXITWND"); });
}

void hide_scene_windows() {
  for (const auto& [name, entry] : entries()) {
    entry.window.stays_active ? entry.node->hide() : entry.node->set_active(false);
  }
}

void open_window(std::string_view name, int event_flag, int rensei_flag) {
  // Set before the lookup, so that prepare and fill can already read them. A name that is not
  // registered still sets the flags and plays the sound.
  GSD::WINDOW_FLG_GL = event_flag;
  GSD::RENSEI_FLG_GL = rensei_flag;
  if (const Entry* entry = find_entry(name)) run_open_case(*entry);
  play_sound(GSD::SelectAudio);
  SET_KYOUKA_RENSEI_SCRIPT::SetFunc(SET_KYOUKA_RENSEI_SCRIPT::kNoMaterial, SET_KYOUKA_RENSEI_SCRIPT::kNoPiece);
}

void close_window(std::string_view name) {
  GSD::FIELD_WAKU_OFF();
  play_sound(GSD::CanselAudio);
  const Entry* entry = find_entry(name);
  if (!entry) return;
  if (entry->window.closing) entry->window.closing();
  entry->window.stays_active ? entry->node->hide() : entry->node->set_active(false);
}

void WindowScript::StageClick() {
  if (!GSD::SETUP_FLG) return ContinueObject::InstantText("Mazes are only accessible from the Workshop.");
  SlideLeft();
}

// Deactivates the nodes directly, so neither the closing callbacks nor the cancel sound run.
void GSD::ALLWNDCLOSE() {
  for (const char* name : {"STRONGWND1", "TRADEWND1", "TRADEWND2", "SYNWND"}) {
    if (const Entry* entry = find_entry(name)) entry->node->set_active(false);
  }
}
