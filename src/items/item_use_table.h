// What each supply item does when it is used. The treasure boxes have a table of their own (treasure_box_rules.h).
#pragma once

#include <string_view>
#include <variant>

#include "battle/battle_state.h"
#include "equipment/equipment_piece.h"

namespace item_use {

enum HealKind : int { kHpPotion, kTpPotion, kElixir, kFruit };

struct Heal {
  HealKind kind = kHpPotion;
  int value = 0;      // points; for a fruit, percent of the maximum HP
  int bar_value = 0;  // when above 0, the flat amount that the shortcut bar heals instead

  bool heals_hp() const { return kind != kTpPotion; }
  bool heals_tp() const { return kind == kTpPotion || kind == kElixir; }
};

struct AutoHeal {};
struct StatusSeed {};
struct SkillSeed {};
struct GoldTicket {};
struct EvilFruit {};

struct ExpBoost {
  int seconds = 0;
};

// A chest that always holds the same piece.
struct FixedPiece {
  EQUIP_INV_C piece;
  const char* message = "";
  const char* already_owned = nullptr;  // the refusal, for a piece of which one may own only one
};

// These open a window, which takes the item when the player has chosen.
enum class Window { kDemonEgg, kChooseOne, kRebornBook };

using Use = std::variant<Heal, AutoHeal, StatusSeed, SkillSeed, GoldTicket, EvilFruit, ExpBoost, buff::Juice,
                         buff::Support, FixedPiece, Window>;

}  // namespace item_use

// Null for a treasure box, and for an item that does nothing.
const item_use::Use* use_of(std::string_view item_id);
