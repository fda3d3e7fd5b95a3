/*
 * Turns the player's global values into the texts that the ranking's registration sends.
 * rank_registration_form gathers the fields and calls the other builders for the version, the
 * equipment and the artifact text. Everything is read from the globals at the moment of the call
 * and nothing is changed, so the form is a snapshot of the game as it then stands.
 */
#include "online/ranking_form.h"

#include <fmt/format.h>

#include <algorithm>

#include "character/artifact_levels.h"
#include "core/list_texts.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "items/inventory.h"
#include "online/game_server.h"
#include "online/ranking.h"

namespace {

constexpr const char* kEmptySlot = "0000,0,0,0,0,0,0,0,0,00;";
constexpr int kCountCap = 200;  // counts from here on are sent as kCappedCount
constexpr int kCappedCount = 999;

// A count of 199 is sent as 199, while 200 and 5000 both become 999.
int capped(int count) { return count >= kCountCap ? kCappedCount : count; }

// The first piece with EQFLG set stands for the whole bag, so any later one is ignored. A bag
// without one, or an empty bag, still yields a slot, which keeps the slots in line with the bags.
std::string slot_text(const std::vector<EQUIP_INV_C>& bag) {
  const auto worn = std::ranges::find_if(bag, [](const EQUIP_INV_C& piece) { return piece.EQFLG; });
  if (worn == bag.end()) return kEmptySlot;
  const EQUIP_INV_C& p = *worn;
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{};", p.ID, p.PLUSVALUE, p.EQRANK, p.OP1, p.OP1VALUE, p.OP2,
                     p.OP2VALUE, p.OP3, p.OP3VALUE, p.RECNT, p.AWAKE);
}

}  // namespace

std::string equipped_set_text(const EquipmentLists& bags) {
  std::string text;
  for (const std::vector<EQUIP_INV_C>& bag : bags) text += slot_text(bag);
  return text;
}

std::string ContinueObject::EQ_ALLSTRING_GET() { return equipped_set_text(GSD::E_INV_LIST_LIST_GL); }

std::string rank_version_text() { return fmt::format("{}Z{}O{}", GSD::NOW_VER(), PLAYER_C::PLDACC, GSD::OS_C_V); }

// After the leading levels, each label stands directly before its value with no other separator:
// PUBLISH 3 and PL_ART_COUNTER 7 give "PUB3AC7".
std::string rank_artifact_text() {
  using namespace PLAYER_C;
  // The ticket is a consumable, so it is counted among them.
  return fmt::format("{}PUB{}AC{}MC{}GS{}RE{}DG{}NN{}MACS{}MAFS{}MIR{}EQP{}ADI{}", int_list_text(GSD::ARTIFACT_LIST),
                     PUBLISH, PL_ART_COUNTER, PL_MOB_COUNTER, G_CM, MATREBUFF, SLATE_COUNTER, PL_NAME, PL_MACS, PL_MFCS,
                     capped(GSD::OTHERITEM_COUNT_CHECK(item::kMirrorGem)),
                     capped(GSD::C_COUNT_CHECK(item::kLimitEquipment)), GSD::GANDID);
}

// pgen is PL_RC plus one, added in 64 bits so that the largest int does not overflow; a PL_RC of 0
// is sent as "1".
FormFields rank_registration_form() {
  using namespace PLAYER_C;
  const auto text = [](const auto& value) { return fmt::format("{}", value); };
  return {{"pno", PL_ID},
          {"pname", PL_NAME_E},
          {"inqno", PL_ENQ},
          {"plv", text(PL_LV)},
          {"pgold", PL_GOLD.text()},
          {"pgen", text(int64_t{PL_RC} + 1)},
          {"pmat", text(PL_MATERIAL)},
          {"porvane", text(PL_ORVANE)},
          {"porb", text(PL_ORBK)},
          {"ptime", text(PL_TIME)},
          {"psb", text(PL_SYOUGOU)},
          {"ver", rank_version_text()},
          {"peq", ContinueObject::EQ_ALLSTRING_GET()},
          {"clfl", text(GSD::OS_C_V)},
          {"arta", rank_artifact_text()},
          {"gtcc", text(G_STR)},
          {"sozc", text(PL_GRASS)},
          {"flga", "0"},
          {"flgb", "0"},
          {"flgc", "0"},
          {"flgd", "0"}};
}
