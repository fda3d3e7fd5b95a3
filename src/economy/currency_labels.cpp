#include "economy/currency_labels.h"

#include <algorithm>

#include "core/player_wallet.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"

namespace {

std::vector<NodeRef> open_bars;

int64_t count_of(int code) {
  if (COST_CODE::is_material(code)) return PLAYER_C::material(code);
  return code == COST_CODE::kGems ? PLAYER_C::PL_ORVANE : PLAYER_C::PL_ORBK;
}

void write_counts(NodeRef bar) {
  int code = 0;
  for (Node* cell : bar->live_children()) cell->set_text(std::to_string(count_of(code++)));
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
