#include "bot/sensible_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/number_format.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"

namespace {

constexpr double kStep = 0.5;         // between two looks at the fight
constexpr double kFieldUpkeep = 120;  // points, equipment and pets, done without leaving the stage
constexpr double kTownUpkeep = 900;   // enhancement and trade, done in the town
constexpr double kStuckAfter = 1800;  // without reaching a new stage or a new furthest field
// A generation this many stages past where the one before it retired is strong: it is given twice as long.
constexpr int kFarPast = 2;
constexpr int kLastStage = 30;
// A player who sees more of his blows miss than this puts his points into hitting.
constexpr double kMissesTolerated = 0.15;
// And who is hit by more than this share of the monsters' blows puts them into dodging.
constexpr double kBlowsTakenTolerated = 0.5;
// Cells of the top bar's counters, after the six materials.
constexpr int kCloth = 2, kStone = 4;
constexpr int kStoneForGrowthGem = 20;   // in the exchange's material trade
constexpr int kGrowthGemsWanted = 1000;  // more than a visit's enhancing can use
constexpr int kShopLevels = 25;          // the most that any shop in the town has
constexpr int kGemsKept = 100;           // Orvane Gems never spent on material chests
constexpr int kLotteriesAtOnce = 5;      // pets drawn in one visit
constexpr int kChestsAtOnce = 100;       // material chests bought in one visit, as many as the bag opens at once
constexpr int kSpawnSteps = 6;           // of a tenth of a second each, that the exchange sells

// The handlers of buttons that only close a tip, a message or a reward once it has been read.
constexpr std::array kReadAndClose = {"IwindowCloseScript::CLOSEWND", "infoScript::INFOCLOSE", "WindowOKScript::OKWND",
                                      "GatyaWindowOK::OK", "ETCWindowsScript::OKFUnc"};

// What a player opens or uses as soon as he has it: chests, seeds, badges and records. Potions and pet food wait.
constexpr std::array kUseAtOnce = {"Chest", "Seed", "Badge", "Record"};

bool has_handler(NodeRef button, std::string_view name) {
  const Button::Wiring& wiring = *button->get<Button>().wiring;
  return std::ranges::any_of(wiring.handlers, [&](const Button::Handler& h) { return h.name == name; });
}

}  // namespace

// The number after `prefix` in `text`, if there is one.
std::optional<int64_t> number_after(std::string_view text, std::string_view prefix) {
  const size_t at = text.find(prefix);
  if (at == std::string_view::npos) return std::nullopt;
  std::string digits;
  for (char c : text.substr(at + prefix.size())) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != ',' || digits.empty()) {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  return parse_long(digits);
}

std::optional<std::string> SensiblePlayer::read(std::string_view path) const {
  const NodeRef node = Screen().find(path);
  if (!node) return std::nullopt;
  return node->text();
}

bool SensiblePlayer::tap_if(std::string_view path) {
  if (voice_.taps) fmt::print(stderr, "{:.1f} {} {}\n", now(), path, game_.can_tap(path) ? "" : "(cannot)");
  if (!game_.can_tap(path)) return false;
  game_.tap(path);
  return true;
}

bool SensiblePlayer::open(std::string_view path) {
  if (!tap_if(path)) return false;
  wait(0.4);
  dismiss_messages();
  return true;
}

void SensiblePlayer::close_windows() {
  for (int round = 0; round < 8 && Screen().has_window(); ++round) {
    dismiss_messages();
    if (!Screen().has_window()) break;
    game_.escape();
    wait(0.3);
  }
}

std::vector<NodeRef> SensiblePlayer::buttons_ending(std::string_view tail) const {
  std::vector<NodeRef> found;
  for (const NodeRef button : Screen().buttons()) {
    if (button->path().ends_with(tail)) found.push_back(button);
  }
  return found;
}

double SensiblePlayer::now() const {
  return std::chrono::duration<double>(utc_now().time_since_epoch()).count() - started_;
}

void SensiblePlayer::wait(double seconds) {
  game_.wait(seconds);
  if (game_.has_quit()) throw std::runtime_error("the game quit by itself");
}

void SensiblePlayer::note(const std::string& what) {
  const Milestone milestone{now(), what};
  milestones_.push_back(milestone);
  report_(milestone);
}

int SensiblePlayer::level() const {
  return static_cast<int>(number_after(read("TopPanel/PlayerName").value_or(""), "Lv.").value_or(0));
}

