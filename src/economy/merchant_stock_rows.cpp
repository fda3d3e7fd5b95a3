// The rows of the merchant's goods panel: what they show, buying one, and its details.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "economy/checkout.h"
#include "economy/merchant_rules.h"
#include "economy/merchant_window.h"
#include "economy/purchase_rules.h"
#include "economy/shop_row.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/scene.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "equipment/equipped_set.h"
#include "equipment/equipped_set_window.h"
#include "items/item_table.h"
#include "items/item_view.h"

namespace {

constexpr float kDashAlpha = 0.2f;  // of an item's effect lines, beside which its description stands

// By EQ_SLOT.
constexpr const char* kStatLabels[eq_slot::kCount] = {"Attack +{0}",   "Defense +{0}", "Defense +{0}",
                                                      "Accuracy +{0}", "Dodge +{0}",   "Chase Damage +{0}％"};

// Decides throughout whether a row is shown as equipment, with rolled effects, or as an item, with
// a count and a description.
bool is_piece(const PASSY_C& stock) { return stock.ITEMELEM == inv_kind::kEquipment; }

// A bought piece arrives locked. For an item, all but the id is 0.
EQUIP_INV_C piece_of(const PASSY_C& stock) {
  return {.ID = stock.ITEMID,
          .PLUSVALUE = stock.ITEMPLUS,
          .OP1 = stock.ITEM_OP1,
          .OP1VALUE = stock.ITEM_OP1v,
          .OP2 = stock.ITEM_OP2,
          .OP2VALUE = stock.ITEM_OP2v,
          .OP3 = stock.ITEM_OP3,
          .OP3VALUE = stock.ITEM_OP3v,
          .EQRANK = stock.ITEM_RANK,
          .LOCKFLG = true};
}

// The wording for one effect, shared by the rows and the details so that both read alike.
std::string effect_words(RolledEffect effect) { return GSD::RET_OPSTR(effect.option, effect.value); }

// Starts from dashes, which is all that an item gets. For a piece each line is then overwritten,
// except the speed, which stays empty unless the piece is a weapon.
PieceDetails details_of(const PASSY_C& stock) {
  PieceDetails details{"", "Fixed Effects: - ", {"Effect 1: - ", "Effect 2: - ", "Effect 3: - "}, ""};
  if (!is_piece(stock)) return details;
  const ITEM_C& row = GSD::ITEMDIC.at(stock.ITEMID);
  const EQUIP_INV_C piece = piece_of(stock);
  const int stat = showcase_main_stat(piece);
  // The label is chosen at run time and has a plus sign in it, which a negative value must not
  // keep: -12 should read "Attack -12" and not "Attack +-12".
  details.stat = without_plus_if(stat < 0, replace_all(kStatLabels[row.ITEM_EQ_ELEM], "{0}", std::to_string(stat)));
  // The sign is taken from the table's value, since the finished words no longer give a number to
  // test.
  details.fixed_effect = without_plus_if(row.ITEM_UQ_VALUE < 0, "Fixed Effects: " + effect_words(fixed_effect(piece)));
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    details.effects[i] = fmt::format("Effect {}: {}", i + 1, effect_words(piece.effect(i)));
  }
  if (row.ITEM_EQ_ELEM == eq_slot::kWeapon) details.speed = fmt::format("[Basic Speed: {}s]", fixed(row.ITEM_SPD, 2));
  return details;
}

// Sits on the row's buy button. It keeps its own copy of the goods, because the vector from
// roll_stock is gone once the rows are laid out.
struct PassyItemScript : Component {
  PASSY_C psc;  // the row's goods and price

  // Used both for buying and for colouring the price, so the two can't disagree about what is sold
  // or what it costs. The piece is passed for items too, with just its id filled in.
  Offer offer() const {
    return {Seller::kMerchant, psc.ITEMID, psc.ITEM_COUNT, psc.ITEMMAT_ELEM, psc.ITEMSELLVALUE, piece_of(psc)};
  }

  void ItemBuy() {
    // When the purchase fails the row stays as it is and can be tried again.
    if (!buy(offer())) return;
    // The button's parent is the row, not the place around it. Only the row goes, and
    // refresh_stock must follow, since it takes each row it finds for unsold goods and the payment
    // has changed what the others can be bought with.
    node().parent()->destroy();
    refresh_stock();
  }
};

