/*
 * Shows the town one floor at a time from a table of floors. show_floor removes the old backdrop,
 * hides every button group, then puts up the new backdrop, its group and any extra set-up that
 * depends on the player's progress. bind_town must come first, because it fills the group
 * references that the table points to. Floor buttons and the return to town both end in
 * show_floor.
 */
#include "world/town.h"

#include <algorithm>
#include <array>

#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "core/time_keeping.h"
#include "economy/material_tree.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "world/house_rules.h"
#include "world/renovation_state.h"
#include "world/stage_start.h"
#include "world/stage_state.h"

namespace {

using namespace GSD;

void set_up_upstairs() { FIELDBTN2F_GL->child("3FBTN")->show(PLAYER_C::PL_BUILD >= 1); }

void set_up_cellar() {
  // The seconds are used up from NOW_TIME itself, so a second visit does not count them again. The
  // save happens only when the energy is full.
  if (catch_up_tree_energy(NOW_TIME, PLAYER_C::PL_MATERIAL_POINT)) PLAYER_C::ACC_SAVE();
  ContinueObject::WOODOBJ_SET();
  ContinueObject::ANA_CHECK();
}

void set_up_gate() {
  open_gate_if_paid();
  // Whoever reaches the gate starts without a stage; the entry windows set the numbers anew.
  forget_chosen_stage();
}

struct FloorPlan {
  town::Floor number;
  const char* backdrop;  // a template
  const char* group_name;
  // The address of the reference, not its value, since the table is constant while bind_town finds
  // the nodes later.
  NodeRef* group;
  void (*set_up)();
};

// clang-format off
constexpr FloorPlan kFloors[] = {
    {town::kGround,      "1F",     "FIELDBTN",    &FIELDBTN_GL,       nullptr},
    {town::kUpstairs,    "2F",     "FIELDBTN2F",  &FIELDBTN2F_GL,     set_up_upstairs},
    {town::kCellar,      "B1F",    "FIELDBTNB1F", &FIELDBTNB1F_GL,    set_up_cellar},
    {town::kGate,        "OTHER",  "OTHERBTN",    &FIELDOTHERBTN_GL,  set_up_gate},
    {town::kHarbour,     "OTHER2", "OTHERBTN2",   &FIELDOTHERBTN2_GL, nullptr},
    {town::kAttic,       "3F",     "FIELDBTN3F",  &FIELDBTN3F_GL,     ONOFFCHECK},
    {town::kCove,        "OTHER3", "OTHERBTN3",   &FIELDOTHERBTN3_GL, nullptr},
    {town::kRuins,       "OTHER4", "OTHERBTN4",   &FIELDOTHERBTN4_GL, nullptr},
    {town::kWishingHill, "OTHER5", "OTHERBTN5",   &FIELDOTHERBTN5_GL, nullptr},
};
// clang-format on

// Floor 0 is the ground floor without its buttons. A number that names no floor leaves the town empty.
void show_floor(int number) {
  const NodeRef holder = FIELDBASE_GL->child("BaseOBJSon");
  // Clearing comes before the lookup, which is why an unknown number ends in an empty town.
  holder->destroy_children();
  ContinueObject::BUTTONFALSE();
  const bool bare = number == town::kBareGround;
  const auto* floor = std::ranges::find(kFloors, bare ? town::kGround : number, &FloorPlan::number);
  if (floor == std::end(kFloors)) return;
  // Written only once a plan is found, so an unknown number leaves the last floor on record. Bare
  // ground is recorded as its own number, not as the ground floor.
  MAP_ELEM = number;
  instantiate(floor->backdrop, holder);
  if (bare) return;
  (*floor->group)->set_active(true);
  // Runs last, when the backdrop and the button group are already up for it to adjust.
  if (floor->set_up) floor->set_up();
}

void leave_town_empty() {
  FIELDBASE_GL->child("BaseOBJSon")->destroy_children();
  ContinueObject::BUTTONFALSE();
}

struct FChangeBtnScript : Component {
  int fNO = town::kGround;  // the floor that this button leads to

