// Stun resistance. A monster whose every landed blow stuns keeps the hero from striking at all: whatever his attack,
// he swings only when a counter fires. A player who sees the stun words over his hero most of the time turns effect
// slots of his worn pieces into Stun Resistance in the forge, until it stands at the whole hundred that stops every
// stun. He gives up Extra HP first, which counts least where the blows stop at his defence and the poison takes a share
// of what HP is left, then a flat Attack, a few hundredths of his blow; never his defence, which keeps the blows at
// nothing. One new slot a visit, recast until the stuns stop: each slot costs the hero something.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"

namespace {

constexpr std::string_view kStunResistance = "Stun Resistance +";
constexpr int kWhole = 100;                 // percent: no stun takes hold
constexpr double kStunnedShareToAct = 0.1;  // of the looks at the fight since the last visit, with the stun word shown
constexpr int kEnchantsPerVisit = 60;       // the exchange's stock of Enchant Gems
constexpr int kRecastsPerVisit = 20;
constexpr int kRecastBelow = 60;  // a recast draws 1 to 150 anew and averages about that
constexpr std::array kGivenUp = {"Extra HP +", "Attack +"};

int value_of(std::string_view effect) { return static_cast<int>(number_after(effect, "+").value_or(0)); }

struct Slot {
  int piece = 0;  // of the six worn pieces
  int line = 0;   // effect slot 1 to 3
  int value = 0;
  int rank = 0;  // of what it holds among those given up; 0 for Stun Resistance
};

}  // namespace

void SensiblePlayer::note_stun() {
  ++looks_;
  for (const NodeRef label : Screen().labels()) {
    if (label->text() == "STAN" && label->path().find("EFFECTPANEL/") != std::string::npos) {
      ++stunned_looks_;
      return;
    }
  }
}

int SensiblePlayer::stun_resistance() {
  int resistance = 0;
  if (open("BottomPanel/AbilityBTN") && tap_if("STATUSPANEL/Page2BTN")) {
    wait(0.2);
    resistance = static_cast<int>(number_after(read("STANRESSV").value_or(""), "").value_or(0));
  }
  close_windows();
  return resistance;
}

void SensiblePlayer::resist_stuns() {
  const bool stunned_often = stunned_looks_ > kStunnedShareToAct * looks_;
  looks_ = stunned_looks_ = 0;
  if (!stunned_often) return;
  int missing = kWhole - stun_resistance();
  explain("stunned often, stun resistance {} short of the whole", std::max(missing, 0));
  if (missing <= 0 || !open("FIELDBTN/ForgeBTN")) return close_windows();

  const auto effect_at = [&](int line) {
    const std::string line_text = read(fmt::format("RENSEI_OP{}", line)).value_or("");
    return std::string(effect_of(line_text));
  };
  // The worn pieces' effect slots, as the enchanting tab shows them.
  const auto worn_slots = [&] {
    std::vector<Slot> slots;
    for (int piece = 0; piece < 6; ++piece) {
      if (!tap_if(fmt::format("EQITEMPANEL/EQ{}", piece))) continue;
      if (!read("EITEM1/ItemName").value_or("").starts_with("[E]") || !tap_if("Content/EITEM1")) continue;
      if (look_at_piece().plus < kRefineFromLevel) continue;
      for (int line = 1; line <= 3; ++line) {
        const std::string effect = effect_at(line);
        if (effect.starts_with(kStunResistance)) slots.push_back({piece, line, value_of(effect), 0});
        for (size_t given = 0; given < kGivenUp.size(); ++given) {
          if (effect.starts_with(kGivenUp[given])) slots.push_back({piece, line, value_of(effect), int(given) + 1});
        }
      }
    }
    return slots;
  };
  const auto choose_piece = [&](int piece) {
    return tap_if(fmt::format("EQITEMPANEL/EQ{}", piece)) && tap_if("Content/EITEM1");
  };

  // A new slot only while the ones held, recast, could not reach the whole: one a visit.
  const auto held = [](const std::vector<Slot>& slots) {
    int most = 0;
    for (const Slot& slot : slots) most += slot.rank == 0 ? std::max(slot.value, kRecastBelow) : 0;
    return most;
  };
  if (tap_if("RENSEIOPENBTN1")) {
    wait(0.3);
    dismiss_messages();
    std::vector<Slot> slots = worn_slots();
    int have = 0;
    for (const Slot& slot : slots) have += slot.rank == 0 ? slot.value : 0;
    if (held(slots) - have < missing) {
      // The enchanting draws no effect that the piece already holds, so one Stun Resistance a piece.
      std::vector<int> pieces_held;
      for (const Slot& slot : slots) {
        if (slot.rank == 0) pieces_held.push_back(slot.piece);
      }
      std::erase_if(slots,
                    [&](const Slot& slot) { return std::ranges::find(pieces_held, slot.piece) != pieces_held.end(); });
      std::ranges::sort(
          slots, [](const Slot& a, const Slot& b) { return a.rank != b.rank ? a.rank < b.rank : a.value < b.value; });
      if (!slots.empty() && choose_piece(slots.front().piece)) {
        const Slot& slot = slots.front();
        for (int enchants = 1; enchants <= kEnchantsPerVisit && stock("FABSTONE_VALUE") > 0; ++enchants) {
          if (!refine_slot(slot.line)) break;
          const std::string effect = effect_at(slot.line);
          if (effect.starts_with(kStunResistance)) {
            missing -= value_of(effect);
            explain("enchanted {} after {} tries", effect, enchants);
            break;
          }
        }
      }
    }
    if (can_tap("ITEMWND/CloseBTN")) tap_if("ITEMWND/CloseBTN");
    wait(0.3);
  }
  // Then the low ones are recast, each draw from 1 to 150 anew.
  if (missing > 0 && tap_if("RENSEIOPENBTN2")) {
    wait(0.3);
    dismiss_messages();
    int recasts = 0;
    for (const Slot& slot : worn_slots()) {
      if (slot.rank != 0 || missing <= 0 || !choose_piece(slot.piece)) continue;
      for (int value = slot.value;
           value < kRecastBelow && missing > 0 && recasts < kRecastsPerVisit && stock("REBSTONE_VALUE") > 0;
           ++recasts) {
        if (!refine_slot(slot.line)) break;
        const int now_value = value_of(effect_at(slot.line));
        missing -= now_value - value;
        explain("recast Stun Resistance {} to {}", value, now_value);
        value = now_value;
      }
    }
    if (can_tap("ITEMWND/CloseBTN")) tap_if("ITEMWND/CloseBTN");
  }
  close_windows();
}
