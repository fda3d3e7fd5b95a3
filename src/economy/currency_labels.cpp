#include "economy/currency_labels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/player_wallet.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"

namespace {

std::vector<NodeRef> open_bars;

int64_t count_of(int code) {
  if (COST_CODE::is_material(code)) return PLAYER_C::material(code);
  return code == COST_CODE::kGems ? PLAYER_C::PL_ORVANE : PLAYER_C::PL_ORBK;
}

// A cell holds ten digits, as many as the largest count of a material. Orvane Gems can go beyond: those are shown
// in billions and up, to three figures ("12.3B"), rather than in type too small to read.
std::string count_text(int64_t count) {
  constexpr int64_t kMostShownInFull = 9'999'999'999;
  if (count <= kMostShownInFull) return std::to_string(count);
  constexpr std::array<std::pair<int64_t, const char*>, 4> kUnits = {{{1'000'000'000'000'000'000, "Qi"},
                                                                      {1'000'000'000'000'000, "Qa"},
                                                                      {1'000'000'000'000, "T"},
                                                                      {1'000'000'000, "B"}}};
  const auto [unit, suffix] = *std::ranges::find_if(kUnits, [&](const auto& entry) { return count >= entry.first; });
  const int64_t whole = count / unit;
  // Three figures, cut rather than rounded, so that a count never shows more than there is.
  const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const int64_t fraction = count / (unit / scale) % scale;
  return decimals == 0 ? fmt::format("{}{}", whole, suffix)
                       : fmt::format("{}.{:0{}}{}", whole, fraction, decimals, suffix);
}

void write_counts(NodeRef bar) {
  int code = 0;
  for (Node* cell : bar->live_children()) cell->set_text(count_text(count_of(code++)));
}

// A bar in a hidden window catches up when the window opens.
class CurrencyBar : public Component {
  void on_enable() override { write_counts(open_bars.emplace_back(node())); }
  void on_disable() override { std::erase(open_bars, NodeRef(node())); }
};

const auto kRegistered = component<CurrencyBar>("CurrencyBar");

const bool kCurrencyLabelsKept = keep_initial_values(open_bars);

}  // namespace

void SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE() { std::ranges::for_each(open_bars, write_counts); }

void SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F() {
  if (const NodeRef hud_bar = try_find_node("MAINMAT")) write_counts(hud_bar);
}
