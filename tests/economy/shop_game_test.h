// The ways to the shops, for the tests that play them.
#pragma once

#include <fmt/format.h>

#include <cmath>

#include "support/game_test.h"

class ShopGameTest : public GameTest {
 protected:
  void open_trade(int tab) {
    tap({"ExchangeBTN", "TradeBTN"});
    tap(fmt::format("TRADEPANEL/Tab{}", tab));
  }

  void open_orb_shop(int tab = 0) {
    tap({"2FBTN", "SHOPOBJ"});
    tap(fmt::format("SHOPPANEL/Tab{}", tab));
    sync();
  }

  void open_merchant() { tap({"2FBTN", "PassyBTN"}); }

  void open_foreign_merchant() { tap({"2FBTN", "3FBTN", "RENOOBJ_A1"}); }

  void open_infinite_exchange() { tap({"OutsideBTN", "InfiniteBTN"}); }

  void open_wishing_well() { tap({"OutsideBTN", "NextBTN", "NextBTN", "NextBTN", "NextBTN", "WishBTN"}); }

  // Taps, and expects this message and an unchanged wallet and inventory. Then clears the message away.
  void expect_refusal(const std::string& button, const std::string& message) {
    const auto before = belongings();
    tap(button);
    EXPECT_TRUE(says(message)) << button << ": " << message;
    wait(4);  // past the toast, and past the periodic save
    EXPECT_EQ(belongings(), before) << button;
    dismiss_message();
  }

  void dismiss_message() {
    if (shows("INFOWND")) tap("INFOWND/OKBTN");
  }

  // All that a shop can take or give, as the file has it: by save key, or by item id.
  std::map<std::string, int64_t> belongings() const {
    const SavedFile file = saved();
    std::map<std::string, int64_t> all;
    for (const char* key : save_key::kMaterials) all[key] = file.number(key);
    for (const char* key : {"PL_ORVANE", "PL_ORBK", "PL_EQINVSIZE", "PL_PET_CAGE", "PL_ACCAR"})
      all[key] = file.number(key);
    all["PL_ADDPOP"] = std::lround(std::stod(file.text("PL_ADDPOP")) * 10);
    all["pets"] = std::ssize(file.pets());
    for (const auto& stack : file.supplies()) all[id_of(stack)] = stack.COUNTv;
    for (const auto& stack : file.other_items()) all[id_of(stack)] = stack.COUNTv;
    for (const auto& bag : file.bags()) {
      for (const EQUIP_INV_C& piece : bag) ++all[piece.ID];
    }
    return all;
  }

  // Apples in every place of the supply inventory.
  static PreparedSave with_full_supplies(PreparedSave save) {
    std::string stacks;
    for (int place = 0; place < 60; ++place) stacks += place == 0 ? "7001,1" : ";7001,1";
    return save.set(save_key::kSupplies, stacks);
  }

  // Every place is open, and there is nothing to pay with.
  static PreparedSave pauper() {
    PreparedSave save;
    save.gold(1).level(600).no_items().set("SHOP_KOUKANLV", 13).set("PL_BSVER", 1).set("PL_REL", 1);
    return save.set_entry("RENO_LIST_GL1", 0, 1);
  }

  static PreparedSave tycoon() {
    return pauper().materials(9'000'000).gems(9'000'000).orbs(90'000).item("1030", 90'000).item("1048", 900);
  }
};
