// The ranking: its window, the list selection, the rows and the registration's timers.
#include <fmt/format.h>

#include "core/player_identity.h"
#include "core/run_state.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/ui/scroll_view.h"
#include "equipment/equipped_set_window.h"
#include "online/game_server.h"
#include "online/online_guard.h"
#include "online/ranking.h"
#include "online/ranking_form.h"
#include "online/ranking_reply.h"
#include "ui/countdown.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/window_manager.h"

namespace {

using namespace GSD;

constexpr const char* kLosingColor = "#FF4C4CFF";
constexpr const char* kWinningColor = "#05A500FF";
// The position in this array is the category number in RANKBTN_ELEM, so GoldTAB is 0 and
// UpdatesTAB is 3. Reordering the names would mark the wrong tab.
constexpr std::array kTabs = {"GoldTAB", "LevelTAB", "GenerationTAB", "UpdatesTAB"};
// Where row i stands in the list: (kRowX, kFirstRowY - kRowPitch * i).
constexpr float kRowX = -1.3f;
constexpr float kFirstRowY = 3655;
// The rows run downwards as y falls: row 2 stands at 3655 - 2 * 143 = 3369.
constexpr float kRowPitch = 143;

// The button of a row, which shows that player's six pieces.
struct RankEqDetailBtnScript : Component {
  std::string ITEMSTRING;  // the player's pieces
  std::string PNAMES;      // the player's name as shown
  std::string PNO;         // the player's id

  void EQSHOW() { show_ranked_set(PNAMES, ITEMSTRING); }
};

ScrollView& rank_list() { return RANKWND->child("RANKITEMGROUP/ScrollView")->get<ScrollView>(); }

void show_tabs() {
  for (size_t tab = 0; tab < kTabs.size(); ++tab) RANKWND->child(kTabs[tab])->set_selected(int(tab) == RANKBTN_ELEM);
}

void show_row(int i, const RankRow& row) {
  const NodeRef item = instantiate("RANKITEM", RANKCONTENT_GL);
  item->set_name(fmt::format("RANKITEM{}", i));
  item->set_position({kRowX, kFirstRowY - kRowPitch * float(i)});
  // The rank shown is just the position in the reply, so the rows must arrive already sorted, and
  // equal values still get different ranks.
  item->child("RankNo")->set_text(std::to_string(i + 1));
  item->child("RPLAYERNAME")->set_text(row.name + " Lv." + row.level);
  item->child("RSEDAI")->set_text(row.generation + " generation");
  item->child("RPLAYERTIME")->set_text(play_time_text(row.seconds));
  const NodeRef value = item->child("RPLAYERGOLD");
  value->set_text(grouped(row.value));
  // Zero counts as winning; only a negative value gets the losing colour.
  value->set_color(ColorGet(row.value < 0 ? kLosingColor : kWinningColor));
  auto& button = item->child("PlayerDetailBtn")->get<RankEqDetailBtnScript>();
  // The button keeps its own copies, because the rows read from the reply are gone once RANKGETIE
  // ends.
  button.ITEMSTRING = row.equipment;
  button.PNAMES = row.name;
  button.PNO = row.id;
}

void show_hint(bool shown) { RANKWND->child("RANKITEMGROUP/EmptyHint")->show(shown); }

void open_ranking() {
  // This has to be set before the list is fetched, since show_row puts its rows under this node
  // and RANKGETIE clears it. The registration below is merely started; neither request waits for
  // it to finish.
  RANKCONTENT_GL = RANKWND->child("RANKITEMGROUP/ScrollView/Viewport/Content");
  show_tabs();
  RankScript::RANKINSERT();
  RankScript::central().RANKGET();
  RankScript::central().PRANKGET();
}

void close_ranking() {
  RANKCONTENT_GL->destroy_children();
  show_hint(true);
}

// The registration of the first 60 s of each launch.
struct AutoRank : Component {
  Countdown times{60};

  void on_update(float seconds) override {
    // The countdown is not touched until SETUP_FLG is set, so the 60 s begin after the setup.
    // Destroying the node makes this happen once only.
    if (!SETUP_FLG || !times.runs_out(seconds)) return;
    RankScript::RANKINSERT();
    node().destroy();
  }
};

// The registration of every 40 hours of running.
struct RankingAutoScript : Component {
  // Counts finished periods of MaxTimes, not seconds.
  int seccounter = 0;
  Countdown times{5};
  float MaxTimes = 5;
  int marg = 28800;  // periods of MaxTimes between two registrations