struct PASSYEQDetailBtnScript : Component {
  PASSY_C psc;  // the row's goods

  // Nothing is rolled here: the details are built from the stored goods, so they match the piece
  // that a purchase gives.
  void EQTAP() { show_piece_details(piece_of(psc), details_of(psc)); }
  void EQWNDCLOSE() { find_node("EQDETAILWND")->set_active(false); }
};

const auto kBuy = component<PassyItemScript>("PassyItemScript").handler("ItemBuy", &PassyItemScript::ItemBuy);
const auto kIcon = component<PASSYEQDetailBtnScript>("PASSYEQDetailBtnScript")
                       .handler("EQTAP", &PASSYEQDetailBtnScript::EQTAP)
                       .handler("EQWNDCLOSE", &PASSYEQDetailBtnScript::EQWNDCLOSE);

}  // namespace

// Each row stands in a place of its own size, which stays when the row is bought, so that the rows below stay put.
void add_stock_row(NodeRef list, const PASSY_C& stock) {
  const ITEM_C& item = GSD::ITEMDIC.at(stock.ITEMID);
  const EQUIP_INV_C piece = piece_of(stock);
  // Counted before the new place is created, so the numbers start at 0. Bought rows leave their
  // places behind and don't shift them.
  const size_t number = list->children().size();
  const NodeRef place = create_node(fmt::format("PASSYPLACE{}", number), list);
  const NodeRef row = instantiate("PASSYITEM", place);
  row->set_name(fmt::format("PASSYITEM{}", number));
  row->set_position({0, 0});
  // The place takes the row's size, so it can only be set once the row has been made.
  place->set_size(row->size());
  row->child("ItemName")
      ->set_text(is_piece(stock) ? display_name(piece) : fmt::format("{}{}pieces", item.ITEM_NAME, stock.ITEM_COUNT));
  style_name(row->child("ItemName"), stock.ITEM_RANK);
  row->child("ItemName")->set_color(listed_rank_color(stock.ITEM_RANK));
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    const RolledEffect effect = piece.effect(i);
    // Items have no rolled effects. Their three lines show a dash, faded below so that the
    // description can be read beside them.
    const std::string line = is_piece(stock) ? fmt::format("Effect {}:{}", i + 1, effect_words(effect)) : "-";
    const NodeRef label = row->child(fmt::format("ItemOP{}", i + 1));
    show_effect(label, line, effect.option);
    if (!is_piece(stock)) label->set_alpha(kDashAlpha);
  }
  if (!is_piece(stock)) row->child("ItemDetail")->set_text(item.ITEM_DETAIL);
  show_framed_icon(row->child("RLIcon"), row->child("ItemIcon/Icon"), stock.ITEMID, stock.ITEM_RANK);
  show_stars(row->child("GoldStarOBJ"), item.ITEM_RARE);
  // The picture is found by the currency's number, so every currency that roll_price can draw
  // needs a sprite of that name.
  row->child("ItemBuy/MImg")->set_sprite(Sprite::named(fmt::format("currency/{}", stock.ITEMMAT_ELEM)));
  // The price label is not written here. refresh_stock reads the goods stored in this component
  // and fills it in, so it has to run after rows are added.
  row->child("ItemBuy")->get<PassyItemScript>().psc = stock;
  row->child("ItemIcon")->get<PASSYEQDetailBtnScript>().psc = stock;
}

void refresh_stock() {
  bool any_left = false;
  // Goes through the places and then their rows. The place of a bought row is empty and adds
  // nothing, so the notice appears when every place is empty or there is none.
  for (const NodeRef place : find_node("PASSYURIMONO/ScrollView/Viewport/Content")->children()) {
    for (const NodeRef row : place->children()) {
      const Offer offer = row->child("ItemBuy")->get<PassyItemScript>().offer();
      show_price(row->child("ItemBuy/ItemValue"), std::to_string(offer.price), can_pay(offer));
      any_left = true;
    }
  }
  find_node("PASSYURIMONO/Empty")->show(!any_left);
}
