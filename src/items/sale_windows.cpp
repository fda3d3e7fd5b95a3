// Selling: the window for the selected stack or piece, and the all-sell with its preview.
#include <fmt/format.h>

#include <optional>

#include "economy/currency_labels.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_icons.h"
#include "items/item_view.h"
#include "items/item_window.h"
#include "items/sale_rules.h"
#include "ui/feedback.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

using namespace inv_kind;
using namespace GSD;

namespace {

using GSD::SELLWND, GSD::AllSellWindow_GL, GSD::ASELLMAT_TEXTGL;

void present(NodeRef window) {
  window->set_active(true);
  play_sound(SelectAudio);
  ContinueObject::OBJBND(window);
}

// After a sale from the inventory of this INV_KIND. The redraw also writes the true count of the bag's pieces, which
// the all-sell would otherwise leave at what it was before.
void show_sale(int kind) {
  if (kind == kSupply) SET_INVENTRY_SCRIPT::SETCONSUMEINV();
  if (kind == kEquipment) SET_INVENTRY_SCRIPT::SETEQUIPINV(EQ_ELEM_GL, 0);
  if (kind == kOther) SET_INVENTRY_SCRIPT::SETOTHERINV();
  play_sound(GLAC_GL);
}

class ItemSellScript : public Component {
 public:
  // The sell button's own component only leads to the window's.
  void itemsell() const {
    if (selected_piece() || selected_goods()) SELLWND->get<ItemSellScript>().open();
  }

  void itemsell_plus() { choose_count(next_sale_count(count_, INVCOUNT_GL)); }
  void itemsell_minus() { choose_count(previous_sale_count(count_, INVCOUNT_GL)); }

  void SellOKFunc() {
    const bool sold = (selected_piece() && sell_piece(EQ_ELEM_GL, INVNO_GL)) ||
                      (selected_goods() && sell_stack(INVELEMENT_GL, INVNO_GL, count_));
    // A count that the stack no longer holds sells nothing, and the window stays for another count.
    EQIconOFF();
    if (!sold) return;
    node().set_active(false);
    show_sale(INVELEMENT_GL);
    MenuGoldSet();
  }

 private:
  void open() {
    const EQUIP_INV_C* piece = selected_piece();
    const int rank = piece ? piece->EQRANK : EQRANK::kCommon;
    present(SELLWND);
    show_framed_icon(node().find("ItemRLIcon"), node().find("ItemIcon"), ITEMID_GL, rank);
    node().find("itemnamelabel")->set_text(ITEMN_TEXT->text());
    style_name(node().find("itemnamelabel"), rank);
    for (const char* name : {"MinusBTN", "PlusBTN"}) node().find(name)->set_enabled(INVCOUNT_GL > 1);
    node().find("Advice")->set_text(INVCOUNT_GL > 1
                                        ? fmt::format("You have {0}. Tapping − at 1 picks all {0}.", INVCOUNT_GL)
                                        : "A sale cannot be undone.");
    show_yield(piece != nullptr);
    choose_count(1);
  }

  // What the detail panel has worked out for the piece.
  void show_yield(bool piece) const {
    node().find("MatSellImg")->set_sprite(piece ? currency_icon(SLOT_MAT(EQ_ELEM_GL)) : NULLSP);
    node().find("MatSellValue")->set_text(piece ? std::to_string(MAT_SELLVALUE) : "");
    node().find("MatSellImg2")->show(piece);
    node().find("MatSellValue2")->set_text(piece ? std::to_string(MAT_SELLVALUE2) : "");
  }

  void choose_count(int count) {
    count_ = count;
    SellValueUpdate();
  }

  void SellValueUpdate() const {
    node().find("SellItemCountValue")->set_text(std::to_string(count_));
    node().find("SellValue")->set_text(std::to_string(saturating_mul(ITEM_SELL_GL, count_)));
  }

  int count_ = 1;
};

class AllSellBtnScript : public Component {
 public:
  int Elems = 0;  // a button's SELL_ELEM

  // The preview runs on the window's component, so that closing the window ends it.
  void ASellShowWindow() const {
    auto& window = AllSellWindow_GL->get<AllSellBtnScript>();
    SELL_ELEM = Elems;
    present(AllSellWindow_GL);
    window.start(window.AsellIE());
  }

  void ASellCloseWindow() const { node().set_active(false); }

  // A single sale refreshes the gold alone; this one all eight currencies too.
  void AllSellFunc() {
    if (!preview_) return;
    sell_all(*preview_);
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
    show_sale(kEquipment);
    if (SELL_ELEM == 0) MenuGoldSet();
    node().set_active(false);
  }

 private:
  Routine AsellIE() {
    for (const NodeRef sum : ASELLMAT_TEXTGL) sum->set_text("");
    set_preview(std::nullopt);
    co_await seconds(0.1f);
    AllSellPreview preview = preview_all_sell(E_INV_LIST_LIST_GL);
    ALS_LIST_BUFF = preview.sums;
    co_await seconds(0.15f);
    for (int i = 0; const int64_t sum : ALS_LIST_BUFF) {
      ASELLMAT_TEXTGL.at(i)->set_text(i == kGoldSum ? grouped(sum) : std::to_string(sum));
      ++i;
    }
    node().find("PieceCount")->set_text(fmt::format("Pieces to sell: {}", preview.pieces.size()));
    set_preview(std::move(preview));
  }

  void set_preview(std::optional<AllSellPreview> preview) {
    preview_ = std::move(preview);
    node().child("alsgrp")->show(preview_.has_value());
    node().child("alLoading")->show(!preview_);
    node().child("OKBTN")->set_enabled(preview_.has_value());
  }

  std::optional<AllSellPreview> preview_;
};

const bool kSellWindow = scene_window({.name = "SELLWND", .node = &SELLWND});
const bool kAllSellWindow = scene_window({.name = "AllSellWindow", .node = &AllSellWindow_GL});
const auto kSell = component<ItemSellScript>("ItemSellScript")
                       .handler("itemsell", &ItemSellScript::itemsell)
                       .handler("itemsell_plus", &ItemSellScript::itemsell_plus)
                       .handler("itemsell_minus", &ItemSellScript::itemsell_minus)
                       .handler("SellOKFunc", &ItemSellScript::SellOKFunc);
const auto kAllSell = component<AllSellBtnScript>("AllSellBtnScript")
                          .field("Elems", &AllSellBtnScript::Elems)
                          .handler("ASellShowWindow", &AllSellBtnScript::ASellShowWindow)
                          .handler("ASellCloseWindow", &AllSellBtnScript::ASellCloseWindow)
                          .handler("AllSellFunc", &AllSellBtnScript::AllSellFunc);

}  // namespace

void bind_sale_windows() {
  for (size_t i = 0; i < ASELLMAT_TEXTGL.size(); ++i) {
    ASELLMAT_TEXTGL[i] = AllSellWindow_GL->find(fmt::format("sz{:02}/szt", i));
  }
}
