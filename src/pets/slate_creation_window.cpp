// The window in which Slate Fragments and Slate Glue become a slate.
#include <fmt/format.h>

#include "core/save_families.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "pets/pet_views.h"
#include "pets/slate_rules.h"
#include "pets/slate_windows.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using namespace ContinueObject;
using GSD::SL_ADH_COUNTER;
using GSD::SL_COUNTER;

SlateIngredients amounts_set() { return {SL_COUNTER, SL_ADH_COUNTER}; }

SlateIngredients amounts_owned() {
  return {GSD::OTHERITEM_COUNT_CHECK(item::kSlateFragment), GSD::OTHERITEM_COUNT_CHECK(item::kSlateGlue)};
}

void LABELSET() {
  find_node("SLVALUE")->set_text(std::to_string(SL_COUNTER));
  find_node("ADHVALUE")->set_text(std::to_string(SL_ADH_COUNTER));
}

void SLATE_CREATE_SHOWSET() {
  const SlateIngredients owned = amounts_owned();
  find_node("sc_kakera/Text")->set_text(std::to_string(owned.fragments));
  find_node("sc_settyaku/Text")->set_text(std::to_string(owned.glue));
}

// An empty refusal lets the step through. Otherwise the player sees the message, and both the
// amount and its label stay as they were.
void raise_amount(int& amount, int step, std::string_view refusal) {
  if (!refusal.empty()) return InstantText(refusal);
  amount += step;
  LABELSET();
}

// A step that would go below zero is skipped: fragments go from 10 to 0, and another press leaves
// them at 0.
void lower_amount(int& amount, int step) {
  if (amount >= step) amount -= step;
  LABELSET();
}

// The set amounts are not reset here, only shown again; the owned counts are read afresh from the
// inventory.
void SLATE_CREATE_WNDOPEN() {
  open_with_flourish("SLATECREATEWND");
  LABELSET();
  SLATE_CREATE_SHOWSET();
}

// Tells the player when it may not.
bool may_create() {
  const auto refusal = creation_refusal(amounts_set(), amounts_owned(), std::ssize(GSD::SLATE_INV_GL));
  if (!refusal.empty()) IWindowShow(refusal);
  return refusal.empty();
}

// Nothing is spent here. The labels show the amounts that CREATE_ACT will read again from the same
// two counters.
void CREATE_FUNC() {
  if (!may_create()) return;
  const NodeRef window = open_with_flourish("SLCREATECONFIRM");
  window->child("label1")->set_text(fmt::format("Slate Shards {} pieces.", SL_COUNTER));
  window->child("label2")->set_text(fmt::format("Glue{} pieces.", SL_ADH_COUNTER));
}

void show_result(const SLATE_C& slate) {
  const NodeRef window = WNDOPEN_BY_NAME("SLATE_RESULT");
  window->child("SLT_img")->set_sprite(slate_icon(slate));
  window->child("SLT_itemname")->set_text(slate_title(slate));
  window->child("SLT_rate")->set_text(fmt::format("Slate Lv: {}", slate.SLATE_RATE));
  window->child("SLT_itemc")->set_text(fmt::format("Reward items: {} pieces.", slate.SLATE_REM));
  play_sound(GSD::EqGetClip);
}

// Checks again, since the amounts, the inventory or the slate list may have changed after the
// confirmation opened. The batch lives to the end of the function, so adding the slate and taking
// both ingredients fall within it.
void CREATE_ACT() {
  if (!may_create()) return;
  const SaveBatch batch;
  const SLATE_C slate = roll_slate(amounts_set(), rng());
  GSD::SLATE_INV_ADD(slate.CROWN_A, slate.CROWN_B, slate.SLATE_REM, slate.SLATE_LV, slate.SLATE_RATE, 0, 0);
  GSD::ITEM_DELETE(inv_kind::kOther, item::kSlateFragment, SL_COUNTER);
  GSD::ITEM_DELETE(inv_kind::kOther, item::kSlateGlue, SL_ADH_COUNTER);
  play_sound(GSD::SellAudio);
  // Must follow the two deletions, or the window would still show the ingredients just spent. The
  // set amounts are kept, so a further creation starts from them and is checked against what is
  // left.
  SLATE_CREATE_SHOWSET();
  close_named_window("SLCREATECONFIRM");
  show_result(slate);
}

const bool kHandlers[] = {
    handler("SekibanScript::SLATE_CREATE_WNDOPEN", SLATE_CREATE_WNDOPEN),
    handler("SekibanScript::CREATE_FUNC", CREATE_FUNC),
    handler("SekibanScript::CREATE_ACT", CREATE_ACT),
};

}  // namespace

void SekibanScript::SL_PLUS() {
  const SlateIngredients owned = amounts_owned();
  // The refusal is worked out from the amount before the step. With 20 fragments set and 25 owned,
  // the next step would need 30, so it is refused. Glue goes up by one.
  SL_ELEM == kFragments ? raise_amount(SL_COUNTER, kFragmentStep, more_fragments_refusal(SL_COUNTER, owned.fragments))
                        : raise_amount(SL_ADH_COUNTER, 1, more_glue_refusal(SL_ADH_COUNTER, owned.glue));
}

void SekibanScript::SL_MINUS() {
  SL_ELEM == kFragments ? lower_amount(SL_COUNTER, kFragmentStep) : lower_amount(SL_ADH_COUNTER, 1);
}
