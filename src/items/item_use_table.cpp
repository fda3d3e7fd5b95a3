/*
 * Maps a supply item's id to the single effect of using it, held as a variant whose alternative
 * decides which code runs. Chests carry a complete piece, prepared by the small builders when the
 * map is filled at program start. The map is constant afterwards, and use_of hands out pointers
 * into it. Its keys are views, so the id texts must live as long as the map does.
 */
#include "items/item_use_table.h"

#include <map>

#include "equipment/effect_table.h"
#include "items/item_ids.h"

namespace {

using namespace item_use;

// Meant to exceed any maximum and be cut down when it is applied. The potion bonus multiplies it
// first, so it needs headroom within int: at 100 percent the Supreme Elixir's TP already comes to
// about 400,000,000.
constexpr int kFullHeal = 99'999'999;

// Fields not named here keep the defaults of EQUIP_INV_C. The lock also affects the order of the
// bag, where locked pieces come right after the equipped one.
EQUIP_INV_C locked(const char* id, EQ_SLOT slot, origin::Origin from = origin::kOrdinary) {
  return {.ID = id, .ELEMENT = slot, .LOCKFLG = true, .GATYA_FLG = from};
}

// Works on its own copy of the piece and returns it. All the slots are written, so effects set
// earlier are replaced, and a list shorter than the slot count fills the rest with default
// effects.
EQUIP_INV_C with_effects(EQUIP_INV_C piece, const std::array<RolledEffect, EQUIP_INV_C::kEffectSlots>& effects) {
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) piece.set_effect(i, effects[i]);
  return piece;
}

// Rank and enhancement level stay at their defaults, unlike those of the Hero Carnet.
EQUIP_INV_C negative_orvane() {
  return with_effects(locked(item::kNegativeOrvane, eq_slot::kAccessory, origin::kMysteriousChest),
                      {{{effect::kStrPerLevel, 1}, {effect::kIntPerLevel, 1}, {effect::kVitPerLevel, 1}}});
}

// The level and rank are set before with_effects because that returns a copy; a change made to the
// local piece afterwards would be lost.
EQUIP_INV_C hero_carnet() {
  EQUIP_INV_C piece = locked(item::kHeroCarnet, eq_slot::kAccessory, origin::kGift);
  piece.PLUSVALUE = 10;
  piece.EQRANK = EQRANK::kEpic;
  return with_effects(piece, {{{effect::kExtraHp, 50}, {effect::kExtraTp, 50}, {effect::kAccuracy, 100}}});
}

// clang-format off
const std::map<std::string_view, Use> kUses = {
    {item::kMiniPotion,            Heal{kHpPotion, 100}},
    {item::kPotion,                Heal{kHpPotion, 400}},
    {item::kHealingPotion,         Heal{kHpPotion, 1000}},
    {item::kSuperPotion,           Heal{kHpPotion, 5000}},
    {item::kUltimateHealingPotion, Heal{kHpPotion, kFullHeal, kFullHeal}},
    {item::kMiniMagicPotion,       Heal{kTpPotion, 30}},
    {item::kMagicPotion,           Heal{kTpPotion, 100}},
    {item::kSupremeMagicPotion,    Heal{kTpPotion, 300}},
    {item::kUltimateMagicPotion,   Heal{kTpPotion, kFullHeal, kFullHeal}},
    {item::kHealingElixir,         Heal{kElixir, 2000, 2000}},
    {item::kSupremeElixir,         Heal{kElixir, kFullHeal, 9'999'999}},
    {item::kGrapes,                Heal{kFruit, 5}},
    {item::kApple,                 Heal{kFruit, 8}},
    {item::kOrange,                Heal{kFruit, 10}},
    {item::kLemon,                 Heal{kFruit, 12}},
    {item::kMelon,                 Heal{kFruit, 15}},
    {item::kBeer,                  Heal{kFruit, 50}},

    {item::kDestructionElixir,     AutoHeal{}},
    {item::kAbilitySeed,           StatusSeed{}},
    {item::kSkillSeed,             SkillSeed{}},
    {item::kGoldTicket,            GoldTicket{}},
    {item::kEvilFruit,             EvilFruit{}},
    {item::kCraftsmansRecord,      ExpBoost{3 * 60 * 60}},
    {item::kExpertsRecord,         ExpBoost{24 * 60 * 60}},
    {item::kAdventurersRecord,     ExpBoost{5 * 60}},

    {item::kGrapeJuice,            buff::kAttackSpeed},
    {item::kAppleJuice,            buff::kCritical},
    {item::kOrangeJuice,           buff::kDamage},
    {item::kLemonJuice,            buff::kLifeSteal},
    {item::kMelonJuice,            buff::kExtraMaterial},
    {item::kUltimateElixir,        buff::kRespawn},
    {item::kHadesElixir,           buff::kChest},
    {item::kMaterialGodElixir,     buff::kTripleMaterial},
    {item::kMiracleElixir,         buff::kReward},

    {item::kGodlyChestThunder,     FixedPiece{locked(item::kThunder, eq_slot::kGloves), "Obtained [Thunder]."}},
    {item::kGodlyChestRain,        FixedPiece{locked(item::kRain, eq_slot::kWeapon), "Obtained [Rain]."}},
    {item::kGodlyChestIris,        FixedPiece{locked(item::kIris, eq_slot::kAccessory), "Obtained [Iris]."}},
    {item::kGodlyChestSnow,        FixedPiece{locked(item::kSnow, eq_slot::kHelmet), "Obtained [Snow]."}},
    {item::kGodlyChestFog,         FixedPiece{locked(item::kFog, eq_slot::kShoes), "Obtained [Fog]."}},
    {item::kGodlyChestWind,        FixedPiece{locked(item::kWind, eq_slot::kArmor), "Obtained [Wind]."}},
    {item::kEndChest,              FixedPiece{negative_orvane(), "Obtained [Orvane Gem]."}},
    {item::kHeroChest,             FixedPiece{hero_carnet(), "Obtained [Hero Carnet].", "You can only have one Hero Carnet."}},

    {item::kDemonEgg,              Window::kDemonEgg},
    {item::kLimitEquipment,        Window::kChooseOne},
    {item::kRebornBook,            Window::kRebornBook},
};
// clang-format on

}  // namespace

// The lookup does not insert, so an unknown id gives null and leaves the table as it was. The
// pointer stays valid while the program runs. Do not call this while other files' globals are
// being initialised, as the map may not be filled yet.
const item_use::Use* use_of(std::string_view item_id) {
  const auto entry = kUses.find(item_id);
  return entry == kUses.end() ? nullptr : &entry->second;
}
