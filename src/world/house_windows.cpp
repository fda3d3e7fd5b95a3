// The idler upstairs, who gives tips and sells the third floor, and the renovation that furnishes it.
#include <fmt/format.h>

#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/base/random.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/text_table.h"
#include "ui/window_manager.h"
#include "world/house_rules.h"
#include "world/renovation_state.h"
#include "world/town.h"

namespace {

using namespace TEXT_C;
using ContinueObject::InstantText;
using ContinueObject::IWindowShow;

using GSD::OssanDetail;

constexpr int64_t kPriceLabelUnit = 100'000'000;

// The values double as TABNO, while the child names count from 1: kRooms (0) belongs to
// ScrollView1 and K_MENUBTN01, kMecha (1) to ScrollView2 and K_MENUBTN02.
enum Tab : int { kRooms, kMecha };

using GSD::TIPSWND;

// Has three outcomes. With PL_BUILD at 1 or more the aside invites the player upstairs. Without
// the floor it gives way to the offers, or, if those are still hidden, speaks of the debt.
void show_extension_offer() {
  const bool extended = PLAYER_C::PL_BUILD >= 1;
  const NodeRef offers = TIPSWND->child("tabbtngroup");
  // The buttons are only ever shown here, not hidden again. This has to precede the aside, which
  // asks whether they are shown.
  if (PLAYER_C::PL_GOLD >= 0) offers->show();
  offers->child("O_TAB03")->show(!extended);
  const NodeRef aside = TIPSWND->child("Aside");
  aside->show(extended || !offers->shown());
  aside->set_text(extended ? "Enjoy the third floor. Take the stairs, I'm not getting up."
                           : "Pay off that debt first. Then we can talk about a bigger house.");
}

void fill_tips_window() {
  TIPSWND->find("tipslabels2")->set_text(rng().pick(OssanDetail));
  show_extension_offer();
}

// Looks the panel up anew on each call, so it can only be used while the renovation window is in
// the scene.
NodeRef renovation(std::string_view path) { return find_node("RENOGROUP/RENOPANEL")->child(path); }

// `id` indexes RENO_LIST_GL2 and is also the number in the row's name. At the top level
// mecha_price() gives a negative component count, which shows BuyBTNHUTA and empties the
// next-level line.
void show_mecha(int id) {
  const NodeRef row = renovation(fmt::format("ScrollView2/Viewport/Content/RENOITEMB{}", id));
  const MechaPrice price = mecha_price(id);
  row->child("RENOItemLV")->set_text(fmt::format("LV.{}", GSD::RENO_LIST_GL2[id]));
  row->child("BuyBTN/Values1")->set_text(fmt::format("{}pieces", price.components));
  row->child("BuyBTNHUTA")->show(price.at_top_level());
  row->child("Price")->set_text(price.at_top_level() ? "" : fmt::format("Next level: {} G", grouped(price.gold)));
  // At the top level there is no next price, so Values2 keeps the text it had.
  if (!price.at_top_level())
    row->child("BuyBTN/Values2")->set_text(fmt::format("{}100m G", price.gold / kPriceLabelUnit));
}

void show_room(int room) {
  renovation(fmt::format("ScrollView1/Viewport/Content/RENOITEMA{}/BuyBTNHUTA", room))
      ->show(GSD::RENO_LIST_GL1[room] > 0);
}

// Refreshes both rooms, or the Mecha `scno`, and what the player has to pay with.
void RENO_SHOW_SET(int elem, int scno) {
  // `scno` counts only for the Mecha. For the rooms it is ignored and both rows are redrawn.
  if (elem == kMecha) show_mecha(scno);
  for (int room = 0; elem == kRooms && room < kRoomCount; ++room) show_room(room);
  renovation("OwnedGold")->set_text(PLAYER_C::PL_GOLD.grouped());
  renovation("OwnedComponents")->set_text(grouped(GSD::OTHERITEM_COUNT_CHECK(item::kMechaComponent)));
}

void explain_mecha_once() {
  // The exchange reads the old flag and sets it in one step, so a second call returns here. The
  // flag is saved before the message is shown.
  if (std::exchange(PLAYER_C::MACNFLG, 1) != 0) return;
  PLAYER_C::ACC_SAVE();
  IWindowShow(
      "Mecha Components and money are necessary to set Mecha. Mecha Components drop in hidden stages with a low "
      "probability.");
}

// On the renovation's tabs and buy buttons.
struct KaichikuScript : Component {
  Tab TABNO = kRooms;
  int SCROLLNO = 0;   // the room or Mecha of this row
  int64_t VALUE = 0;  // a room's price

