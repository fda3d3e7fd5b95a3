#include "character/artifact_table.h"

#include "equipment/effect_table.h"
#include "ui/text_table.h"

// clang-format off
constinit const std::array<ART_C, kArtifactCount> GSD::ARTIFACT_C_LIST = {{
//   id  name                       effect                     step
    { 0, TEXT_C::ContinueObject_0,  effect::kMaxHp,            1},  // Health
    { 1, TEXT_C::ContinueObject_1,  effect::kMaxTp,            1},  // Spirit
    { 2, TEXT_C::ContinueObject_2,  effect::kAttack,           1},  // Attack
    { 3, TEXT_C::ContinueObject_3,  effect::kDefense,          1},  // Defense
    { 4, TEXT_C::ContinueObject_4,  effect::kAccuracy,         1},  // Accuracy
    { 5, TEXT_C::ContinueObject_5,  effect::kDodge,            1},  // Dodge
    { 6, TEXT_C::ContinueObject_6,  effect::kMaxHp,            2},  // Endurance
    { 7, TEXT_C::ContinueObject_7,  effect::kMaxTp,            2},  // Prayer
    { 8, TEXT_C::ContinueObject_8,  effect::kAttack,           2},  // Offense
    { 9, TEXT_C::ContinueObject_9,  effect::kDefense,          2},  // Guardian
    {10, TEXT_C::ContinueObject_10, effect::kCriticalDamage,   1},  // Chase
    {11, TEXT_C::ContinueObject_11, effect::kCritical,         1},  // Critical
    {12, TEXT_C::ContinueObject_12, effect::kPotionEffect,     1},  // Healing
    {13, TEXT_C::ContinueObject_13, effect::kPoisonResistance, 1},  // Poison Resistance
    {14, TEXT_C::ContinueObject_14, effect::kStunResistance,   1},  // Paralysis Resistance
    {15, TEXT_C::ContinueObject_15, effect::kHpRegenPercent,   1},  // Health Regeneration
    {16, TEXT_C::ContinueObject_16, effect::kTpRegenPercent,   1},  // Spirit Regeneration
    {17, TEXT_C::ContinueObject_17, effect::kHpRegen,          1},  // Recovery
    {18, TEXT_C::ContinueObject_18, effect::kExtraDefense,     1},  // Shield
    {19, TEXT_C::ContinueObject_19, effect::kCriticalDamage,   2},  // Determination
    {20, TEXT_C::ContinueObject_20, effect::kExtraDamage,      1},  // Pursuit
    {21, TEXT_C::ContinueObject_21, effect::kStr,              1},  // Power
    {22, TEXT_C::ContinueObject_22, effect::kInt,              1},  // Wisdom
    {23, TEXT_C::ContinueObject_23, effect::kVit,              1},  // Guard
    {24, TEXT_C::ContinueObject_24, effect::kDex,              1},  // Dexterity
    {25, TEXT_C::ContinueObject_25, effect::kLuk,              1},  // Luck
    {26, TEXT_C::ContinueObject_26, effect::kExp,              1},  // Experience
    {27, TEXT_C::ContinueObject_27, effect::kGold,             1},  // Fortune
    {28, TEXT_C::ContinueObject_28, effect::kExtraTp,          1},  // Max Spirit
    {29, TEXT_C::ContinueObject_29, effect::kExtraHp,          1},  // Max Health
}};
// clang-format on