int64_t SensiblePlayer::counter(int cell) const {
  return parse_long(read(fmt::format("MAINMAT/MMat{:02}/Text", cell)).value_or("")).value_or(0);
}

bool SensiblePlayer::solvent() const {
  const std::string gold = read("TopPanel/GoldValue").value_or("-");
  return !gold.empty() && gold[0] != '-';
}

double SensiblePlayer::hp_fraction() const {
  const std::string hp = read("BottomPanel/HP_VALUE").value_or("");
  const size_t slash = hp.find(" / ");
  if (slash == std::string::npos) return 1;
  const auto have = number_after(hp.substr(0, slash), "").value_or(1);
  const auto most = number_after(hp.substr(slash), "").value_or(1);
  return most > 0 ? static_cast<double>(have) / static_cast<double>(most) : 1;
}

void SensiblePlayer::start_new_game() {
  game_.wait_for_title();
  wait(1);
  started_ = std::chrono::duration<double>(utc_now().time_since_epoch()).count();
  if (can_tap("ENTRYWND/OKBTN")) {
    game_.type("Sensible");
    game_.tap("ENTRYWND/OKBTN");
    wait(0.5);
  }
  // The story's own buttons: go along with the contract.
  for (int step = 0; step < 20; ++step) {
    const std::vector<NodeRef> oks = buttons_ending("OKBTN");
    if (oks.empty()) break;
    game_.tap(oks.front());
    wait(0.3);
  }
  note("new game begins");
}

void SensiblePlayer::dismiss_messages() {
  for (int round = 0; round < 10; ++round) {
    bool closed = false;
    for (const NodeRef button : Screen().buttons()) {
      const bool reads = std::ranges::any_of(kReadAndClose, [&](const char* h) { return has_handler(button, h); });
      if (reads || button->path().ends_with("INFOWND/OKBTN")) {
        game_.tap(button);
        closed = true;
        break;
      }
    }
    if (!closed) return;
  }
}

void SensiblePlayer::take_chests() {
  for (int chest = 0; chest < 8 && tap_if("CHESTGROUP/CHEST"); ++chest) {
    wait(0.1);
    tap_if("DROP_W/D_okBTN");
    // A full bag leaves the window up; the chest's bonus is paid either way.
    tap_if("DROP_W/D_ngBTN");
  }
}

void SensiblePlayer::use_skills() {
  if (hp_fraction() < 0.5) tap_if("Controls/HSKILL_1");
  for (const char* skill :
       {"Controls/HSKILL_2", "Controls/HSKILL_3", "Controls/ASKILL_1", "Controls/ASKILL_2", "Controls/ASKILL_3"}) {
    tap_if(skill);
  }
}

void SensiblePlayer::count_blows() {
  for (const NodeRef label : Screen().labels()) {
    const std::string& text = label->text();
    if (label->path().find("DAMAGEPANEL/") != std::string::npos) {
      ++blows_seen_;
      if (text == "MISS") ++misses_seen_;
    } else if (label->path().find("EFFECTPANEL/") != std::string::npos) {
      if (text == "MISS") {
        ++dodges_seen_;
      } else if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        ++blows_taken_;
      }
    }
  }
}