  void on_update(float seconds) override {
    // The counter goes up only when a period has run out, because the left side is tested first.
    // With the default values, 28800 periods of 5 s are 144000 s, which is 40 hours; the first
    // registration comes after one full round.
    if (!times.repeats(seconds, MaxTimes) || ++seccounter < marg) return;
    seccounter = 0;
    RankScript::RANKINSERT();
  }
};

const bool kWindow =
    scene_window({.name = "RANKWND", .node = &RANKWND, .fill = open_ranking, .closing = close_ranking});
const auto kRow =
    component<RankEqDetailBtnScript>("RankEqDetailBtnScript").handler("EQSHOW", &RankEqDetailBtnScript::EQSHOW);
const auto kAutoRank = component<AutoRank>("AutoRank");
const auto kRankingAuto = component<RankingAutoScript>("RankingAutoScript")
                              .field("MaxTimes", &RankingAutoScript::MaxTimes)
                              .field("marg", &RankingAutoScript::marg);
const auto kRegistered = component<RankScript>("RankScript")
                             .field("OSFLG", &RankScript::OSFLG)
                             .handler("RANKOPEN_FUNC", &RankScript::RANKOPEN_FUNC)
                             .handler("RANK_KICK", &RankScript::RANK_KICK)
                             .handler("RANKGET", &RankScript::RANKGET)
                             .handler("PRANKGET", &RankScript::PRANKGET)
                             .handler("GOLDRANKBTNFUNC", &RankScript::GOLDRANKBTNFUNC)
                             .handler("LVRANKBTNFUNC", &RankScript::LVRANKBTNFUNC)
                             .handler("GENRANKBTNFUNC", &RankScript::GENRANKBTNFUNC)
                             .handler("UPDATESRANKBTNFUNC", &RankScript::UPDATESRANKBTNFUNC)
                             .handler("TopMove", &RankScript::TopMove)
                             .handler("BottomMove", &RankScript::BottomMove);

}  // namespace

// Routines started through this run on the component of ContinueOBJ, not on the instance whose
// button was pressed.
RankScript& RankScript::central() { return find_node("ContinueOBJ")->get<RankScript>(); }

void RankScript::RANKINSERT() {
  // An id without a "P", the empty one included, is never registered.
  if (!contains(PLAYER_C::PL_ID, "P")) return;
  central().start(central().RANKINSERTIE());
}

// Runs without the touch guard and without a message, so a failed registration goes unnoticed by
// the player.
Routine RankScript::RANKINSERTIE() {
  // The reply says nothing that the game would act on.
  const HttpReply reply = co_await http_post(RANKINSUPURL(), rank_registration_form());
}

void RankScript::RANKOPEN_FUNC() {
  const NodeRef parent = find_node("RANKPARENT");
  const NodeRef chooser = instantiate("RANKSELECTWND", parent);
  chooser->set_name("RANKSELECTWND");
  chooser->set_world_position(kScreenSize / 2);
  chooser->set_scale(1);
  parent->raise();
}

void RankScript::RANK_KICK() {
  // Showing the window that is shown already changes nothing: the list selection stays over it.
  if (!RANKWND->active_self()) RANKWND->set_active(true);
  // RANKGETIE reads OS_SELECT only after its wait of 0.4 s. A list request that opening the window
  // has just started therefore uses the new choice too.
  OS_SELECT = OSFLG;
  if (OSFLG == OS_C_V) {
    RANKINSERT();
    central().PRANKGET();
  } else {
    // The player has no rank in another list.
    RANKWND->child("RANKITEMGROUP/RankText")->set_text("");
  }
  central().start(central().RANKGETIE());
  TopMove();
}

void RankScript::RANKGET() { start(RANKGETIE()); }
void RankScript::PRANKGET() { start(PRANKGETIE()); }

void RankScript::choose_category(int category) {
  // Must come before the calls below: show_tabs marks the tab by this number, and both requests
  // put it into their query.
  RANKBTN_ELEM = category;
  show_tabs();
  central().RANKGET();
  central().PRANKGET();
}

void RankScript::TopMove() { rank_list().scroll_to_top(); }
void RankScript::BottomMove() { rank_list().set_offset(std::numeric_limits<float>::max()); }

Routine RankScript::RANKGETIE() {
  // Lives until the routine ends, so the guard covers the wait, the request and the early return
  // on failure alike.
  const OnlineGuard guard;
  co_await seconds(0.4f);
  const HttpReply reply = co_await http_get(
      fmt::format("{}{}&clfl={}&pn={}", RANKGETURL(), RANKBTN_ELEM, OS_SELECT, query_value(PLAYER_C::PL_ID)));
  const auto rows = read_rank_list(reply.body);
  // The old rows are destroyed only after the reply has been read, so a failure leaves the list on
  // the screen as it was.
  if (!rows) co_return ContinueObject::InstantText("Connection failed.");
  RANKCONTENT_GL->destroy_children();
  for (size_t i = 0; i < rows->size(); ++i) show_row(int(i), (*rows)[i]);
  show_hint(rows->empty());
}

Routine RankScript::PRANKGETIE() {
  const NodeRef line = RANKWND->child("RANKITEMGROUP/RankText");
  // Blanked at once, so that the rank of the previous category does not stand there during the
  // wait and the request.
  line->set_text("");
  co_await seconds(0.7f);
  const HttpReply reply = co_await http_get(
      fmt::format("{}{}&elem={}&clfl={}", PRANKURL(), query_value(PLAYER_C::PL_ID), RANKBTN_ELEM, OS_C_V));
  // Judged after the reply has come, so a player who has switched to another list or to category
  // 3, the updates, in the meantime sees no rank that doesn't belong there. The request itself is
  // sent in every case.
  const bool shown = !PLAYER_C::PL_ID.empty() && RANKBTN_ELEM != 3 && OS_SELECT == OS_C_V;
  // The node may have gone during the two waits above, so the reference is tested before use.
  if (line) line->set_text(own_rank_text(reply.body, shown));
}
