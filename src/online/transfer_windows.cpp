// The save transfer: the menu, the upload's confirmation and the code entry, the upload and the download, and the
// background upload of each launch. Codes, addresses and forms are never logged: a code is the key to a save.
#include <fmt/format.h>

#include <chrono>

#include "character/base_stats.h"
#include "character/bonus_rules.h"
#include "character/skill_levels.h"
#include "core/new_game.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/save_codecs.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "equipment/collection.h"
#include "equipment/equipment_piece.h"
#include "items/inventory.h"
#include "items/item_window.h"
#include "online/game_server.h"
#include "online/ranking.h"
#include "online/transfer_record.h"
#include "ui/countdown.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/text_table.h"
#include "world/stage_state.h"

namespace {

using namespace GSD;

constexpr size_t kShortestKeptCode = 6;
constexpr size_t kShortestKeptId = 3;
constexpr size_t kLongestRefusal = 19;
constexpr int kAutoUpload = 1;
constexpr int kFirstLaunchWithUpload = 4;

void destroy_window(std::string_view name) {
  if (const NodeRef window = CANVAS_GL->try_child(name)) window->destroy();
}

// The waiting window, from the download's request until its reply. As a window it holds back every tap and Escape,
// so that nothing the player starts meanwhile runs on into the restored game or is lost under it, and it says why
// the game stands still.
class ServerWait {
 public:
  ServerWait() : window_(WNDOPEN_BY_NAME("ServerWaitWindow")) {
    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(kHttpTimeLimit).count();
    window_->child("Limit")->set_text(fmt::format("The server has {} seconds to answer.", limit));
  }
  ~ServerWait() {
    if (window_) window_->destroy();
  }
  ServerWait(const ServerWait&) = delete;
  ServerWait& operator=(const ServerWait&) = delete;

 private:
  NodeRef window_;
};

struct AnChangeScript : Component {
  void ANCHANGEWND() {
    if (STAGE_NO_GL != kTownStage) return ContinueObject::IWindowShow(TEXT_C::AnChangeScript_0);
    WNDOPEN_BY_NAME("ANCHANGEWND");
  }

  void AN_SAVE() { WNDOPEN_BY_NAME("SAVEWND"); }
  void AN_LOAD() { WNDOPEN_BY_NAME("LOADWND"); }
  void MyClose() { node().parent()->destroy(); }

  void SAVEFUNC() {
    RankScript::GenKick();
    destroy_window("ANCHANGEWND");
    destroy_window("SAVEWND");
  }

  void LOADFUNC() {
    const std::string code = CANVAS_GL->child("LOADWND")->child("G_INN1/Text")->text();
    if (!NameCheck(code)) return ContinueObject::IWindowShow(TEXT_C::AnChangeScript_1);
    AN_ID = code;
    RankScript::GenKickBack();
    destroy_window("ANCHANGEWND");
    destroy_window("LOADWND");
  }
};

// Uploads the save once, 19 s into each launch from the fourth on.
struct AutoCrSave : Component {
  float times = 19;
  bool flgs = false;

