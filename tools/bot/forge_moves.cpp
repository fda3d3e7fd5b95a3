// The forge beyond enhancing: the worn pieces get effects that count in a fight, by enchanting the slots that hold
// none or a weak one, and recasting a wanted effect while its value is low.
#include <fmt/format.h>

#include <array>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"

namespace {

struct WantedEffect {
  std::string_view text;  // as the refining panel begins it
  int most;               // that a recast can give
};
// What makes the hero's blows land harder and more often, and keeps him standing: a slot holding anything else is
// enchanted anew.
constexpr std::array kWanted = {WantedEffect{"Extra Damage +", 100},
                                WantedEffect{"Critical Damage +", 200},
                                WantedEffect{"Critical +", 250},
                                WantedEffect{"Attack +", 300},
                                WantedEffect{"STR+", 70},
                                WantedEffect{"Extra Defense +", 100},
                                WantedEffect{"Extra HP +", 200}};
// What only a drop can bring, kept wherever it is, and the Stun Resistance put in against stunning monsters.
constexpr std::array kKept = {"Consecutive Attacks", "/Lv5", "HP Absorb", "Skill Boost", "Stun Resistance"};

constexpr int kTriesPerSlot = 30;  // enchants of one slot in one visit at most
constexpr int kRecastsPerEffect = 5;
constexpr int kRankUpsAtOnce = 3;  // of one piece in one visit, Common to Epic
constexpr int kBlessScrollsAtOnce = 10;
constexpr int kSoulCell = 5;  // of the top bar's counters

const WantedEffect* wanted(std::string_view effect) {
  for (const WantedEffect& want : kWanted) {
    if (effect.starts_with(want.text)) return &want;
  }
  return nullptr;
}

bool kept(std::string_view effect) {
  return std::ranges::any_of(kKept, [&](const char* kind) { return effect.find(kind) != std::string_view::npos; });
}

}  // namespace

std::string_view effect_of(std::string_view line) {
  const size_t colon = line.find(": ");
  return colon == std::string_view::npos ? line : line.substr(colon + 2);
}

int64_t SensiblePlayer::stock(std::string_view path) const { return parse_long(read(path).value_or("")).value_or(0); }

bool SensiblePlayer::refine_slot(int slot) {
  if (!tap_if(fmt::format("RENSEI_SELECT_BTN{}", slot)) || !tap_if("RENSEIBTN")) return false;
  wait(0.2);
  const bool done = tap_if("RENSEIOK_WINDOW/OKBTN");
  wait(0.2);
  tap_if("RENSEI_RESULTWND/OKBTN");
  if (!done) tap_if("RENSEIOK_WINDOW/CancelBTN");
  dismiss_messages();
  return done;
}

void SensiblePlayer::refine_worn() {
  if (!open("FIELDBTN/ForgeBTN")) return;
  // Each forge level opens one more craft, recasting first; it is paid in soul, which is seldom short.
  raise_shop_level("RRANKUPBTN", "renseirankupvalue", kSoulCell);
  // Enchanting and then recasting, each in its own tab of the forge.
  for (const bool recast : {false, true}) {
    if (!tap_if(recast ? "RENSEIOPENBTN2" : "RENSEIOPENBTN1")) continue;
    wait(0.3);
    dismiss_messages();
    const char* gems = recast ? "REBSTONE_VALUE" : "FABSTONE_VALUE";
    for (int slot = 0; slot < 6 && stock(gems) > 0; ++slot) {
      if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) continue;
      if (!read("EITEM1/ItemName").value_or("").starts_with("[E]") || !tap_if("Content/EITEM1")) continue;
      if (look_at_piece().plus < kRefineFromLevel) continue;
      for (int line = 1; line <= 3; ++line) {
        const std::string effect_path = fmt::format("RENSEI_OP{}", line);
        for (int tries = 0; tries < (recast ? kRecastsPerEffect : kTriesPerSlot) && stock(gems) > 0; ++tries) {
          const std::string effect(effect_of(read(effect_path).value_or("")));
          const WantedEffect* want = wanted(effect);
          if (recast) {
            // A recast keeps the effect and draws its value anew, lower as often as higher: only a low one is worth it.
            if (!want || number_after(effect, "+").value_or(0) * 2 >= want->most) break;
          } else if (want || kept(effect)) {
            break;
          }
          if (!refine_slot(line)) break;
          explain("{} {}: {} became {}", recast ? "recast" : "enchanted", read("ITEMN").value_or(""), effect,
                  effect_of(read(effect_path).value_or("")));
        }
      }
    }
    if (can_tap("ITEMWND/CloseBTN")) tap_if("ITEMWND/CloseBTN");
    wait(0.3);
  }
  if (tap_if("RENSEIOPENBTN3")) {
    wait(0.3);
    dismiss_messages();
    matter_gems_ = stock("MATSTONE_VALUE");
    protection_scrolls_ = stock("MATSTONE_VALUE3");
    for (int slot = 0; slot < 6; ++slot) rank_up_worn(slot);
    if (can_tap("ITEMWND/CloseBTN")) tap_if("ITEMWND/CloseBTN");
  }
  close_windows();
}

void SensiblePlayer::rank_up_worn(int slot) {
  for (int attempt = 0; attempt < kRankUpsAtOnce; ++attempt) {
    // Never without the Protection Scroll: a failure would destroy the worn piece.
    if (stock("MATSTONE_VALUE") <= 0 || stock("MATSTONE_VALUE3") <= 0) return;
    if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", slot))) return;
    if (!read("EITEM1/ItemName").value_or("").starts_with("[E]") || !tap_if("Content/EITEM1")) return;
    const std::string name = read("ITEMN").value_or("");
    if (name.ends_with("[Epic]") || look_at_piece().plus < kRefineFromLevel) return;
    if (stock("GuardCount") < 1) tap_if("GuardPushPlusBTN");
    if (stock("GuardCount") < 1) return;
    // As many Bless Scrolls as are owned, ten at most: each adds five in a hundred to the chance.
    const int64_t bless = std::min<int64_t>(stock("MATSTONE_VALUE2"), kBlessScrollsAtOnce);
    for (int press = 0; press < kBlessScrollsAtOnce && stock("MakiCount") > bless; ++press) tap_if("UpPushMinusBTN");
    for (int press = 0; press < kBlessScrollsAtOnce && stock("MakiCount") < bless; ++press) tap_if("UpPushPlusBTN");
    if (!tap_if("RU_RENSEIBTN")) return;
    wait(0.2);
    const bool tried = tap_if("EQPWindow/OKBTN");
    wait(0.3);
    explain("rank-up of {}: {}", name, read("EQPRESULTText").value_or("not tried"));
    tap_if("EQPRESULTWindow/OKBTN");
    if (can_tap("EQPWindow/CancelBTN")) tap_if("EQPWindow/CancelBTN");
    dismiss_messages();
    if (!tried) return;
  }
}
