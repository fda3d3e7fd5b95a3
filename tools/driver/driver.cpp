/*
 * Plays the game by queuing input events and running frames on a virtual clock. A tap, touch,
 * typed text or escape is queued first and then handled by the single frame that follows. Errors
 * that the game has gathered are thrown after a frame, a drawing, a change of minimising or the
 * shutdown, so a caller learns of them from the action that brought them out. Once the game has
 * quit, frames do nothing and the waiting loops end.
 */
#include "driver/driver.h"

#include "core/run_state.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/gfx/painter.h"
#include "engine/platform/http.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/scene.h"
#include "engine/ui/widgets.h"

namespace {

// Throws instead of giving an empty reference, so text() and tap() can use the node at once.
// can_tap() searches for itself, because there a missing node is an answer and not an error.
NodeRef drawn(const Screen& screen, std::string_view path) {
  const NodeRef node = screen.find(path);
  if (!node) throw std::runtime_error(fmt::format("\"{}\" is missing or hidden", path));
  return node;
}

}  // namespace

// The folder lock is the first member, so it is held before the settings point the game at that
// folder. Seed, clock and URL opener are set before "Boot" loads, so that the start-up already
// runs under them. The two frames have zero length and leave the virtual clock where it was.
Driver::Driver(const DriverOptions& options) : lock_(options.data_dir), width_(options.width), height_(options.height) {
  settings().data_dir = options.data_dir;
  rng().seed(options.seed);
  use_virtual_clock(options.clock);
  use_url_opener([](const std::string& url) { log_info("A browser would open {}", url); });
  load_scene("Boot");
  run_frame(0);
  run_frame(0);
  check_errors();
}

// Defined here, where Canvas is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
Driver::~Driver() = default;

void Driver::check_errors() const {
  const std::vector<std::string> errors = take_errors();
  if (!errors.empty()) throw std::runtime_error(join(errors, "; "));
}

void Driver::frame() {
  if (has_quit_) return;
  advance_virtual_clock(1.0 / frame_rate());
  run_frame(1.f / static_cast<float>(frame_rate()));
  if (quit_requested()) quit();
  check_errors();
}

void Driver::wait(double seconds) {
  // The small margin keeps rounding from adding a frame: at a frame rate of 60, half a second is
  // 30 frames, not 31. A real remainder still costs a whole frame.
  for (double left = seconds; left > 1e-6 && !has_quit_; left -= 1.0 / frame_rate()) frame();
}

void Driver::wait_for_title() {
  while (!GSD::VERCHECKOKFLG && !has_quit_) frame();
  frame();
}

void Driver::sync() {
  finish_http();
  frame();
}

std::string Driver::text(std::string_view path) const { return drawn(Screen(), path)->text(); }

bool Driver::can_tap(std::string_view path) const {
  const Screen screen;
  const NodeRef node = screen.find(path);
  return node && screen.can_reach(node);
}

void Driver::tap(std::string_view path) { tap(drawn(Screen(), path)); }

void Driver::tap(NodeRef button) {
  const auto* widget = button->try_get<Button>();
  if (!widget || !widget->enabled)
    throw std::runtime_error(button->path() + (widget ? " is disabled" : " is no button"));
  const std::optional<Vec2> point = Screen().bring_to_hand(button);
  if (!point) throw std::runtime_error(button->path() + " is covered");
  queue_input({InputEvent::Kind::kDown, *point});
  queue_input({InputEvent::Kind::kUp, *point});
  frame();
}

void Driver::touch(Vec2 point) {
  queue_input({InputEvent::Kind::kDown, point});
  queue_input({InputEvent::Kind::kUp, point});
  frame();
}

void Driver::type(std::string_view text) {
  const TextField* field = Screen().text_field();
  if (!field) throw std::runtime_error("the top window has no text field");
  // One backspace for each code point, not each byte: a field holding "é" needs one, though it is
  // two bytes long.
  for (size_t left = decode_utf8(field->text()).size(); left > 0; --left) queue_input({InputEvent::Kind::kBackspace});
  queue_input({.kind = InputEvent::Kind::kText, .text = std::string(text)});
  frame();
}

void Driver::escape() {
  queue_input({InputEvent::Kind::kEscape});
  frame();
}

void Driver::set_minimised(bool minimised) {
  engine::set_minimised(minimised);
  check_errors();
}

void Driver::draw() {
  if (!canvas_) canvas_ = std::make_unique<Canvas>(width_, height_);
  // Drawn now and then rather than every frame, so each picture is drawn whole, as the bench times it.
  canvas_->redraw_all();
  paint_scene(*canvas_);
  check_errors();
}

void Driver::shot(const std::filesystem::path& file) {
  draw();
  save_png(canvas_->read_pixels(), file);
}

void Driver::quit() {
  // The flag is set before shutting down, so a second call returns here even if the first one
  // threw.
  if (std::exchange(has_quit_, true)) return;
  shut_down();
  check_errors();
}