void SensiblePlayer::watch_progress() {
  const std::string field = read("FIELD_GUI/FIELDNAME").value_or("");
  if (const auto stage = number_after(field, "STAGE"); stage && field.find('[') == std::string::npos) {
    const int reached = static_cast<int>(*stage);
    // "STAGE30 Afterlife 512 / 1000": the fields walked toward the boss. A new furthest field short of the boss is
    // progress too, on the long stages as much as a new stage is on the short ones; a field walked again after a fall
    // is not.
    if (const size_t goal = field.find(" / "); reached == highest_stage_ && goal != std::string::npos) {
      const size_t digits = field.find_last_not_of("0123456789", goal - 1) + 1;
      const int walked = static_cast<int>(parse_long(field.substr(digits, goal - digits)).value_or(0));
      const int64_t boss_at = number_after(field.substr(goal), " / ").value_or(0);
      if (walked > furthest_field_ && walked <= boss_at) {
        furthest_field_ = walked;
        last_progress_ = now();
      }
    }
    if (reached > highest_stage_) {
      if (reached - 1 > cleared_) {
        cleared_ = reached - 1;
        note(fmt::format("stage {} cleared (level {}, {} deaths on the way, gold {})", cleared_, level(),
                         deaths_ - deaths_then_, read("TopPanel/GoldValue").value_or("?")));
        deaths_then_ = deaths_;
      }
      // The climb back after a retirement: how long the new generation took to stand where the old one stopped.
      if (generation_ > 1 && highest_stage_ < previous_best_ && reached >= previous_best_) {
        note(fmt::format("back on stage {} (level {}, {:.0f} minutes after the retirement)", previous_best_, level(),
                         (now() - retired_at_) / 60));
      }
      highest_stage_ = reached;
      furthest_field_ = 0;
      last_progress_ = now();
    }
  }
  if (!saw_boss_ && read("MOBHP_VAR_GROUP/MOBNAME").value_or("").find("Boss") != std::string::npos) {
    saw_boss_ = true;
    note("first boss appears");
  }
  const int lv = level();
  for (const int mark : {10, 25, 50, 65, 100, 150, 200, 300, 400, 500, 700, 1000}) {
    if (lv >= mark && best_level_ < mark) note(fmt::format("level {} (generation {})", mark, generation_));
  }
  best_level_ = std::max(best_level_, lv);
  // How the debt shrinks, a quarter at a time.
  const std::string gold = read("TopPanel/GoldValue").value_or("");
  if (gold.starts_with('-')) {
    const int64_t debt = number_after(gold, "-").value_or(0);
    for (const int64_t mark : {750'000'000LL, 500'000'000LL, 250'000'000LL}) {
      if (debt <= mark && debt_ > mark) note(fmt::format("debt below {}", grouped(mark)));
    }
    debt_ = std::min(debt_, debt);
  }
  if (!solvent_ && solvent()) {
    solvent_ = true;
    note("debt paid");
  }
  if (!retirement_possible_ && may_retire()) {
    retirement_possible_ = true;
    note("first retirement possible");
  }
}

void SensiblePlayer::revive_if_fallen() {
  dismiss_messages();
  if (!can_tap("DEADWND/ReviveBTN")) return;
  explain("fell on {} to {}", read("FIELD_GUI/FIELDNAME").value_or("?"), read("MOBHP_VAR_GROUP/MOBNAME").value_or("?"));
  tap_if("DEADWND/ReviveBTN");
  ++deaths_;
  wait(0.2);
  dismiss_messages();
}

void SensiblePlayer::fight_step() {
  revive_if_fallen();
  take_chests();
  use_skills();
  // The boss of a stage never cleared, or of one that holds the hero up, is worth the boosts.
  const bool boss_out = read("MOBHP_VAR_GROUP/MOBNAME").value_or("").find("Boss") != std::string::npos;
  use_item_bar(boss_out && (highest_stage_ > cleared_ || now() - last_progress_ > kStuckAfter), gathering_);
  count_blows();
  note_stun();
  watch_progress();
}

void SensiblePlayer::fight_for(double seconds) {
  for (const double until = now() + seconds; now() < until && !finished_;) {
    wait(kStep);
    fight_step();
  }
}

void SensiblePlayer::go_home() {
  revive_if_fallen();
  if (!can_tap("BottomPanel/TOWNBTN")) return;
  game_.tap("BottomPanel/TOWNBTN");
  tap_if("TownBackWND/OKBTN");
  wait(0.6);
  dismiss_messages();
}

void SensiblePlayer::enter_best_stage() {
  go_home();
  if (!open("BottomPanel/STAGEBTN")) return;
  int best = 0;
  for (int page = 0; page < 3; ++page) {
    int here = 0;
    for (const NodeRef button : Screen().buttons()) {
      if (const auto n = number_after(button->name(), "STAGE_"); n && button->name() == fmt::format("STAGE_{}", *n))
        here = std::max(here, static_cast<int>(*n));
    }
    if (here == 0) {
      tap_if("STAGEOBJCT/PrevPageBTN");
      break;
    }
    best = here;
    if (!tap_if("STAGEOBJCT/NextPageBTN")) break;
  }
  if (best == 0 || !tap_if(fmt::format("STAGE_{}", best))) return close_windows();
  if (best == kLastStage && read("StageName").value_or("").find("[CLEAR]") != std::string::npos &&
      cleared_ < kLastStage) {
    cleared_ = kLastStage;
    note(fmt::format("stage {} cleared (level {})", kLastStage, level()));
    finished_ = true;
  }
  tap_if("StageGoBTN");
  wait(0.5);
  close_windows();
}

