// Wearing the best pieces: weighing each by what it can become, learning in the forge what each kind gains a level,
// and enhancing what is worn.
#include <fmt/format.h>

#include <algorithm>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"
#include "engine/ui/inspection.h"

namespace {

// Enhancement beyond this costs many tries at a low rate, so pieces are compared at most this far up.
constexpr int kWeighAtLevel = 60;
constexpr double kClearlyBetter = 1.1;
constexpr int kWood = 1;          // of the top bar's counters
constexpr int kSmithyShare = 10;  // a level of the smithy costs at most a tenth of the wood

}  // namespace

void SensiblePlayer::equip_best() {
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
      if (name.starts_with("[E]")) worn = piece, worn_path = path;
      pieces.emplace_back(path, piece);
    }
    // Pieces are weighed as if enhanced as far as the furthest of them, up to where enhancing gets slow and dear: a
    // fresh drop that grows faster soon overtakes an old piece however far that was taken. Changing pieces throws away
    // the enhancement of the worn one, so a piece must be clearly better to be worn instead.
    int level = 0;
    for (const auto& [path, piece] : pieces) level = std::max(level, std::min(piece.plus, kWeighAtLevel));
    const auto weighed = [&](const Piece& piece) { return worth(piece, std::max(piece.plus, level)); };
    double best = worn ? weighed(*worn) * kClearlyBetter : -1e18;
    std::string best_row;
    for (const auto& [path, piece] : pieces) {
      if (const double value = weighed(piece); value > best) best = value, best_row = path;
    }
    for (const auto& [path, piece] : pieces) {
      explain("slot {}: {} +{}, stat {}{}, worth {:.0f}{}", slot, piece.kind, piece.plus, piece.stat,
              piece.known ? "" : " (growth unknown)", weighed(piece), path == best_row ? ", to wear" : "");
    }
    // A fresh drop whose growth is not known yet is locked until the forge shows it, if it promises to be better than
    // the worn piece was before its enhancement; once the growth is known the lock has done its work.
    const double worn_base = worn ? worth(*worn, 0) : 0;
    std::vector<std::string> kept;
    for (const auto& [path, piece] : pieces) {
      if (path == best_row || (worn && path == worn_path)) continue;
      const bool promising =
          !piece.known && worth(piece, 0) >= worn_base && std::ranges::find(kept, piece.kind) == kept.end();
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
  piece.known = growth_.contains(name);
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

double SensiblePlayer::worth(const Piece& piece, int level) const {
  double stat = static_cast<double>(piece.stat);
  if (const auto growth = growth_.find(piece.kind); growth != growth_.end()) {
    stat += growth->second * (level - piece.plus);
  }
  return piece.interval > 0 ? (static_cast<double>(own_attack_) + stat) / piece.interval : stat;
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
  in_forge_list([this] {
    for (int slot = 0; slot < 6; ++slot) {
      if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) continue;
      const std::vector<NodeRef> worn = buttons_ending("/EITEM1");
      if (worn.empty() || !read("EITEM1/ItemName").value_or("").starts_with("[E]")) continue;
      game_.tap(worn.front());
      for (int attempt = 0; attempt < 20; ++attempt) {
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
      growth_gems_ = parse_long(read("GROWSTONE_VALUE").value_or("")).value_or(0);
      explain("enhanced {}: material {} (a try costs {}), Growth Gems {} (a try costs {})", read("ITEMN").value_or(""),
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
        // "+16.20": the stat gained by the next level.
        const std::string gain = read("SUC_A_VALUE").value_or("");
        if (const auto value = parse_double(gain.starts_with('+') ? gain.substr(1) : gain);
            value && !piece.kind.empty())
          growth_[piece.kind] = *value;
      }
    }
  });
}
