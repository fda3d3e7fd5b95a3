// A player who starts a new game and plays it by touch as a sensible person would: fights on the highest stage he
// can, takes chests, equips what is better, spends his points, enhances, sells, trades, carries pets and retires when
// he is stuck. He reads only what the screen shows, and says so when he passes a milestone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

struct Milestone {
  double seconds;  // of game time since the new game began
  std::string what;
};

struct PlayLimits {
  double hours = 48;                // of game time
  bool stop_at_retirement = false;  // retire as soon as that is possible, and stop
};

class SensiblePlayer {
 public:
  using Report = std::function<void(const Milestone&)>;

  // With `trace`, every tap that he tries goes to standard error.
  SensiblePlayer(Driver& game, Report report, bool trace = false)
      : game_(game), report_(std::move(report)), trace_(trace) {}

  // Plays a new game until stage 30 is cleared or a limit is reached.
  void play(const PlayLimits& limits);

  const std::vector<Milestone>& milestones() const { return milestones_; }

 private:
  // What the screen says.
  std::optional<std::string> read(std::string_view path) const;
  bool can_tap(std::string_view path) const { return game_.can_tap(path); }
  bool tap_if(std::string_view path);
  // Taps and lets the window open; false if the button cannot be reached.
  bool open(std::string_view path);
  // Closes whatever windows are open, top first.
  void close_windows();
  // The reachable buttons whose paths end in `tail`.
  std::vector<NodeRef> buttons_ending(std::string_view tail) const;

  double now() const;
  void wait(double seconds);
  void note(const std::string& what);

  // Reading the top and bottom panels.
  int level() const;
  // The eight counters of the top bar: the six materials, Orvane Gems and orbs.
  int64_t counter(int cell) const;
  bool solvent() const;
  double hp_fraction() const;

  void start_new_game();
  // Closes the tips, messages and rewards that wait on the player.
  void dismiss_messages();
  void fight_for(double seconds);
  void fight_step();
  // Takes the resurrection, ten fields back, if the hero has fallen.
  void revive_if_fallen();
  void take_chests();
  void use_skills();
  void watch_progress();

  void enter_best_stage();
  void go_home();
  void look_after_hero();
  void spend_status_points();
  void spend_skill_points();
  void equip_best();
  // How much the piece shown in the item window is worth wearing, to compare it with others of its slot.
  int64_t piece_worth() const;
  void sell_spares();
  void use_items();
  void carry_pets();
  void enhance_worn();
  void trade();
  // The path of the list row that shows this name.
  std::string row_of(std::string_view name) const;
  // Takes the pet that a lottery or a gift offers.
  void take_new_pet();
  bool may_retire() const;
  void retire();

  Driver& game_;
  Report report_;
  bool trace_;
  std::vector<Milestone> milestones_;
  double started_ = 0;

  int highest_stage_ = 0;  // entered so far in this generation
  int cleared_ = 0;        // the highest stage ever cleared
  int generation_ = 1;
  int best_level_ = 0;
  int64_t debt_ = INT64_MAX;  // the least seen so far
  bool saw_boss_ = false, solvent_ = false, retirement_possible_ = false, finished_ = false;
  double last_progress_ = 0;          // when a new stage was last reached
  int deaths_ = 0, deaths_then_ = 0;  // in all, and at the last stage cleared
};
