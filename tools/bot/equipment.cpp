// Wearing the best pieces: weighing each by what it can become, learning in the forge what each kind gains a level,
// and enhancing what is worn.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"
#include "engine/ui/inspection.h"

namespace {

// Enhancement beyond this costs many tries at a low rate, so pieces are compared at least this far up.
constexpr int kWeighAtLevel = 60;
constexpr int kMostLevel = 100;  // where the forge stops enhancing
constexpr double kClearlyBetter = 1.1;
// What the hero holds now, and what the next few visits to the town bring, is what a fresh drop can be brought up
// with: material as it came in of late, Growth Gems as many again each time.
constexpr int kVisitsAhead = 8;
constexpr int kTriesPerVisit = 150;   // of enhancing one piece
constexpr int kRankUpFromLevel = 50;  // the forge's rank-ups are tried from here on
constexpr int kWood = 1;              // of the top bar's counters
constexpr int kSmithyShare = 10;      // a level of the smithy costs at most a tenth of the wood
constexpr int kGlovesSlot = 3;        // of the forge's list, whose stat is accuracy

// What each rank multiplies a piece's stat by, Common to Epic, and how the name shows it.
constexpr std::array kRankFactor = {1.0, 1.2, 1.4, 1.7};
constexpr std::array kRankTag = {"[Common]", "[Rare]", "[Legend]", "[Epic]"};

}  // namespace

void SensiblePlayer::equip_best() {
  // In the town the forge ranks up a changed piece at once.
  const bool in_town = can_tap("FIELDBTN/EnhanceBTN");
  if (!open("BottomPanel/ItemsBTN") || !open("ITEMWND/EQITEMBTN")) return close_windows();
  for (int slot = 0; slot < 6; ++slot) {
    if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) continue;
    std::vector<std::pair<std::string, Piece>> pieces;
    std::optional<Piece> worn;
    std::string worn_path;
    for (int row = 1; row <= 60; ++row) {
      const std::string path = fmt::format("Content/EITEM{}", row);
      const std::string name = read(path + "/ItemName").value_or("");
      if (name.empty()) break;
      if (!tap_if(path)) continue;
      const Piece piece = look_at_piece();
      if (name.starts_with("[E]")) worn = piece, worn_path = path, best_rank_ = std::max(best_rank_, piece.rank);
      pieces.emplace_back(path, piece);
    }
    // Every piece is weighed by the level and rank that it can be brought to with the material, the Growth Gems and
    // the scrolls of the next few visits, and at least as far as the furthest of them up to where enhancing gets slow
    // and dear: a fresh drop that grows faster overtakes an old piece however far that was taken. Changing pieces
    // throws away the enhancement of the worn one, so a piece must be clearly better to be worn instead.
    int floor_level = 0;
    for (const auto& [path, piece] : pieces) floor_level = std::max(floor_level, std::min(piece.plus, kWeighAtLevel));
    const auto weighed = [&](const Piece& piece) {
      const Reach can = reach(piece, slot, floor_level);
      return worth(piece, can.level, can.rank);
    };
    double best = worn ? weighed(*worn) * kClearlyBetter : -1e18;
    std::string best_row;
    for (const auto& [path, piece] : pieces) {
      if (const double value = weighed(piece); value > best) best = value, best_row = path;
    }
    // The piece that will be better is worn once it is better already, counting in the town the rank-up that the forge
    // gives it at once; until then it is brought up in the bag.
    std::string waiting_row;
    if (worn && !best_row.empty()) {
      const Piece& chosen = std::ranges::find(pieces, best_row, &std::pair<std::string, Piece>::first)->second;
      const int rank = in_town && chosen.plus >= kRankUpFromLevel ? std::max(chosen.rank, best_rank_) : chosen.rank;
      if (worth(chosen, chosen.plus, rank) <= worth(*worn, worn->plus)) waiting_row = std::exchange(best_row, "");
    }
    bringing_up_.at(slot) =
        waiting_row.empty()
            ? ""
            : std::ranges::find(pieces, waiting_row, &std::pair<std::string, Piece>::first)->second.kind;
    for (const auto& [path, piece] : pieces) {
      const Reach can = reach(piece, slot, floor_level);
      explain(
          "slot {}: {} +{}, stat {}{}, worth {:.0f} now, {:.0f} at +{} {} for {:.0f} material and {:.0f} Growth "
          "Gems{}",
          slot, piece.kind, piece.plus, piece.stat, piece.known ? "" : " (growth unknown)", worth(piece, piece.plus),
          worth(piece, can.level, can.rank), can.level, kRankTag[can.rank], can.material, can.growth_gems,
          path == best_row      ? ", to wear"
          : path == worn_path   ? ", worn"
          : path == waiting_row ? ", to bring up"
                                : "");
    }
    // A fresh drop whose growth is not known yet is locked until the forge shows it, if it promises to be better than
    // the worn piece was before its enhancement; once the growth is known the lock has done its work. So is the one
    // that is being brought up.
    const double worn_base = worn ? worth(*worn, 0) : 0;
    std::vector<std::string> kept;
    for (const auto& [path, piece] : pieces) {
      if (path == best_row || (worn && path == worn_path)) continue;
      const bool promising = (!piece.known && worth(piece, 0, std::max(piece.rank, best_rank_)) >= worn_base &&
                              std::ranges::find(kept, piece.kind) == kept.end()) ||
                             path == waiting_row;
      if (promising) kept.push_back(piece.kind);
      if (piece.locked != promising && tap_if(path)) {
        tap_if("INVGROUPS/LockTrigger");
        dismiss_messages();
      }
    }
    if (!best_row.empty() && tap_if(best_row)) tap_if("PANELGROUP/EQBTN");
    dismiss_messages();
  }
  sell_spares();
  close_windows();
}