  // The button's own TABNO names the tab to open. Any other value plays the sound and changes
  // nothing.
  void TABCHANGE() {
    play_sound(GSD::kirikaeAudio);
    if (TABNO != kRooms && TABNO != kMecha) return;
    for (const Tab tab : {kRooms, kMecha}) {
      renovation(fmt::format("ScrollView{}", tab + 1))->show(tab == TABNO);
      renovation(fmt::format("K_MENUBTN0{}", tab + 1))->set_selected(tab == TABNO);
    }
    // RENO_SHOW_SET draws one Mecha per call, hence the loop over both. On the rooms tab each pass
    // simply redraws the same two rooms.
    for (int row = 0; row < mecha::kCount; ++row) RENO_SHOW_SET(TABNO, row);
    if (TABNO == kMecha) explain_mecha_once();
  }

  // What is bought shows on 3F when the floor is next entered. The lists are saved whatever the outcome.
  void LVUP() {
    ContinueObject::OBJBND(node());
    if (TABNO == kRooms || TABNO == kMecha) buy();
    INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kRenovation);
  }

  // Rooms and Mecha answer with the same Building result, so one path serves both. VALUE is passed
  // for rooms only; raise_mecha() is given no price. A refusal returns before the sound and the
  // redraw.
  void buy() {
    const bool is_mecha = TABNO == kMecha;
    const Building result = is_mecha ? raise_mecha(SCROLLNO) : build_room(SCROLLNO, VALUE);
    if (result == Building::kComplete) return InstantText(is_mecha ? "Can't level up anymore." : "Level maxed.");
    if (result == Building::kTooPoor)
      return InstantText(is_mecha ? "No enough money or components." : "No enough money");
    // Read after the purchase, a level of 1 means the Mecha has just gone from 0 to 1. Going from
    // 1 to 2 gives no message.
    if (is_mecha && GSD::RENO_LIST_GL2[SCROLLNO] == 1) IWindowShow("Mecha set on 3F.");
    play_sound(GSD::GLAC_GL);
    GSD::LvLabelSet();
    RENO_SHOW_SET(TABNO, SCROLLNO);
  }
};

struct OssanScript : Component {
  void ZOUCHIKU() { ContinueObject::OBJBND(WNDOPEN_BY_NAME("ZOUCHIKUWND")); }

  // Too little gold returns early and leaves the window open. Otherwise the offer is redrawn after
  // the purchase, because it reads PL_BUILD again.
  void ZOUCHIKUOK() {
    if (extend_house() == Building::kTooPoor) return InstantText("No enough money.");
    play_sound(GSD::SellAudio);
    GSD::LvLabelSet();
    IWindowShow("3F expanded.");
    show_extension_offer();
    GSD::FIELDBTN2F_GL->child("3FBTN")->show();
    // Closing goes through the ordinary close handler, so its sound is played as well.
    ZOUCHIKUDESTROY();
  }

  // Destroys the parent of the node that carries this script, so the button must sit directly
  // under the window it closes.
  void ZOUCHIKUDESTROY() {
    play_sound(GSD::CanselAudio);
    node().parent()->destroy();
  }

  // Runs the first tab button's handler as if it had been pressed, which picks the visible list
  // and fills in rows, gold and components. The window must be open first, since renovation()
  // searches inside it.
  void KAICHIKU_MENU() {
    ContinueObject::OBJBND(WNDOPEN_BY_NAME("KAICHIKUWND"));
    renovation("K_MENUBTN01")->get<KaichikuScript>().TABCHANGE();
  }
};

const bool kTipsWindow = scene_window({.name = "TIPSWND", .node = &TIPSWND, .fill = fill_tips_window});
const auto kRenovation = component<KaichikuScript>("KaichikuScript")
                             .field("TABNO", &KaichikuScript::TABNO)
                             .field("SCROLLNO", &KaichikuScript::SCROLLNO)
                             .field("VALUE", &KaichikuScript::VALUE)
                             .handler("TABCHANGE", &KaichikuScript::TABCHANGE)
                             .handler("LVUP", &KaichikuScript::LVUP);
const auto kIdler = component<OssanScript>("OssanScript")
                        .handler("ZOUCHIKU", &OssanScript::ZOUCHIKU)
                        .handler("ZOUCHIKUOK", &OssanScript::ZOUCHIKUOK)
                        .handler("ZOUCHIKUDESTROY", &OssanScript::ZOUCHIKUDESTROY)
                        .handler("KAICHIKU_MENU", &OssanScript::KAICHIKU_MENU)
                        .handler("KAICHIKUCLOSE", &OssanScript::ZOUCHIKUDESTROY);

}  // namespace