void SensiblePlayer::spend_status_points() {
  if (!open("BottomPanel/AbilityBTN")) return;
  // The hero's own attack, without his pieces: what a weapon adds to at every blow.
  own_attack_ = parse_long(read("ATKV").value_or("")).value_or(own_attack_);
  if (open("MENUWND/PointsBTN")) {
    // Mostly strength and vitality, with some dexterity to hit. While many blows miss, mostly dexterity; while the
    // hero falls and the monsters land most of their blows, luck to dodge them.
    const bool missing = misses_seen_ > kMissesTolerated * std::max(blows_seen_, 1);
    missed_lately_ = missed_lately_ || missing;
    const bool hit_often =
        deaths_ > deaths_at_points_ && blows_taken_ > kBlowsTakenTolerated * std::max(blows_taken_ + dodges_seen_, 1);
    using Order = std::array<const char*, 5>;
    constexpr Order kPlain = {"STRLabel", "VITLabel", "STRLabel", "DEXLabel", "VITLabel"};
    constexpr Order kToHit = {"DEXLabel", "DEXLabel", "STRLabel", "DEXLabel", "VITLabel"};
    constexpr Order kToDodge = {"LUKLabel", "STRLabel", "LUKLabel", "DEXLabel", "VITLabel"};
    constexpr Order kToBoth = {"DEXLabel", "LUKLabel", "DEXLabel", "LUKLabel", "STRLabel"};
    const Order& order = missing ? (hit_often ? kToBoth : kToHit) : (hit_often ? kToDodge : kPlain);
    explain("points: {} of {} blows missed, {} of {} blows taken", misses_seen_, blows_seen_, blows_taken_,
            blows_taken_ + dodges_seen_);
    for (int turn = 0; turn < 400; ++turn) {
      const int64_t left = parse_long(read("STATUSSETWND/StatusPoint").value_or("0")).value_or(0);
      if (left <= 0) break;
      const std::string row = order[turn % order.size()];
      if (!tap_if(row + (left >= 10 ? "/StatusPlusBTN2" : "/StatusPlusBTN"))) break;
    }
    tap_if("STATUSSETWND/CloseBTN");
    wait(0.3);
    blows_seen_ = misses_seen_ = blows_taken_ = dodges_seen_ = 0;
    deaths_at_points_ = deaths_;
  }
  spend_skill_points();
  close_windows();
}

void SensiblePlayer::spend_skill_points() {
  if (!open("MENUWND/SkillTAB")) return;
  // The plain attack first, then the heavy blow, health, healing and the rest.
  constexpr std::array kOrder = {"ACSKILL01", "ACSKILL02", "PSSKILL01", "HLSKILL01", "ACSKILL03",
                                 "ACSKILL04", "HLSKILL02", "HLSKILL03", "PSSKILL02"};
  int64_t left = parse_long(read("SKILLPANEL/SP_ZAN").value_or("0")).value_or(0);
  for (int turn = 0, idle = 0; turn < 600 && left > 0 && idle < std::ssize(kOrder); ++turn) {
    tap_if(fmt::format("{}/lvupbtn", kOrder[turn % kOrder.size()]));
    const int64_t now_left = parse_long(read("SKILLPANEL/SP_ZAN").value_or("0")).value_or(0);
    idle = now_left < left ? 0 : idle + 1;
    left = now_left;
    dismiss_messages();
  }
}

void SensiblePlayer::use_items() {
  if (!open("BottomPanel/ItemsBTN") || !open("ITEMWND/CITEMBTN")) return close_windows();
  for (int use = 0; use < 100; ++use) {
    std::string row;
    for (const NodeRef label : Screen().labels()) {
      const std::string& name = label->text();
      if (label->name() != "ItemName" || label->path().find("CITEMPANEL") == std::string::npos) continue;
      if (std::ranges::any_of(kUseAtOnce, [&](const char* kind) { return name.find(kind) != std::string::npos; })) {
        row = label->path().substr(0, label->path().rfind('/'));
        break;
      }
    }
    if (row.empty() || !tap_if(row) || !tap_if("PANELGROUP/USEBTN")) break;
    wait(0.3);
    dismiss_messages();
  }
  if (voice_.reasons) {
    std::string held;
    for (int row = 1; row <= 60; ++row) {
      const std::string name = read(fmt::format("CITEM{}/ItemName", row)).value_or("");
      if (name.empty()) break;
      held += fmt::format("{} {}; ", name, read(fmt::format("CITEM{}/CountValue", row)).value_or(""));
    }
    explain("supplies held: {}", held);
  }
  arrange_item_bar();
  close_windows();
}