SensiblePlayer::Piece SensiblePlayer::look_at_piece() const {
  Piece piece;
  // "Demon Club+100 [Common]": the level stands between the name and the rank.
  std::string name = read("ITEMN").value_or("");
  const size_t rank = name.rfind(" [");
  const size_t plus = name.rfind('+', rank);
  if (plus != std::string::npos && rank != std::string::npos && plus < rank) {
    piece.plus = static_cast<int>(parse_long(name.substr(plus + 1, rank - plus - 1)).value_or(0));
    name.erase(plus, rank - plus);
  }
  piece.kind = name;
  for (int tag = 0; tag < std::ssize(kRankTag); ++tag) {
    if (name.ends_with(kRankTag[tag])) piece.rank = tag;
  }
  piece.name = name.substr(0, name.rfind(" ["));
  piece.known = growth_of(piece).has_value();
  // The main stat written under the piece, such as "Attack+566 (+20)"; a negative one has no sign.
  const std::string stat = read("INVGROUPS/NOURYOKU").value_or("");
  const size_t digits = stat.find_first_of("-0123456789");
  if (digits != std::string::npos) {
    const bool negative = stat[digits] == '-';
    piece.stat = number_after(stat.substr(digits + (negative ? 1 : 0)), "").value_or(0) * (negative ? -1 : 1);
    // The reborn bonus in brackets counts too.
    piece.stat += number_after(stat.substr(digits), "(+").value_or(0);
  }
  piece.interval = parse_double(read("SPDOBJ/SPD_VALUE").value_or("").substr(0, 4)).value_or(0);
  piece.locked = static_cast<bool>(Screen().find("INVGROUPS/LOCK_IMG"));
  return piece;
}

std::optional<double> SensiblePlayer::growth_of(const Piece& piece) const {
  if (const auto growth = growth_.find(piece.kind); growth != growth_.end()) return growth->second;
  // A rank multiplies what the piece gains a level as it does the rest of its stat.
  for (int rank = 0; rank < std::ssize(kRankTag); ++rank) {
    if (const auto growth = growth_.find(fmt::format("{} {}", piece.name, kRankTag[rank])); growth != growth_.end())
      return growth->second * kRankFactor[piece.rank] / kRankFactor[rank];
  }
  return std::nullopt;
}

double SensiblePlayer::worth(const Piece& piece, int level, int rank) const {
  double stat = static_cast<double>(piece.stat);
  if (const auto growth = growth_of(piece)) stat += *growth * (level - piece.plus);
  stat *= kRankFactor[rank] / kRankFactor[piece.rank];
  return piece.interval > 0 ? (static_cast<double>(own_attack_) + stat) / piece.interval : stat;
}

