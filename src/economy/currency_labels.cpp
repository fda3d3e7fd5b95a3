#include "economy/currency_labels.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player_wallet.h"
#include "engine/scene.h"

namespace {

// The bars of the exchange's menu, the merchant's goods and the material tree, while their windows are open.
std::vector<NodeRef> other_open_bars;

int64_t count_of(int code) {
  if (COST_CODE::is_material(code)) return PLAYER_C::material(code);
  return code == COST_CODE::kGems ? PLAYER_C::PL_ORVANE : PLAYER_C::PL_ORBK;
}

CurrencyLabels labels_of(std::string_view bar, std::string_view prefix) {
  CurrencyLabels labels;
  for (size_t code = 0; code < labels.size(); ++code) {
    labels[code] = find_node(fmt::format("{}/{}0{}/Text", bar, prefix, code));
  }
  return labels;
}

void write_counts(const CurrencyLabels& labels) {
  for (int code = 0; const NodeRef label : labels) label->set_text(std::to_string(count_of(code++)));
}

CurrencyLabels labels_in(NodeRef bar) {
  CurrencyLabels labels;
  for (size_t code = 0; code < labels.size(); ++code) labels[code] = bar->live_children().at(code)->child("Text");
  return labels;
}

bool is_named_bar(NodeRef bar) {
  return bar->name() == "MAINMAT" || bar->name() == "MaterialGroups" || bar->name() == "PMaterialGroups";
}

// The trade window's preparation rewrites its bar, and so does the opening of every other window that shows one. A
// bar written only by the full refresh would otherwise open on counts that the battle's refresh has left behind.
class CurrencyBar : public Component {
  void on_enable() override {
    write_counts(labels_in(node()));
    if (!is_named_bar(node())) other_open_bars.emplace_back(node());
  }
  void on_disable() override { std::erase(other_open_bars, NodeRef(node())); }
};

const auto kRegistered = component<CurrencyBar>("CurrencyBar");

const bool kCurrencyLabelsKept = keep_initial_values(other_open_bars);

}  // namespace

void SET_TRADE_SCRIPT::bind_currency_labels() {
  GSD::MATERIAL_TEXTGL = labels_of("MAINMAT", "MMat");
  TRADE_MAT_TEXT_LIST = labels_of("MaterialGroups", "Mat");
  PET_MAT_TEXT_LIST = labels_of("PMaterialGroups", "Mat");
}

void SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE() {
  write_counts(GSD::MATERIAL_TEXTGL);
  write_counts(TRADE_MAT_TEXT_LIST);
  write_counts(PET_MAT_TEXT_LIST);
  for (const NodeRef bar : other_open_bars) write_counts(labels_in(bar));
}

void SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F() { write_counts(GSD::MATERIAL_TEXTGL); }