void SensiblePlayer::raise_shop_level(std::string_view button, std::string_view cost, int material, int share) {
  for (int level = 0; level < kShopLevels; ++level) {
    // The highest level shows a cost of -1.
    const int64_t price = parse_long(read(fmt::format("{}/{}", button, cost)).value_or("")).value_or(0);
    if (price <= 0 || counter(material) < price * share + kMaterialsKept || !tap_if(button)) break;
    dismiss_messages();
  }
}

void SensiblePlayer::trade() {
  if (!open("FIELDBTN/ExchangeBTN")) return;
  // More goods on sale, paid in cloth.
  raise_shop_level("KRANKUPBTN", "traderankupvalue", kCloth);
  if (open("TRADEWND1/TradeBTN")) {
    // Growth Gems for stone, which piles up faster than the armor can use it early on: most of what is spare, while
    // the gems run short. Late the armor's tries take all the stone there is.
    if (growth_gems_ < kGrowthGemsWanted / 2 && open("TRADEPANEL/Tab0")) {
      const std::string growth_gem = row_of("Growth Gem") + "/BuyBTN";
      const int64_t spare = (counter(kStone) - kMaterialsKept) * 3 / 4;
      for (int64_t spent = 0; spent + kStoneForGrowthGem <= spare && tap_if(growth_gem); spent += kStoneForGrowthGem) {
        dismiss_messages();
      }
    }
    // Ability Seeds, whose points outlast retirement, and Growth Gems for enhancing with most of what is left while
    // they run short: early on they are what enhancing lacks first.
    if (open("TRADEPANEL/Tab1")) {
      for (int seed = 0; seed < 5 && tap_if(row_of("Ability Seed") + "/BuyBTN"); ++seed) dismiss_messages();
      // Monsters that come sooner: every field of every stage is walked faster, the climb back after a retirement
      // most of all. A step is bought once it costs at most half of the gems.
      for (int step = 0; step < kSpawnSteps && buy_with_gems(row_of("Faster Enemies"), counter(kGems) / 2, 1) > 0;
           ++step)
        dismiss_messages();
      // The row says how many are owned: a windfall of gems buys no more than enhancing can use.
      const int64_t owned = number_after(read("LTRITEM0/Status").value_or(""), "Own ").value_or(growth_gems_);
      const int64_t gems = counter(kGems);
      for (int64_t spent = 0, bought = 0;
           spent + 20 <= gems * 3 / 4 && owned + bought < kGrowthGemsWanted && tap_if("LTRITEM0/BuyBTN10");
           spent += 20, bought += 10)
        dismiss_messages();
      // Gems and scrolls for the forge, a stock at a time, while the exchange sells them: enchanting a slot takes a few
      // tries, and a rank-up is never tried without a Protection Scroll.
      for (const auto& [name, wanted] :
           {std::pair{"Enchant Gem", 60}, std::pair{"Recast Gem", 30}, std::pair{"Matter Gem", 3},
            std::pair{"Protection Scroll", 3}, std::pair{"Bless Scroll", 20}}) {
        const std::string row = row_of(name);
        const int64_t own = number_after(read(row + "/Status").value_or(""), "Own ").value_or(0);
        buy_with_gems(row, counter(kGems) - kGemsKept, wanted - own);
      }
      // Material chests with half of the gems that are left, the other half kept for the tree: a chest holds hundreds
      // of one material, the scarce grass, wood and cloth as often as the rest.
      buy_with_gems(row_of("Incredible Chest [Material]"), (counter(kGems) - kGemsKept) / 2, kChestsAtOnce);
    }
    // The sets take their price from each of the six materials: pets from the lottery, a few at a time since the
    // best of many are carried, and the badges that raise experience and gold, as long as what is left still pays
    // for retiring.
    if (open("TRADEPANEL/Tab2")) {
      for (const auto& [set, most] :
           {std::pair{"Pet Lottery", kLotteriesAtOnce}, std::pair{"EXP Badge", 1}, std::pair{"Gold Badge", 1}}) {
        const std::string row = row_of(set);
        const int64_t price = parse_long(read(row + "/MATERIAL/ItemValueCount").value_or("")).value_or(INT64_MAX / 2);
        for (int bought = 0; bought < most; ++bought) {
          if (fewest_materials() < price + kRetirementMaterial || !tap_if(row + "/BuyBTN")) break;
          wait(0.5);
          if (set == std::string_view("Pet Lottery")) take_new_pet();
          dismiss_messages();
        }
      }
    }
  }
  close_windows();
}