  void fchangefunc() {
    play_sound(KeyInAudio);
    show_floor(fNO);
  }
};

// The hero's figure in the town, which holds whatever weapon he has equipped.
struct TownHero : Component {
  std::string weapon;

  void on_create() override { take_weapon(); }
  void on_update(float) override {
    // Compares on every update, so a change of weapon shows without anyone having to announce it,
    // and the sprite is looked up only when it differs.
    if (weapon != PLAYER_C::SWORDNO) take_weapon();
  }

  void take_weapon() {
    weapon = PLAYER_C::SWORDNO;
    node().child("Weapon")->set_sprite(Sprite::named(weapon_art_id()));
  }
};

const auto kHero = component<TownHero>("TownHero");
const auto kRegistered = component<FChangeBtnScript>("FChangeBtnScript")
                             .field("fNO", &FChangeBtnScript::fNO)
                             .handler("fchangefunc", &FChangeBtnScript::fchangefunc);
const bool kTelephone = handler(
    "TelScript::DENWACLICK", [] { ContinueObject::IWindowShow("I've been calling the shop for this since forever!"); });

}  // namespace

void ContinueObject::BUTTONFALSE() {
  for (const FloorPlan& floor : kFloors) (*floor.group)->set_active(false);
}

void ContinueObject::MACHIRE(int elem) {
  cure_ailments();
  // Any other value empties the town but leaves MAP_ELEM as it was. Ailments are cured in either
  // case.
  if (elem != town::kAtHome && elem != town::kAtRuins) return leave_town_empty();
  show_floor(elem == town::kAtHome ? town::kGround : town::kRuins);
}

void ContinueObject::ANA_CHECK() {
  // Works in one direction only: the swap is made when the flag is 1 and is not undone otherwise.
  if (PLAYER_C::PLHOLE != 1) return;
  FIELDBTNB1F_GL->child("AnaBTN")->hide();
  FIELDBTNB1F_GL->child("AnaBTN2")->show();
}

void ONOFFCHECK() {
  // Each renovation has a button in the attic's group and an object found by path; both follow the
  // same level, so they appear and vanish together.
  const auto show_if_built = [](int level, const char* button, const char* base) {
    FIELDBTN3F_GL->child(button)->show(level >= 1);
    find_node(base)->show(level >= 1);
  };
  show_if_built(RENO_LIST_GL1[0], "RENOOBJ_A1", "3F/EOBJ");
  show_if_built(RENO_LIST_GL1[1], "RENOOBJ_A2", "3F/EOBJ2");
  show_if_built(RENO_LIST_GL2[mecha::kMaterialMachine], "RENOOBJ_B1", "3F/EMOBJ");
  show_if_built(RENO_LIST_GL2[mecha::kJuicer], "RENOOBJ_B2", "3F/EMOBJ2");
}

void open_gate_if_paid() {
  if (PLAYER_C::PL_REL != 1) return;
  find_node("O2_OBJ")->hide();
  FIELDOTHERBTN_GL->child("MONBANOBJ")->hide();
  FIELDOTHERBTN_GL->child("MUGENOBJ")->show();
}

// Turns waiting time into whole energy points and keeps the rest for next time: if a point took 60
// seconds, 150 would give 2 points and leave 30. The result says whether the energy is now full,
// not whether any was added.
bool catch_up_tree_energy(int& seconds, int& energy) {
  constexpr int kLongestCatchUp = 60'000;
  if (seconds < kSecondsPerEnergyPoint) return false;
  // Time beyond the cap is dropped, not carried over: 100,000 seconds count as 60,000, and only
  // the remainder of those stays.
  const int counted = std::min(seconds, kLongestCatchUp);
  seconds = counted % kSecondsPerEnergyPoint;
  energy = saturating_add(energy, counted / kSecondsPerEnergyPoint);
  if (energy < kMostTreeEnergy) return false;
  energy = kMostTreeEnergy;
  return true;
}

void bind_town() {
  FIELDBASE_GL = find_node("BaseOBJ");
  for (const FloorPlan& floor : kFloors) *floor.group = find_node(floor.group_name);
  // Needs all groups found, since showing a floor first hides every one of them.
  show_floor(town::kGround);
}