double SensiblePlayer::try_chance(int level) const {
  if (try_chance_.empty()) return 100;
  // The nearest band seen at or below this one; above all of them, the lowest chance seen.
  if (auto seen = try_chance_.upper_bound(level / 10); seen != try_chance_.begin()) return std::prev(seen)->second;
  return std::ranges::min(try_chance_ | std::views::values);
}

SensiblePlayer::Reach SensiblePlayer::reach(const Piece& piece, int slot, int floor_level) const {
  Reach can{.level = std::max(piece.plus, floor_level), .rank = piece.rank};
  // The hero who has ranked a piece up can rank up the next as far, once it stands where he ranks pieces up: a rank-up
  // costs scrolls, not material.
  const auto rank_up = [&] {
    if (can.level >= kRankUpFromLevel) can.rank = std::max(piece.rank, best_rank_);
  };
  const std::optional<double> growth = growth_of(piece);
  if (!growth || material_per_stat_ <= 0) {
    rank_up();
    return can;
  }
  const double material = static_cast<double>(std::max<int64_t>(0, slot_material_.at(slot) - kMaterialsKept));
  const double budget_material = material + material_income_.at(slot) * kVisitsAhead;
  const double budget_gems = static_cast<double>(growth_gems_) * kVisitsAhead;
  double spent_material = 0, spent_gems = 0;
  for (int level = piece.plus; level < kMostLevel; ++level) {
    // Every try is paid for, and one in so many succeeds.
    const double stat = static_cast<double>(piece.stat) + *growth * (level - piece.plus);
    const double tries = 100 / std::max(1.0, try_chance(level));
    const double try_material = std::max(1.0, std::floor(stat * material_per_stat_));
    const double try_gems = std::max(1.0, std::floor(try_material * gems_per_material_));
    if (spent_material + try_material * tries > budget_material || spent_gems + try_gems * tries > budget_gems) break;
    spent_material += try_material * tries;
    spent_gems += try_gems * tries;
    if (level + 1 > can.level) can.level = level + 1, can.material = spent_material, can.growth_gems = spent_gems;
  }
  rank_up();
  return can;
}

void SensiblePlayer::sell_spares() {
  if (!tap_if("PANELGROUP/ALLSELLBTN")) return;
  wait(0.5);
  if (!tap_if("AllSellWindow/OKBTN")) tap_if("AllSellWindow/CancelBTN");
  wait(0.2);
  dismiss_messages();
}

// Opens the forge's piece list, does `work` there and closes everything again.
void SensiblePlayer::in_forge_list(const std::function<void()>& work) {
  if (!open("FIELDBTN/EnhanceBTN")) return;
  // Each level of the smithy makes every try likelier to succeed, so fewer Growth Gems and less material are lost;
  // but the wood is also the helmet's, and early on the tries hardly fail.
  raise_shop_level("SRANKUPBTN", "kyoukarankupvalue", kWood, kSmithyShare);
  if (tap_if("STRONGWND1/KYOUKAOPENBTN")) {
    wait(0.3);
    work();
    if (can_tap("ITEMWND/CloseBTN")) tap_if("ITEMWND/CloseBTN");
  }
  close_windows();
}

