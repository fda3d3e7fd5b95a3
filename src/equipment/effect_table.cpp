/*
 * Holds the text and the limits of each effect in one constant table and copies them into two
 * global lists, which other code reads by option number. The table's order therefore matters: a
 * row's position is the index under which its text and limits are found. OPSET has to run before
 * either list is used. The weights are merely carried along here, and the draws in
 * effect_rules.cpp do not look at them.
 */
#include "equipment/effect_table.h"

#include <array>

namespace {

using namespace effect;

// Keeps an effect's text and limits side by side, so that a new effect is added in one place. The
// table is sized by kCount: a row too many does not compile, but a row too few does and leaves an
// empty entry at the end. Nothing compares the option named in a row with the row's position
// either, so a new row must go exactly where its option number puts it.
struct EffectRow {
  // The place for the effect's value is {0}. Texts such as "Skill Boost" have none, so no number
  // appears for them. Similar texts can belong to different options: "Dodge +{0}" is kDodge, while
  // the one with a percent sign after it is kParry. That sign is the full-width character, which
  // takes several bytes in UTF-8, so a text's length in bytes is not its length on screen.
  std::string_view text;
  // Filled in the order of the column heads below: the option, the enchant flag, the figures for
  // new and recast, and the weight. For Max HP these are true, 600, 2000 and 200. In each row the
  // recast figure is at least as high as the one for new, and both are 1 for effects that are
  // simply present or not, such as Clairvoyance.
  OP_LIMIT_C limits;
};

// clang-format off
constexpr std::array<EffectRow, kCount> kEffects = {{
  // text                                    option           enchant  new  recast  weight
  {"None",                                   {kNone,               false,   1,    1, 100}},
  {"Max HP +{0}",                            {kMaxHp,              true,  600, 2000, 200}},
  {"Max TP +{0}",                            {kMaxTp,              true,  600, 2000, 200}},
  {"Attack +{0}",                            {kAttack,             true,   80,  300, 200}},
  {"Defense +{0}",                           {kDefense,            true,   80,  300, 200}},
  {"Accuracy +{0}",                          {kAccuracy,           true,  100,  250, 200}},
  {"Dodge +{0}",                             {kDodge,              true,  100,  250, 200}},
  {"Critical +{0}",                          {kCritical,           true,  100,  250, 200}},
  {"Stun +{0}",                              {kStun,               true,   50,  200, 200}},
  {"Extra Damage +{0}％",                    {kExtraDamage,        true,   60,  100, 130}},
  {"Extra Defense +{0}％",                   {kExtraDefense,       true,   60,  100, 130}},
  {"Consecutive Attacks +{0}",               {kConsecutiveAttacks, false,   1,    1,   2}},
  {"EXP +{0}％",                             {kExp,                true,   30,   70,  35}},
  {"Money +{0}％",                           {kGold,               true,   30,   70,  60}},
  {"HP Absorb +{0}％",                       {kHpAbsorb,           false,   1,    5,   5}},
  {"TP Absorb +{0}％",                       {kTpAbsorb,           false,   1,    5,   3}},
  {"Material Drop +{0}％",                   {kMaterialDrop,       true,    2,    5,  30}},
  {"Extra HP +{0}％",                        {kExtraHp,            true,   90,  200, 120}},
  {"Extra TP +{0}％",                        {kExtraTp,            true,   90,  200, 120}},
  {"TP Gain +{0}",                           {kTpGain,             true,  100,  300,  50}},
  {"STR+{0}",                                {kStr,                true,   25,   70, 200}},
  {"INT+{0}",                                {kInt,                true,   25,   70, 200}},
  {"VIT+{0}",                                {kVit,                true,   25,   70, 200}},
  {"DEX+{0}",                                {kDex,                true,   25,   70, 200}},
  {"LUK+{0}",                                {kLuk,                true,   25,   70, 200}},
  {"HP Regeneration +{0}",                   {kHpRegen,            true,  120,  600,  80}},
  {"TP Regeneration +{0}",                   {kTpRegen,            true,  120,  600,  50}},
  {"Skill Boost",                            {kSkillBoost,         false,   1,    1,  10}},
  {"Clairvoyance",                           {kClairvoyance,       false,   1,    1,  50}},
  {"Critical Damage +{0}％",                 {kCriticalDamage,     true,  100,  200, 150}},
  {"Matter Hunter",                          {kMatterHunter,       false,   1,    1, 150}},
  {"Rare Drop Rate x{0}",                    {kRareDropRate,       true,    1,    2,   0}},
  {"Legend Drop Rate x{0}",                  {kLegendDropRate,     true,    1,    2,   0}},
  {"Negative Orvane",                        {kNegativeOrvane,     false,   1,    1,   0}},
  {"Potion Effect +{0}％",                   {kPotionEffect,       true,  100,  400, 180}},
  {"Attack Speed -{0}s",                     {kAttackSpeed,        true,    1,    1,  50}},
  {"Counter Attack Possibility+{0}％",       {kCounterChance,      true,   15,   30,  50}},
  {"HP Regeneration +{0}％",                 {kHpRegenPercent,     true,   50,  300,  80}},
  {"TP Regeneration +{0}％",                 {kTpRegenPercent,     true,   50,  300,  80}},
  {"HP Regeneration Speed -{0}s",            {kHpRegenSpeed,       true,    1,    5,  60}},
  {"TP Regeneration Speed -{0}s",            {kTpRegenSpeed,       true,    1,    5,  60}},
  {"Poison Resistance +{0}％",               {kPoisonResistance,   true,   70,  150, 150}},
  {"Stun Resistance +{0}％",                 {kStunResistance,     true,   70,  150, 150}},
  {"Power +{0}/Lv5",                         {kStrPerLevel,        false,   1,    2,  50}},
  {"Wisdom +{0}/Lv5",                        {kIntPerLevel,        false,   1,    2,  50}},
  {"Defense +{0}/Lv5",                       {kVitPerLevel,        false,   1,    2,  50}},
  {"Dexterity +{0}/Lv5",                     {kDexPerLevel,        false,   1,    2,  50}},
  {"Luck +{0}/Lv5",                          {kLukPerLevel,        false,   1,    2,  50}},
  {"Chest Drop Rate +{0}％",                 {kChestDropRate,      true,    1,    2,  50}},
  {"Slow Resistance +{0}％",                 {kSlowResistance,     true,   50,  150, 200}},
  {"Heal Effect +{0}％",                     {kHealEffect,         true,  120,  250, 200}},
  {"Enemy HP -{0}％",                        {kEnemyHpCut,         true,    3,    6, 200}},
  {"Curse Resistance +{0}％",                {kCurseResistance,    true,   50,  150, 200}},
  {"Auto Heal +{0}％/5s",                    {kAutoHeal,           false,   1,    5, 200}},
  {"Auto Resistance +{0}％/5s",              {kAutoResistance,     false,   1,    2, 200}},
  {"Auto Acceleration +{0}％/5s",            {kAutoAcceleration,   false,   1,    2, 200}},
  {"Dodge +{0}％",                           {kParry,              false,   1,    2, 200}},
  {"OG Drop Rate +{0}％",                    {kGemDropRate,        false,   2,    4, 200}},
  {"Abnormal Condition Resistance +{0}％",   {kAilmentResistance,  false,   7,   15, 200}},
  {"Counter Full Impact +{0}％",             {kCounterFullImpact,  false,   5,   10, 200}},
}};
// clang-format on

}  // namespace

// Builds both lists from the table, in the table's order.
void GSD::OPSET() {
  // Both lists are emptied first, so that a second call replaces the entries. Appending to the old
  // ones would leave each effect in the lists twice.
  OP_LIST_GL.clear();
  OP_LIMIT_LIST_GL.clear();
  // One pass fills both lists, which keeps them equally long and in step. Attack is the fourth
  // row, so its text and its limits both land at index 3.
  for (const EffectRow& row : kEffects) {
    OP_LIST_GL.push_back(row.text);
    OP_LIMIT_LIST_GL.push_back(row.limits);
  }
}