void SensiblePlayer::tend_tree() {
  if (!open("FIELDBTN/B1FBTN")) return;
  if (open("FIELDBTNB1F/TreeBTN")) {
    // The tree is the one source that gives every material alike, the scarce grass and cloth too.
    tap_if("MTreeWindow/HarvestBTN");
    dismiss_messages();
    for (int raise = 0; raise < 10; ++raise) {
      const int64_t cost = parse_long(read("MTLVUPBTN/MTPCounter").value_or("")).value_or(0);
      if (cost <= 0 || cost > counter(kGems) / 4 || !tap_if("MTreeWindow/MTLVUPBTN")) break;
      dismiss_messages();
    }
    close_windows();
  }
  tap_if("FIELDBTNB1F/1FBTN");
  wait(0.5);
}

int64_t SensiblePlayer::buy_with_gems(const std::string& row, int64_t gems, int64_t most) {
  const int64_t price = parse_long(read(row + "/MATERIAL/IMG01/Count").value_or("")).value_or(0);
  const int64_t affordable = price > 0 ? gems / price : 0;
  int64_t bought = 0;
  for (; bought < std::min(most, affordable) && tap_if(row + "/BuyBTN"); ++bought) dismiss_messages();
  return bought;
}

std::string SensiblePlayer::row_of(std::string_view name) const {
  for (const NodeRef label : Screen().labels()) {
    if (label->name() == "ItemName" && label->text() == name) return label->path().substr(0, label->path().rfind('/'));
  }
  return "(none)";
}

int64_t SensiblePlayer::fewest_materials() const {
  int64_t fewest = INT64_MAX;
  for (int kind = 0; kind < 6; ++kind) fewest = std::min(fewest, counter(kind));
  return fewest;
}

bool SensiblePlayer::may_retire() const {
  return level() >= kRetirementLevel && fewest_materials() >= kRetirementMaterial;
}

void SensiblePlayer::retire() {
  go_home();
  if (!open("BottomPanel/STAGEBTN")) return;
  const int stage = highest_stage_, was_level = level();
  if (tap_if("SPECIAL/SP_1") && tap_if("GENERATIONSWND/RetireBTN") && tap_if("GEN_WND_2/GENERATION_OKBTN")) {
    ++generation_;
    previous_best_ = highest_stage_;
    highest_stage_ = furthest_field_ = 0;
    last_progress_ = retired_at_ = now();
    note(fmt::format("retired into generation {} (from stage {} at level {})", generation_, stage, was_level));
  }
  close_windows();
}

void SensiblePlayer::look_after_hero() {
  revive_if_fallen();
  use_items();
  spend_status_points();
  equip_best();
  carry_pets();
}

void SensiblePlayer::play(const PlayLimits& limits) {
  start_new_game();
  enter_best_stage();
  double next_town = kTownUpkeep;
  while (!finished_ && now() < limits.hours * 3600) {
    fight_for(kFieldUpkeep);
    if (limits.stop_at_retirement && retirement_possible_) {
      retire();
      if (generation_ > 1) return;
    }
    look_after_hero();
    const bool far_past = generation_ > 1 && highest_stage_ >= previous_best_ + kFarPast;
    const bool stuck = now() - last_progress_ > kStuckAfter * (far_past ? 2 : 1);
    gathering_ = stuck && !may_retire() && level() >= kRetirementLevel;
    if (gathering_) gather_for_retirement();
    if (stuck && may_retire()) {
      retire();
      enter_best_stage();
    } else if (now() >= next_town || highest_stage_ == kLastStage) {
      go_home();
      tend_tree();
      trade();
      shop_for_orbs();
      learn_growth();
      equip_best();
      resist_stuns();
      refine_worn();
      enhance_worn();
      use_slates();
      enter_best_stage();
      next_town = now() + kTownUpkeep;
    }
    if (visit_paying_areas()) enter_best_stage();
    // A stage left by death ten fields back is still the same stage; one not yet entered opens from the town.
    if (!can_tap("BottomPanel/TOWNBTN")) enter_best_stage();
  }
  if (!finished_) {
    note(fmt::format("stopped on stage {} at level {}, generation {}, {} deaths", highest_stage_, level(), generation_,
                     deaths_));
  }
}
