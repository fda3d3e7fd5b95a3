// A player who starts a new game and plays it by touch as a sensible person would: fights on the highest stage he
// can, takes chests, equips what is better, spends his points, enhances, sells, trades, carries pets and retires when
// he is stuck. He reads only what the screen shows, and says so when he passes a milestone.
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

// The number after `prefix` in `text`, if there is one: number_after("Lv.12", "Lv.") is 12.
std::optional<int64_t> number_after(std::string_view text, std::string_view prefix);
// An effect line of the forge without its slot: "Effect2: Extra Damage +45％" is "Extra Damage +45％".
std::string_view effect_of(std::string_view line);

// What retiring takes of each of the six materials, and the top bar's counter of Orvane Gems.
inline constexpr int kRetirementMaterial = 100;
inline constexpr int kGems = 6;
// A worn piece is worth the forge's gems once the hero has put this much enhancement into it: before, it changes too
// often.
inline constexpr int kRefineFromLevel = 50;

struct Milestone {
  double seconds;  // of game time since the new game began
  std::string what;
};

// The level that retiring takes, and what of each material is never spent on anything but retiring.
inline constexpr int kRetirementLevel = 65;
inline constexpr int kMaterialsKept = 2 * kRetirementMaterial;

struct PlayLimits {
  double hours = 48;                // of game time
  bool stop_at_retirement = false;  // retire as soon as that is possible, and stop
};

// What the player says besides the milestones, on standard error.
struct PlayerVoice {
  bool taps = false;     // every tap that he tries
  bool reasons = false;  // how he weighs his pieces, his points and his enhancing, and where he fell
};

class SensiblePlayer {
 public:
  using Report = std::function<void(const Milestone&)>;

  SensiblePlayer(Driver& game, Report report, PlayerVoice voice = {})
      : game_(game), report_(std::move(report)), voice_(voice) {}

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
  template <class... Args>
  void explain(fmt::format_string<Args...> form, Args&&... args) const {
    if (voice_.reasons) fmt::print(stderr, "{:.0f} {}\n", now(), fmt::format(form, std::forward<Args>(args)...));
  }

  // Reading the top and bottom panels.
  int level() const;
  // The eight counters of the top bar: the six materials, Orvane Gems and orbs.
  int64_t counter(int cell) const;
  int64_t fewest_materials() const;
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
  // Counts the blows that the numbers over the monster and the hero show, and how many of them missed.
  void count_blows();
  void watch_progress();

  void enter_best_stage();
  void go_home();
  void look_after_hero();
  void spend_status_points();
  void spend_skill_points();
  // Wears the best piece of each slot and sells the rest, but for the fresh drops that look worth a visit to the forge.
  void equip_best();
  // The piece shown in the item window's detail panel.
  struct Piece {
    std::string kind;  // its name and rank without the enhancement level, which pieces of one kind share
    std::string name;  // without the rank
    int rank = 0;      // Common, Rare, Legend, Epic
    int64_t stat = 0;
    int plus = 0;
    double interval = 0;  // seconds between blows, for a weapon
    bool known = false;   // whether its growth has been seen in the forge
    bool locked = false;
  };
  Piece look_at_piece() const;
  // What the piece gains a level, as the forge showed it for this kind or for the same piece at another rank.
  std::optional<double> growth_of(const Piece& piece) const;
  // How much a piece would be worth wearing at enhancement `level` and `rank`, as far as its growth is known: what
  // the hero strikes a second with a weapon, what any other piece gives.
  double worth(const Piece& piece, int level, int rank) const;
  double worth(const Piece& piece, int level) const { return worth(piece, level, piece.rank); }
  // How far the piece of this slot can be brought with what the hero holds and will hold soon, and what that costs.
  struct Reach {
    int level = 0;
    int rank = 0;
    double material = 0, growth_gems = 0;
  };
  Reach reach(const Piece& piece, int slot, int floor_level) const;
  // The chance of a try at enhancing a piece at this level, as the forge last showed it for that band of levels.
  double try_chance(int level) const;
  // Reads what the forge shows of the selected piece's next try.
  void note_forge_costs(const Piece& piece, int slot);
  void sell_spares();
  void use_items();
  void carry_pets();
  // In the pet window: carries the pets whose effects count most in a fight, as many as may be carried.
  void choose_pets();
  // Raises the level of the shop whose window is open, as far as its material pays beyond what retiring needs, and
  // only while a level costs at most 1 / `share` of the material.
  void raise_shop_level(std::string_view button, std::string_view cost, int material, int share = 1);
  void in_forge_list(const std::function<void()>& work);
  void enhance_worn();
  // Looks at every piece in the forge, to learn how much each kind gains a level.
  void learn_growth();
  void trade();
  // Gives the worn pieces effects that count in a fight, by enchanting and recasting.
  void refine_worn();
  // Ranks up the worn piece of this slot, only ever with a Protection Scroll put in.
  void rank_up_worn(int slot);
  // Enchants or recasts effect slot 1 to 3 of the piece in the forge; false if that could not be done.
  bool refine_slot(int slot);
  // Counts a look at the fight with the stun word over the hero.
  void note_stun();
  // The hero's stun resistance in percent, as the status panel shows it.
  int stun_resistance();
  // Turns effect slots of the worn pieces into Stun Resistance, when the hero is stunned often.
  void resist_stuns();
  // A count that the screen shows alone in its label.
  int64_t stock(std::string_view path) const;
  // Takes the orb shop's free orbs and buys its lasting boosts, the strongest first.
  void shop_for_orbs();
  // Goes once to each area whose first clear pays Orvane Gems, when the hero is strong enough for it, right after a
  // new stage or once the climb has stalled; says whether he went.
  bool visit_paying_areas();
  // When the climb has slowed: makes slates of the fragments and glue, and runs the mazes that the hero may survive.
  void use_slates();
  bool make_slate();
  std::optional<bool> run_slate_maze();
  // Harvests the material tree and raises its level with a quarter of the Orvane Gems.
  void tend_tree();
  // The path of the list row that shows this name.
  std::string row_of(std::string_view name) const;
  // Buys up to `most` of the exchange row at `row` with at most `gems` Orvane Gems, at the price the row shows, and
  // says how many it bought.
  int64_t buy_with_gems(const std::string& row, int64_t gems, int64_t most);
  // Takes the pet that a lottery or a gift offers.
  void take_new_pet();
  bool may_retire() const;
  void retire();
  // Puts a fruit and the boosts held on the four item slots of the stage; in the supply tab of the item window.
  void arrange_item_bar();
  // Taps the fruit when HP runs low, the fight boosts in a fight that counts and the material boosts while gathering.
  void use_item_bar(bool hard_fight, bool gathering);
  // How many of the six materials are below what retiring takes.
  int materials_short() const;
  // Gets in the town what retiring still lacks, at most every quarter of an hour.
  void gather_for_retirement();