  void on_update(float seconds) override {
    if (flgs || (times -= seconds) >= 0) return;
    flgs = true;
    if (PLAYER_C::PL_GAMES_COUNTER >= kFirstLaunchWithUpload) RankScript::GenAutoKick();
    node().destroy();
  }
};

const auto kRegistered = component<AnChangeScript>("AnChangeScript")
                             .handler("ANCHANGEWND", &AnChangeScript::ANCHANGEWND)
                             .handler("AN_SAVE", &AnChangeScript::AN_SAVE)
                             .handler("AN_LOAD", &AnChangeScript::AN_LOAD)
                             .handler("MyClose", &AnChangeScript::MyClose)
                             .handler("SAVEFUNC", &AnChangeScript::SAVEFUNC)
                             .handler("LOADFUNC", &AnChangeScript::LOADFUNC);
const auto kAutoUploads = component<AutoCrSave>("AutoCrSave").field("times", &AutoCrSave::times);

// A restored game wears nothing until this puts on the piece at the item window's selected row of its open bag, and
// takes off the rest of that bag; after a fresh start that is the first weapon. The selection may have been made in
// the game that the record replaced, so it is taken as a row and a bag, whatever piece was shown there.
void wear_selected_row() {
  std::vector<EQUIP_INV_C>& bag = E_INV_LIST_LIST_GL.at(EQ_ELEM_GL);
  for (int row = 0; row < std::ssize(bag); ++row) bag[row].EQFLG = row == INVNO_GL;
  SET_INVENTRY_SCRIPT::SETEQUIPINV(EQ_ELEM_GL, 1);
  GET_EQOP_STATUS(1);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
}

// Stores every family that a record replaces, as one write.
void store_restored_game() {
  using namespace PLAYER_C;
  PLAYER_C::EXP_FLG = 1;
  const SaveBatch batch;
  FLG_SAVE();
  PL_SML_SAVE();
  PL_SAVE();
  ZISSEKI_SAVE();
  ACC_SAVE();
  STAGEADDSAVE();
  GAMEVERSAVE();
  PL_NAMESAVE();
  PL_DSAVE();
  PET_INVSAVE();
  ROKUTEN_SAVE();
  PL_SAVE10000();
  PL_DATA::PLAYER_BS_SAVE();
  PLAYER_SLV_C::SLV_SAVE();
  SLATE_SAVE();
  for (const int part : {INVITEM_SAVE::kConsumables, INVITEM_SAVE::kBags, INVITEM_SAVE::kOtherItems,
                         INVITEM_SAVE::kStorage, INVITEM_SAVE::kRenovation}) {
    INVITEM_SAVE::INVSAVE(part);
  }
  STAGE_SAVE();
  EQCOL_SAVE_C::EQCOL_SAVE();
  EQCOL_SAVE_C::EQCOL_FLG_SAVE();
  PL_LBC_SAVE();
  SEN_SET_SAVE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  wear_selected_row();
  BASE_STATUS_SET();
  // The name family is stored from the enciphered copy, so the plain name can follow it last.
  if (!PL_NAME_E.empty()) PL_NAME = EncryptScript::DecStr(PL_NAME_E).value_or(PL_NAME);
}

}  // namespace

void RankScript::GenKick() { central().start(central().GenIE(0)); }
void RankScript::GenAutoKick() { central().start(central().GenIE(kAutoUpload)); }
void RankScript::GenKickBack() { central().start(central().GenKickBackIE()); }

Routine RankScript::GenIE(int flgs) {
  using namespace PLAYER_C;
  const std::string url = flgs == kAutoUpload ? GENURL2() : GENURL();
  if (PL_ID.size() < kShortestKeptId) {
    PL_ID = new_player_id();
    PL_NAMESAVE();
  }
  if (PL_NAME_E.empty() && !PL_NAME.empty()) PL_NAME_E = EncryptScript::EncStr(PL_NAME);
  if (PASS_STR.size() < kShortestKeptCode) {
    PASS_STR = new_transfer_code();
    HIKI_SAVE();
  }
  const HttpReply reply = co_await http_post(url, transfer_form());
  if (flgs == kAutoUpload) co_return;
  if (contains(reply.body, "OK")) {
    ContinueObject::IWindowShow2(
        "Savedata uploaded to the server.\nEnter the code to download Savedata. Your data will be lost if you lose the "
        "Code.\n\nCode: " +
        PASS_STR);
  } else {
    ContinueObject::IWindowShow("Connection failed. Please check.");
  }
}

Routine RankScript::GenKickBackIE() {
  HttpReply reply;
  {
    const ServerWait waiting;
    reply = co_await http_get(GENSEARCHURL() + query_value(AN_ID) + "&pidp=" + query_value(AN_PS));
  }
  const std::string& text = reply.body;
  if (contains(text, "NG") && text.size() <= kLongestRefusal) {
    co_return ContinueObject::IWindowShow(contains(text, "NG2") ? "You can't transfer Savedata too many times."
                                                                : "No Savadata found on server.");
  }
  std::optional<TransferRecord> record = read_transfer_record(text);
  if (!record) co_return ContinueObject::IWindowShow("Connection failed. Please check.");
  ContinueObject::IWindowShow2("Downloading data from the server.");
  apply_transfer_record(std::move(*record));
  co_await SAVEIE();
}

Routine RankScript::SAVEIE() {
  store_restored_game();
  co_await seconds(0.75f);
  ContinueObject::IWindowShow("Done.");
  SET_INVENTRY_SCRIPT::PositionSet(PLAYER_C::PL_INVSIZE);
}
