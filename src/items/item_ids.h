// Names for the item ids that rules mention, so that no rule holds a bare number.
#pragma once

namespace item {

// Supply items.
inline constexpr char kMiniPotion[] = "0001";
// Ids are text and are compared whole, so the leading zeros count: "2" would not find this item.
inline constexpr char kPotion[] = "0002";
inline constexpr char kHealingPotion[] = "0003";
inline constexpr char kSuperPotion[] = "0004";
inline constexpr char kUltimateHealingPotion[] = "0005";
inline constexpr char kMiniMagicPotion[] = "0006";
inline constexpr char kMagicPotion[] = "0007";
inline constexpr char kSupremeMagicPotion[] = "0008";
inline constexpr char kUltimateMagicPotion[] = "0009";
// These are character arrays, so == between two of them compares addresses. Have a std::string or
// std::string_view on one side.
inline constexpr char kHealingElixir[] = "0010";
inline constexpr char kSupremeElixir[] = "0011";
inline constexpr char kDestructionElixir[] = "0012";
inline constexpr char kAbilitySeed[] = "0013";
inline constexpr char kSkillSeed[] = "0014";
inline constexpr char kGoldTicket[] = "0015";
inline constexpr char kCraftsmansRecord[] = "0016";
inline constexpr char kExpertsRecord[] = "0017";
inline constexpr char kAdventurersRecord[] = "0018";
// The numbers have gaps, here from 0018 to 0020, so do not count through them to visit the items;
// go through ITEMDIC instead.
inline constexpr char kIncredibleChestWeapon[] = "0020";
inline constexpr char kIncredibleChestArmor[] = "0021";
inline constexpr char kIncredibleChestMaterial[] = "0022";
// Ids cannot be worked out from one chest family to the next: three on from 0022, a material
// chest, is 0025, a forge chest.
inline constexpr char kMysteriousChestWeapon[] = "0023";
inline constexpr char kMysteriousChestArmor[] = "0024";
inline constexpr char kMysteriousChestForge[] = "0025";
inline constexpr char kSupremeChestWeapon[] = "0026";
inline constexpr char kSupremeChestArmor[] = "0027";
inline constexpr char kSupremeChestForge[] = "0028";
inline constexpr char kExoticChestEquipment[] = "0029";
inline constexpr char kSupremeChestMaterials[] = "0030";
inline constexpr char kRandomItemTest[] = "0034";
inline constexpr char kMemoryAllocation[] = "0035";
// Stands apart from the other chests of its name, which are 0020 to 0022.
inline constexpr char kIncredibleChestForge[] = "0036";
inline constexpr char kGodlyChestThunder[] = "0037";
inline constexpr char kGodlyChestRain[] = "0038";
inline constexpr char kGodlyChestIris[] = "0039";
inline constexpr char kGodlyChestSnow[] = "0040";
inline constexpr char kGodlyChestFog[] = "0041";
inline constexpr char kGodlyChestWind[] = "0042";
// A second block of supply items. The first digit does not settle the kind, so ask the item
// table's ITEM_ELEM. As all ids have four digits, their order as text is also their order as
// numbers, which is how the map ITEMICONDIC runs: "0042", then "1000", then "7000".
inline constexpr char kGrapes[] = "7000";
inline constexpr char kApple[] = "7001";
inline constexpr char kOrange[] = "7002";
inline constexpr char kLemon[] = "7003";
inline constexpr char kMelon[] = "7004";
inline constexpr char kBeer[] = "7005";
inline constexpr char kGrapeJuice[] = "7006";
inline constexpr char kAppleJuice[] = "7007";
inline constexpr char kOrangeJuice[] = "7008";
inline constexpr char kLemonJuice[] = "7009";
inline constexpr char kMelonJuice[] = "7010";
inline constexpr char kUltimateElixir[] = "7011";
inline constexpr char kHadesElixir[] = "7012";
inline constexpr char kMaterialGodElixir[] = "7013";
inline constexpr char kEvilFruit[] = "7014";
inline constexpr char kDemonEgg[] = "7015";
inline constexpr char kLimitEquipment[] = "7016";
inline constexpr char kSystemAdminConsole[] = "7017";
inline constexpr char kInfiniteChestEquipment[] = "7018";
inline constexpr char kUltimateChestEquipment[] = "7019";
inline constexpr char kRebornBook[] = "7020";
inline constexpr char kMiracleElixir[] = "7021";
inline constexpr char kEndChest[] = "7022";
inline constexpr char kHeroChest[] = "7023";

// Other items. The Grace Gem stands among them but is a supply item.
inline constexpr char kGoldRollingPin[] = "1000";
// Held stacks are saved with their id, so a changed number would part them from their item, while
// renaming the constant alters nothing that is stored. Count these with OTHERITEM_COUNT_CHECK, as
// C_COUNT_CHECK is for supply items.
inline constexpr char kGoldBadge[] = "1001";
inline constexpr char kExpBadge[] = "1002";
inline constexpr char kMatterBadge[] = "1003";
inline constexpr char kGrowthGem[] = "1004";
inline constexpr char kEnchantGem[] = "1005";
inline constexpr char kMatterGem[] = "1006";
inline constexpr char kMirrorGem[] = "1007";
inline constexpr char kRecastGem[] = "1008";
inline constexpr char kDemonBadge[] = "1009";
inline constexpr char kProtectionScroll[] = "1010";
inline constexpr char kBlessScroll[] = "1011";
inline constexpr char kForgeMight[] = "1012";
inline constexpr char kExoticSynthesizer[] = "1013";
// The numbers jump here from 1013 to 1020, and 1022 has no name below.
inline constexpr char kRetirementBadge[] = "1020";
// As a supply item it is held in C_INV_LIST_GL, so C_COUNT_CHECK counts it and
// OTHERITEM_COUNT_CHECK does not.
inline constexpr char kGraceGem[] = "1021";
inline constexpr char kAngelsWatch[] = "1023";
inline constexpr char kDemonsWatch[] = "1024";
inline constexpr char kDemonSword[] = "1025";
inline constexpr char kDestructionSword[] = "1026";
inline constexpr char kOathSword[] = "1027";
inline constexpr char kWorldSword[] = "1028";
inline constexpr char kMechaComponent[] = "1029";
inline constexpr char kInfiniteFragment[] = "1030";
inline constexpr char kMerchantsMight[] = "1031";
inline constexpr char kGoldPickaxe[] = "1032";
inline constexpr char kSlateFragment[] = "1033";
inline constexpr char kReapersWatch[] = "1034";
inline constexpr char kRebornFeather[] = "1035";
inline constexpr char kSlateGlue[] = "1036";
inline constexpr char kOrvaneBadge[] = "1037";
inline constexpr char kContactMaker[] = "1038";
inline constexpr char kPassyCoin[] = "1039";
inline constexpr char kHolyWing[] = "1040";
inline constexpr char kVoidSword[] = "1041";
inline constexpr char kFlashlight[] = "1042";
inline constexpr char kMirrorRime[] = "1043";
inline constexpr char kTelescope[] = "1044";
inline constexpr char kRegalsMight[] = "1045";
inline constexpr char kAwakenHammer[] = "1046";
inline constexpr char kDevilBadge[] = "1047";
inline constexpr char kWishGem[] = "1048";
inline constexpr char kWisdomRime[] = "1049";

// Placeholders, never given to the player.
inline constexpr char kEmptyShortcut[] = "9998";
// Not the value of an empty shortcut button: SHORTCUT_ARRAY starts out filled with 9998, so a test
// for an empty button has to use kEmptyShortcut.
inline constexpr char kEmptyIcon[] = "9999";

}  // namespace item