  Driver& game_;
  Report report_;
  PlayerVoice voice_;
  std::vector<Milestone> milestones_;
  std::map<std::string, double, std::less<>> growth_;     // stat gained a level, by kind of piece
  std::map<int, double> try_chance_;                      // of an enhancement, by ten levels
  std::array<int64_t, 6> slot_material_{};                // each slot's enhancing material, as the forge last showed it
  double material_per_stat_ = 0, gems_per_material_ = 0;  // that a try costs, as the forge showed them
  int best_rank_ = 0;                                     // the highest that a worn piece has been brought to
  std::array<double, 6> material_income_{};               // of each slot's material between two visits to the forge
  std::array<int64_t, 6> material_left_{-1, -1, -1, -1, -1, -1};  // by the last enhancing
  std::map<std::string, int, std::less<>> food_of_;  // the material cell that each kind of pet eats, by its name
  std::array<std::string, 6> bringing_up_;  // the kind of the piece of each slot that is enhanced to be worn later
  double started_ = 0;
  std::set<std::string, std::less<>> areas_paid_;             // by their buttons in the stage window
  std::map<std::string, double, std::less<>> area_retry_at_;  // of an area that the hero could not clear
  int trip_after_ = 0;       // the stage whose clear last sent the hero looking for a paying area
  double slate_daring_ = 5;  // the strongest slate maze tried, by its level over the hero's
  double slate_growth_ = 7;  // a slate's level, for each Slate Glue and each ten Slate Fragments squared

  int highest_stage_ = 0;   // entered so far in this generation
  int furthest_field_ = 0;  // walked on it
  int cleared_ = 0;         // the highest stage ever cleared
  int generation_ = 1;
  int best_level_ = 0;
  int64_t own_attack_ = 0;                            // as the status panel last showed it
  int64_t growth_gems_ = 0;                           // as the forge last showed them
  int64_t matter_gems_ = 0, protection_scrolls_ = 0;  // as the forge's rank-up last showed them
  int64_t debt_ = INT64_MAX;                          // the least seen so far
  bool saw_boss_ = false, solvent_ = false, retirement_possible_ = false, finished_ = false;
  double last_progress_ = 0;             // when a new stage or field was last reached
  int previous_best_ = 0;                // the stage from which the last generation retired
  double retired_at_ = 0;                // game time of the last retirement
  double next_gathering_ = 0;            // of materials for retiring
  bool gathering_ = false;               // stuck, and short of a material for retiring
  std::array<std::string, 4> bar_;       // the items put on the stage's four slots
  std::array<double, 4> boost_until_{};  // when the boost of each slot runs out
  int deaths_ = 0, deaths_then_ = 0;     // in all, and at the last stage cleared
  int looks_ = 0, stunned_looks_ = 0;    // at the fight, and with the hero stunned, since the last visit to the forge
  // Since the points were last spent: the hero's blows and how many missed, the monsters' and how many he dodged.
  int blows_seen_ = 0, misses_seen_ = 0, blows_taken_ = 0, dodges_seen_ = 0, deaths_at_points_ = 0;
  bool missed_lately_ = false;  // too many of his blows, at one look or more since the last enhancing
};