void SensiblePlayer::enhance_worn() {
  // The Growth Gems run out before the last slots early on. While many blows miss, the gloves, which give the
  // accuracy, come first: a blow short of a monster's avoid by one point lands as seldom as one short by a hundred.
  constexpr std::array kInTurn = {0, 1, 2, 3, 4, 5}, kGlovesFirst = {kGlovesSlot, 0, 1, 2, 4, 5};
  const auto& order = missed_lately_ ? kGlovesFirst : kInTurn;
  missed_lately_ = false;
  in_forge_list([this, &order] {
    for (const int slot : order) {
      if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) continue;
      const std::vector<NodeRef> worn = buttons_ending("/EITEM1");
      if (worn.empty() || !read("EITEM1/ItemName").value_or("").starts_with("[E]")) continue;
      // A piece that will overtake the worn one is brought up in the bag instead, so that the hero is never weaker
      // for the change: what the worn piece would be given is thrown away with it.
      std::string row;
      for (int next = 2; !bringing_up_.at(slot).empty() && row.empty() && next <= 60; ++next) {
        const std::string path = fmt::format("Content/EITEM{}", next);
        if (read(path + "/ItemName").value_or("").empty() || !tap_if(path)) break;
        if (look_at_piece().kind == bringing_up_.at(slot)) row = path;
      }
      if (row.empty()) bringing_up_.at(slot).clear();
      game_.tap(row.empty() ? worn.front() : Screen().find(row));
      const Piece piece = look_at_piece();
      for (int attempt = 0; attempt < kTriesPerVisit; ++attempt) {
        note_forge_costs(look_at_piece(), slot);
        const std::string before = read("GUROSUTO/MaterialStock/value").value_or("");
        // What retiring needs is kept, and more of it near the retirement level, after the try has been paid: a try
        // on a piece far up costs hundreds.
        const int kept = level() >= kRetirementLevel - 10 ? kMaterialsKept : kRetirementMaterial;
        const int64_t cost = parse_long(read("KYOUKA_NEED_VALUE").value_or("")).value_or(0);
        if (parse_long(before).value_or(0) - cost < kept) break;
        if (!tap_if("KYOUKASPACE/KYOUKABTN")) break;
        wait(0.1);
        dismiss_messages();
        if (read("GUROSUTO/MaterialStock/value").value_or("") == before) break;  // refused: too little wood
      }
      note_forge_costs(look_at_piece(), slot);
      material_left_.at(slot) = slot_material_.at(slot);
      explain("enhanced {}{} from +{}: material {} (a try costs {}), Growth Gems {} (a try costs {})",
              read("ITEMN").value_or(""), row.empty() ? "" : " in the bag", piece.plus,
              read("GUROSUTO/MaterialStock/value").value_or(""), read("KYOUKA_NEED_VALUE").value_or(""),
              read("GROWSTONE_VALUE").value_or(""), read("KYOUKA_NEED_VALUE2").value_or(""));
      game_.escape();
      wait(0.2);
      if (!can_tap("STRONGWND1/KYOUKAOPENBTN")) break;
      tap_if("STRONGWND1/KYOUKAOPENBTN");
      wait(0.3);
    }
  });
}

void SensiblePlayer::learn_growth() {
  in_forge_list([this] {
    for (int slot = 0; slot < 6; ++slot) {
      if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) continue;
      for (int row = 1; row <= 60; ++row) {
        const std::string path = fmt::format("Content/EITEM{}", row);
        if (read(path + "/ItemName").value_or("").empty() || !tap_if(path)) break;
        const Piece piece = look_at_piece();
        note_forge_costs(piece, slot);
        // What the slot's material grew by since the last enhancing, after all else that the town took of it.
        if (row == 1 && material_left_.at(slot) >= 0) {
          const double income =
              static_cast<double>(std::max<int64_t>(0, slot_material_.at(slot) - material_left_.at(slot)));
          material_income_.at(slot) = material_income_.at(slot) > 0 ? (material_income_.at(slot) + income) / 2 : income;
          material_left_.at(slot) = -1;
        }
        // "+16.20": the stat gained by the next level.
        const std::string gain = read("SUC_A_VALUE").value_or("");
        if (const auto value = parse_double(gain.starts_with('+') ? gain.substr(1) : gain);
            value && !piece.kind.empty())
          growth_[piece.kind] = *value;
      }
    }
  });
}

void SensiblePlayer::note_forge_costs(const Piece& piece, int slot) {
  slot_material_.at(slot) = parse_long(read("GUROSUTO/MaterialStock/value").value_or("")).value_or(0);
  growth_gems_ = parse_long(read("GROWSTONE_VALUE").value_or("")).value_or(growth_gems_);
  if (piece.plus >= kMostLevel) return;
  // "76.00％"
  if (const auto chance = parse_double(read("SUC_P_VALUE").value_or("").substr(0, 5))) {
    try_chance_[piece.plus / 10] = *chance;
  }
  // A try costs material in proportion to the piece's stat, and Growth Gems in proportion to the material; but never
  // less than one, so only a dear try shows the share.
  const int64_t material = parse_long(read("KYOUKA_NEED_VALUE").value_or("")).value_or(0);
  const int64_t gems = parse_long(read("KYOUKA_NEED_VALUE2").value_or("")).value_or(0);
  if (piece.stat > 0 && material > 10)
    material_per_stat_ = static_cast<double>(material) / static_cast<double>(piece.stat);
  if (gems >= 5) gems_per_material_ = static_cast<double>(gems) / static_cast<double>(material);
}
