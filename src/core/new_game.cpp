#include "core/new_game.h"

#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "core/save_codecs.h"
#include "core/save_families.h"
#include "engine/base/text.h"
#include "engine/scene.h"
#include "equipment/equipment_piece.h"
#include "items/inventory.h"
#include "online/ranking.h"
#include "pets/pet_acquisition_rules.h"
#include "pets/pet_window.h"
#include "ui/countdown.h"
#include "ui/help_windows.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr size_t kLongestName = 8;
constexpr int kStarterPotions = 50;

// Brings the name window to the front once the title has gone.
class GameSetupScript : public Component {
  static constexpr float maxtimes = 1;

  void on_update(float seconds) override {
    if (actflg || !times.repeats(seconds, maxtimes) || !GSD::SETUP_FLG || !GSD::VERCHECKOKFLG) return;
    actflg = true;
    if (PLAYER_C::PL_ID.empty()) start(SETNAMEIE());
  }

  static Routine SETNAMEIE() {
    co_await seconds(0.6f);
    // A quick player has entered a name already.
    if (const NodeRef window = try_find_node("ENTRYWND"); window && GSD::yubiGL != 1) window->set_active(true);
  }

  Countdown times{maxtimes};
  bool actflg = false;
};

struct EntryScript : Component {
  static const char* refusal(std::string_view name) {
    if (name == PLAYER_C::kNoName) return "noname is not available.";
    if (utf16_length(name) > kLongestName) return "No more than 8 characters in the Player Name.";
    return NameCheck(name) ? nullptr : "%, space and special characters are not allowed.";
  }

  void EntryOK() {
    const NodeRef window = find_node("ENTRYWND");
    const std::string name = window->child("PInputField/Text")->text();
    if (const char* why = refusal(name)) return ContinueObject::InstantText(why);
    PLAYER_C::PL_NAME = name;
    PLAYER_C::PL_NAME_E = EncryptScript::EncStr(name);
    PLAYER_C::PL_ID = new_player_id();
    // With the story already told, nothing later would save the name.
    GSD::FLG_LIST[help::kStory] == 0 ? GSD::INFOLIST[help::kStory]->set_active(true) : PLAYER_C::PL_NAMESAVE();
    GSD::LvLabelSet();
    window->destroy();
  }
};

const auto kSetup = component<GameSetupScript>("GameSetupScript");
const auto kEntry = component<EntryScript>("EntryScript").handler("EntryOK", &EntryScript::EntryOK);

}  // namespace

std::string new_player_id() {
  const int first = rng().below(100, 999), second = rng().below(1000, 9999), third = rng().below(100, 999);
  return fmt::format("P{}{}{}", first, second, third);
}

bool NameCheck(std::string_view n) {
  return !n.empty() && n.find_first_of("%,'#$- ") == n.npos && !contains(n, "\u3000");
}

void give_starter_kit() {
  for (const char* id : {item::kRustySword, item::kRags, item::kHatWithHoles}) {
    GSD::ITEM_EQ_INV_ADD({.ID = id, .EQFLG = true});
  }
  GSD::ITEM_INV_ADD(item::kMiniPotion, kStarterPotions);
  GSD::ITEM_INV_ADD(item::kMiniMagicPotion, kStarterPotions);
  PLAYER_C::PL_ORBK = 0;
  GSD::GET_EQOP_STATUS(0);
}

void finish_story() {
  if (GSD::FLG_LIST[help::kStory] != 0) return;
  GSD::FLG_LIST[help::kStory] = 1;
  RankScript::RANKINSERT();
  PLAYER_C::PL_NAMESAVE();
  ContinueObject::IWindowShow(
      "Obtained the following items\n■ Rusty Sword x1\n■ Rags x1\n■ Worn Hat x1\n■ Mini Potion x50\n"
      "■ Mini Skill Potion x50\n■ 1 Billion and 120 Gold DEBT");
}

void give_first_pet() {
  if (PLAYER_C::FIRSTPET_FLG != 0) return;
  PLAYER_C::FIRSTPET_FLG = 1;
  PLAYER_C::PL_SML_SAVE();
  GSD::PET_INV_GL.push_back(first_pet());
  ContinueObject::PETOBJ_INSTANTIATE();
  PLAYER_C::PET_INVSAVE();
}
