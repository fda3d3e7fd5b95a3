/*
 * Supplies the item table's rows for equipment. Each slot has its own compile-time table of short
 * rows, holding just the columns in which pieces differ. On the first call of equipment_rows(),
 * build_rows() walks these tables in slot order, and to_item() widens every row into a full
 * ITEM_C, adding the slot, the shared constants and two exceptions found by id. The result is kept
 * for the rest of the run, and callers get a read-only view of it, so a change to the tables takes
 * effect only in a new build.
 */
#include "items/equipment_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "equipment/effect_table.h"

namespace {

using namespace effect;

// The columns of ITEM_C in which pieces of equipment differ.
//
// Balance: a row's strength follows its drop area. A slow weapon hits harder than a quick one of the same area, and a
// row with a rare fixed effect pays for it with a lower main stat. Ids rise with strength in runs, because the treasure
// boxes draw from runs of ids: keep a row near its neighbours, or a cheap box will give it away.
struct Row {
  // The key by which the rest of the program finds the row, for instance in ITEMDIC. It is text,
  // so the leading zero counts: "0050" and "50" are different ids. Nothing here looks for
  // duplicates, so check a new id against all the tables, not just its own. Strength falls back
  // where a new run starts: 3035 belongs to area 35, and 3036 to area 6. Two exceptions further
  // down, kLizardAx and kNotOnStalls, name rows by id as well; renumbering a row without them
  // would silently drop its exception.
  std::string_view id;
  // For display, and not a key: the ticket window prints it in its message, for example, but looks
  // the row up by id. A name can therefore be reworded without touching pieces that players
  // already own, since those refer to the row through their ID. The view points at a string
  // literal, which lives as long as the program, and to_item() copies it into a string. Names may
  // hold characters outside ASCII, as that of 0112 does, so the length in bytes can exceed the
  // number of letters.
  std::string_view name;
  // From 1 to 12, and copied to ITEM_RARE. In a chest a field of the same name means the rank of
  // the single piece; here it belongs to the row and is the same for each copy of the item. Stars
  // follow the area loosely: Sacrifice Awareness has 10 at area 23, Azazel Armor 9 at area 28.
  // Rows are filled by position, and this column stands next to another int, so stars and value
  // written in the wrong order would still compile.
  int stars;
  // What it measures depends on the table the row stands in, because the slot chooses the stat's
  // name. Zero and negative numbers are allowed: Pinky Promise starts at 0 and lives off its
  // growth, Sacrifice Awareness starts at -1000 and pays that for its fixed effect. Code that
  // reads ITEM_VALUE must therefore not take 0 for a missing row, nor store the number unsigned.
  // main_stat_line() has a branch of its own for values below zero.
  int value;        // base main stat
  // Feeds two things: the enhancement growth, and the reborn bonus, for which main_stat_line()
  // hands it to REV together with RECNT. Raising it thus strengthens reborn pieces too. It is a
  // float because weak rows gain less than one point per level: Ring's 0.3 makes 3 points in ten
  // levels. A small growth can leave a negative row negative for good: from -1000 at 3.5 per
  // level, Sacrifice Awareness would need 286 levels to pass zero, and Rebirth, from -4000 at 0.2,
  // needs 20000 to reach it.
  float per_level;  // main stat gained per enhancement level
  // Shorter is quicker; the weapons run from 0.5 for Forsaken Soldier to 4.2 for Big Explosion.
  // Judge a weapon's value together with this column. At area 29 Big Explosion has 4777 every 4.2
  // s, about 1137 a second, and Desolator 1338 every 1.2 s, which is 1115: nearly equal, though
  // one number is more than three times the other. The tables of the other slots hold 1 here as a
  // filler. The labels do not show it: attack_interval_text() prints "-" for them, and the chest
  // window adds the seconds for weapons alone.
  float interval;   // seconds between a weapon's attacks
  // A lower bound and not the one place of the drop: a row with 5 stays possible in later stages
  // too. Up to 30 the areas follow each other closely; beyond that the tables use wide steps such
  // as 35, 40, 45, 50 and 60. To keep a row out of drops altogether, give it 99, as the Six Godly
  // Treasures have. Moving a row to another area calls for a look at its value, growth and chance
  // as well, since these are balanced against its neighbours there.
  int area;         // lowest stage that drops it; above 30 only special areas do, and 99 is never
  // A second hurdle behind the pick, so it is not the overall drop rate, which also depends on how
  // many rows compete. 200 passes each time, 170 is 85 percent, 10 is 5 percent, and Excalibur's 3
  // is 1.5 percent. The finest step is 1, or half a percent; 0 never passes. Hero Carnet shows
  // that the two columns work separately: it has a chance of 1, yet its area of 99 already keeps
  // it from dropping.
  int chance;       // in 200, once the row is picked for a drop
  // The base price of one piece, from 2 for the starter kit up to 150000000 for Negative Orvane.
  // That highest price would still fit into 32 bits, but fifteen times as much, 2250000000, would
  // not. Keep sums and products of prices in 64 bits, as the chest's bonus gold is. The price does
  // not simply follow the stars: Clayton Hammer has 12 of them and sells for 1220000, less than
  // War Stopper with 8 at 1170000 plus a small margin.
  int64_t sell;
  // Belongs to the row, so each piece of the item has the same option. It is separate from the
  // three effects stored on the piece itself, which enchanting and recasting rewrite; neither
  // touches this one. kNone, as on the starter kit, means no fixed effect. The option weighs in
  // the balance: Mob Sword pays for its kAttackSpeed with 170 every 0.6 s, about 283 a second,
  // while Flashing Sparkle, with kCritical at the same area 25, has 375 every 0.7 s, about 536.
  Option fixed_effect;
  // The first number is for a piece that has not been awakened, the other three for the steps
  // after that. Units belong to the option, so sizes cannot be compared across options: 50 is
  // modest for kStr, while kAttackSpeed begins at 1. A negative first number is a handicap that
  // awakening lifts: Demon Axe goes from -350 accuracy to 10, then 150 and 600. Write out all four
  // numbers. A shorter list compiles and is filled up with zeros, and the piece would then lose
  // its effect at a higher level.
  std::array<int, 4> effect_values;  // by awakening level
  // Copied to ITEM_DETAIL as it stands. The text is not linked to the other columns: if it speaks
  // of a number or an ability, as Holy Ring's does with its five seconds, it has to be changed by
  // hand when the behaviour changes. It is the last member, so a row that leaves it out still
  // compiles and has an empty description. Quotation marks inside a text need a backslash, as in
  // any string literal.
  std::string_view text;
};

// clang-format off
constexpr Row kWeapons[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0050", "Bronze Sword",               1,    14,     1,  0.7f,  1, 200,      7000, kStr,                {   1,   50,   80,  150}, "Common beginner weapon."},
  {"0051", "Short Sword",                1,    12,  1.1f,  0.6f,  1, 200,      7060, kDex,                {   2,   50,   80,  120}, "Short in reach, quick in the hand."},
  {"0052", "Iron Sword",                 1,    22,     2,  0.8f,  2, 200,     14200, kAttack,             {  15,  160,  250,  360}, "Plain iron, honestly hammered."},
  {"0053", "Double-edged Sword",         2,    32,  2.9f,  0.9f,  3, 200,     34300, kCritical,           {  21,  160,  230,  330}, "Mind the edge that faces you."},
  {"0054", "Warrior Sword",              3,    42,  3.8f,  0.9f,  4, 200,     85603, kStr,                {  10,   65,  100,  150}, "Issued to anyone who survives basic training."},
  {"0055", "Halo Sword",                 3,    45,  4.2f,  0.8f,  5, 200,     63100, kMaxTp,              { 250, 1050, 1450, 2000}, "Bright enough to read a map by."},
  {"0056", "Holy Blade",                 3,    65,  5.4f,  0.9f,  6, 170,     88100, kHpRegen,            { 100,  470,  720, 1050}, "Blessed by a priest in a hurry."},
  {"0057", "Flame Sword",                4,    89,  6.7f,     1,  7, 160,    128708, kExtraDamage,        {  30,  180,  270,  400}, "Cooks what it cuts."},
  {"0058", "Seal Sword",                 4,    91,  6.8f,  0.9f,  8, 150,    134000, kStun,               {  45,  190,  260,  350}, "Something knocks from inside the runes."},
  {"0059", "Broken Blade",               4,    56,  4.9f,  0.6f,  8, 150,    155000, kCriticalDamage,     {  45,  160,  240,  340}, "Half the blade, twice the grudge."},
  {"0060", "Killer Claw",                5,    63,  5.4f,  0.6f,  9, 140,    151000, kCritical,           {  70,  220,  320,  470}, "Never scratch an itch with it."},
  {"0061", "Lizard Ax",                  5,   132, 10.5f,  1.1f,  9, 160,    236000, kStun,               {  50,  290,  400,  550}, "Its last owner left it behind, along with his tail."},
  {"0062", "Orc Hammer",                 5,   209, 12.6f,  1.5f, 10, 130,    181000, kStun,               {  60,  210,  290,  390}, "Orcs consider it a precision tool."},
  {"0063", "Machete",                    5,   119,  8.1f,  0.8f, 11, 110,    249000, kMaterialDrop,       {   3,   10,   14,   22}, "Clears undergrowth and whatever lives in it."},
  {"0064", "Slasher",                    5,   115,  7.6f,  0.7f, 12, 100,    313000, kDex,                {  35,   95,  150,  230}, "The whistle arrives after the cut."},
  {"0065", "Force Sword",                5,   196, 11.1f,     1, 12, 100,    260000, kTpGain,             {  95,  260,  370,  510}, "Hums with borrowed strength."},
  {"0066", "Great Sword",                5,   322, 15.2f,  1.5f, 13,  95,    349000, kStr,                {  35,  100,  150,  240}, "Takes both hands and most of your back."},
  {"0067", "Toxic Lair",                 5,   207,    11,  0.9f, 14,  95,    353000, kPoisonResistance,   {  55,  135,  180,  260}, "Do not lick the blade."},
  {"0068", "Freezing Tearer",            5,   244, 12.3f,     1, 14,  95,    345000, kSlowResistance,     {  55,  135,  180,  260}, "The wound freezes before it can bleed."},
  {"0069", "Blade Shadow",               5,   157,  8.9f,  0.7f, 15,  80,    467000, kDodge,              { 120,  290,  420,  610}, "Enemies parry the blade and fall to its shadow."},
  {"0070", "Falcon",                     5,   132,  8.1f,  0.6f, 15,  80,    408000, kAccuracy,           { 120,  290,  420,  610}, "Stoops on its prey, and seldom misses."},
  {"0071", "Chase Axe",                  6,   406, 16.2f,  1.4f, 16,  80,    581350, kAccuracy,           {-180,  100,  300,  600}, "It will catch up with the target eventually."},
  {"0072", "Bloody Sword",               6,   312, 13.3f,     1, 17,  60,    600000, kHpAbsorb,           {   2,    4,    6,    8}, "It cleans itself. Best not to ask how."},
  {"0073", "War Halberd",                6,   541,    20,  1.4f, 18,  50,    727000, kCounterChance,      {  14,   25,   30,   45}, "Keeps the war at a polite distance."},
  {"0074", "Poseidon",                   6,   457, 17.7f,  1.2f, 18,  50,    657000, kExtraTp,            {  90,  200,  280,  400}, "The tide turns when you point it."},
  {"0075", "Destroyer",                  6,   742, 24.5f,  1.8f, 19,  50,    739000, kCriticalDamage,     { 115,  250,  370,  530}, "Does exactly what its name says."},
  {"0076", "Kunai",                      6,   168,  8.7f,  0.6f, 19,  50,    716000, kCritical,           { 160,  330,  480,  700}, "Small, dark and already behind you."},
  {"0077", "Slaughter Saw",              7,   513,    19,  1.1f, 20,  45,    741000, kExtraDamage,        {  95,  300,  460,  680}, "Every tooth has its own story."},
  {"0078", "Demon Axe",                  8,   673, 25.4f,  1.6f, 20,  55,   2010000, kAccuracy,           {-350,   10,  150,  600}, "Hits like a calamity, when it hits."},
  {"0079", "Grand Piano",                8,  1445,    38,  2.4f, 22,  40,   1100000, kStun,               { 140,  320,  440,  610}, "Best played from a great height."},
  {"0080", "Excalibur",                 11,  2000,    43,     1, 30,   3,  50000000, kExtraDamage,        { 255,  700,  950, 1500}, "The stone was harder to get rid of than expected."},
  {"0081", "Zangetsu",                   8,   851, 26.2f,  1.1f, 24,  35,   1320000, kCriticalDamage,     { 150,  290,  430,  620}, "Said to have left the moon in its present shape."},
  {"0082", "Mob Sword",                 10,   170, 14.1f,  0.6f, 25,  35,   1322237, kAttackSpeed,        {   2,    3,    4,    5}, "Carried by every nameless extra. There must be a reason."},
  {"0083", "Bayonet",                    8,   553, 18.6f,  0.8f, 26,  20,   1540000, kAccuracy,           { 220,  410,  590,  860}, "The rifle was sold to pay off interest."},
  {"0084", "Eagle Eyes",                 9,   964, 27.9f,  0.9f, 28,  15,   1800000, kClairvoyance,       {   1,    2,    3,    4}, "It sees the opening before you do."},
  {"0085", "Ragnarok",                  11,  2000,    43,  1.1f, 30,   3,  45500000, kExtraDamage,        { 265,  715,  965, 1600}, "Forged for the last battle of the world."},
  {"0086", "Factory Way",                1,     0,     1,     1, 99,   0,     65535, kMaxTp,              {   1, 8999, 14000, 32767}, "For #02dummy"},
  {"3000", "Power Sword",                2,    39,  3.4f,  1.1f,  3, 200,     29000, kStr,                {   7,   60,   90,  140}, "Swing harder. That is the whole technique."},
  {"3001", "Wind Blade",                 2,    26,  2.7f,  0.6f,  4, 200,     46700, kDodge,              {  28,  170,  240,  360}, "Weighs no more than a breeze."},
  {"3002", "Buring Sword",               3,    57,     5,     1,  5, 200,     71600, kAttack,             {  40,  200,  300,  440}, "The smith was too busy with the flames to spell it."},
  {"3003", "Demon Slayer",               3,    81,  6.2f,  1.1f,  6, 170,     94400, kCurseResistance,    {  22,   95,  125,  180}, "Has slain one demon so far, a small one."},
  {"3004", "Prison Breaker",             3,   128,  8.7f,  1.4f,  7, 160,    107000, kStunResistance,     {  26,  100,  135,  190}, "No bar, lock or chain has argued twice."},
  {"3005", "Shinny Sword",               3,    78,  6.1f,  0.8f,  8, 150,    128000, kGold,               {  16,   55,   80,  120}, "Polished far more often than used."},
  {"3006", "Sword of Swords",            4,   141,  9.6f,     1, 10, 130,    183000, kAttack,             {  90,  260,  390,  570}, "Melted down from a hundred lesser swords."},
  {"3007", "Fantasy Slayer",             4,   141,  9.1f,  0.9f, 11, 110,    223000, kInt,                {  30,   90,  140,  220}, "Cuts daydreams short."},
  {"3008", "Silver Sword",               4,   164,  9.7f,  0.9f, 12, 100,    257000, kCurseResistance,    {  45,  125,  170,  240}, "Things of the night keep their distance."},
  {"3009", "Wind God",                   5,   128,     8,  0.7f, 13,  95,    367000, kDodge,              { 105,  270,  380,  560}, "A gale with a handle."},
  {"3010", "Kamikaze",                   5,   194, 10.4f,  0.8f, 15,  80,    453000, kCriticalDamage,     {  90,  220,  320,  460}, "Made for a charge with no plan for the way back."},
  {"3011", "Zombie Slayer",              6,   346, 15.2f,  1.1f, 16,  65,    451000, kPoisonResistance,   {  65,  145,  200,  280}, "For those who would not stay down."},
  {"3012", "Mighty Cutter",              6,   406, 16.5f,  1.2f, 17,  60,    656000, kExtraDamage,        {  80,  280,  410,  620}, "Cuts the meat, the board and the table."},
  {"3013", "Building Demolisher",        7,  1127, 31.9f,  2.2f, 21,  45,    931000, kStun,               { 135,  310,  430,  590}, "Permits are the wielder's responsibility."},
  {"3014", "Thousand Men",               7,   604, 20.6f,     1, 22,  40,   1100000, kExtraHp,            { 115,  230,  320,  450}, "Each notch is a soldier who swore by it."},
  {"3015", "Reincarnation",              8,   664, 21.8f,     1, 23,  40,   1130000, kExp,                {  50,  100,  140,  210}, "It remembers every hand that ever held it."},
  {"3016", "Sonic Boom",                 7,   188,  8.9f,  0.7f, 19,  50,    741000, kAttackSpeed,        {   1,    2,    3,    4}, "You hear the swing a moment after the fight."},
  {"3017", "Soul Caster",                7,   396, 15.1f,     1, 20,  45,    808000, kTpAbsorb,           {   3,    5,    6,    8}, "Borrows a little from every soul it meets."},
  {"3018", "Icing Dagger",               7,   210,    10,  0.6f, 21,  45,    913000, kSlowResistance,     {  90,  170,  240,  330}, "Equally good on cakes and monsters."},
  {"3019", "War Stopper",                8,   892, 26.1f,  1.3f, 24,  35,   1170000, kExtraDefense,       {  70,  145,  210,  290}, "Both armies go home when it is drawn."},
  {"3020", "Flashing Sparkle",           8,   375, 14.3f,  0.7f, 25,  30,   1530000, kCritical,           { 210,  400,  570,  840}, "Blink and you will miss all of it."},
  {"3021", "Torture Sword",              7,   499, 18.5f,  1.1f, 20,  45,    790000, kEnemyHpCut,         {   4,    7,    9,   11}, "Enemies wilt at the mere sight of it."},
  {"3022", "Charging Sword",             7,   656, 21.8f,  1.3f, 21,  45,   1060000, kTpGain,             { 180,  350,  510,  710}, "Stores up each swing for the next."},
  {"3023", "Demon Dagger",               9,   404, 14.2f,  0.7f, 27,  20,   1640000, kHpAbsorb,           {   4,    6,    7,   10}, "It drinks first and shares what is left."},
  {"3024", "Big Explosion",             12,  4777, 60.8f,  4.2f, 29,  15,   1683700, kStrPerLevel,        {   9,   16,   19,   25}, "Wind up, wait for it, and cover your ears."},
  {"3025", "Desolator",                  9,  1338, 33.3f,  1.2f, 29,  15,   1880000, kEnemyHpCut,         {   6,    9,   12,   15}, "Nothing grows where it has been swung."},
  {"3026", "Stern Cross Sword",          6,   302, 13.6f,     1, 16,  65,    531000, kDefense,            { 150,  330,  500,  730}, "It disapproves of your footwork."},
  {"3027", "Bone Sword",                 6,   284, 12.8f,  0.9f, 17,  60,    525000, kVit,                {  50,  115,  180,  280}, "Its first owner is still in it."},
  {"3028", "Hell Guard",                 9,  1482,    36,  1.3f, 29,  15,   1980000, kExtraDefense,       {  85,  170,  230,  330}, "Standard issue at the lowest gate."},
  {"3029", "Moon Temple Knight",         9,  1133,    29,     1, 30,  15,   2070000, kLukPerLevel,        {   2,    3,    4,    5}, "Sharpest on a cloudless night."},
  {"3030", "Fog Power",                  9,   883, 24.2f,  0.9f, 30,  15,   2420000, kParry,              {   7,   11,   15,   20}, "Hard to tell where the blade ends."},
  {"3031", "Thunder Blade",              6,   319, 13.8f,  0.9f, 18,  50,    749000, kStun,               { 115,  280,  390,  530}, "Strikes the same place twice, on purpose."},
  {"3032", "Rager",                      8,   808,    25,  1.4f, 22,  40,   1000000, kStr,                {  65,  135,  210,  320}, "It was angry before you picked it up."},
  {"3033", "Outlaw Dagger",              8,   333, 12.9f,  0.6f, 27,  20,   2040000, kGold,               {  60,  110,  160,  230}, "Finds the purse strings by itself."},
  {"3034", "Volcano Sword",              9,  1829, 41.5f,  1.5f, 30,  15,   2140000, kExtraDamage,        { 150,  400,  600,  900}, "Still cooling after a thousand years."},
  {"3035", "One Man Army",              10,  1553, 35.9f,  1.1f, 35,  25,   2980000, kConsecutiveAttacks, {   1,    2,    3,    4}, "Reinforcements will not be needed."},
  {"3036", "Demon Club",                 3,   116,     8,  1.6f,  6, 170,     82600, kStun,               {  35,  170,  230,  320}, "A demon's idea of conversation."},
  {"3037", "Boning Knife",               3,    75,     6,  0.7f,  9, 140,    116000, kMaterialDrop,       {   3,    9,   13,   20}, "Wastes no part of the monster."},
  {"3038", "Bloody Blade",               4,   163,    10,     1, 11, 110,    263000, kMaxHp,              { 600, 1400, 1950, 2700}, "It has never once been dry."},
  {"3039", "Valeera",                    6,   220, 10.5f,  0.7f, 19,  50,    670000, kLuk,                {  55,  125,  190,  290}, "Named for a thief who was never seen twice."},
  {"3040", "Captain",                    8,   546, 19.1f,  0.9f, 23,  40,   1570000, kGold,               {  50,  100,  140,  210}, "Went down with three ships and came back up."},
  {"3041", "North Wind",                 8,   726, 22.7f,  0.9f, 26,  20,   1560000, kSlowResistance,     { 110,  200,  270,  380}, "Winter follows a step behind it."},
  {"3042", "Foundation",                 9,  1584, 36.6f,  1.7f, 28,  15,   2010000, kVitPerLevel,        {   2,    3,    4,    5}, "A cornerstone on a stick."},
  {"3043", "Forsaken Soldier.",          9,   400, 16.4f,  0.5f, 40,  25,    769910, kHpAbsorb,           {   5,    7,    9,   12}, "Nobody came to relieve him, so he fought on."},
  {"3044", "Hoplite",                   10,  2116, 46.5f,  1.1f, 40,  20,   3440000, kCounterChance,      {  30,   40,   55,   70}, "Hold the line and answer every blow."},
  {"3045", "Silence",                   10,  1189,    31,  0.8f, 40,  20,   2930000, kCriticalDamage,     { 220,  400,  590,  850}, "Not even the air hears it pass."},
  {"3046", "Upstart Might",             10,  1680,    38,     1, 40,  20,   3470000, kGold,               {  85,  140,  200,  300}, "More jewels than taste."},
  {"3047", "Big Saw",                   10,  3045, 59.9f,  1.6f, 40,  20,   3120000, kExtraDamage,        { 180,  470,  710, 1050}, "Made for trees. Mostly."},
  {"3048", "Gladius",                   10,  1195, 29.4f,  0.8f, 45,  20,   3330000, kStrPerLevel,        {   3,    4,    5,    6}, "The crowd roars whenever it is drawn."},
  {"3049", "Holy Sword",                10,  1928, 41.2f,     1, 45,  20,   3340000, kAutoHeal,           {  14,   25,   35,   45}, "Mends its bearer between blows."},
  {"3050", "Centipede",                 10,  1533, 35.1f,  0.9f, 45,  20,   3500000, kConsecutiveAttacks, {   1,    3,    4,    5}, "A hundred joints, and a blade on each."},
  {"3051", "Wave Cross Sword",          11,  2166, 44.2f,     1, 50,  15,   4620000, kDexPerLevel,        {   3,    4,    5,    7}, "Two waves meet, and nothing is left between."},
  {"3052", "Return Blade",              11,  1650,    36,  0.9f, 50,  15,   4630000, kCounterFullImpact,  {  35,   55,   75,  110}, "Whatever it is given, it gives back."},
  {"3053", "Chaos Blade",               11,  2933, 56.7f,  1.2f, 50,  15,   4330000, kExtraDamage,        { 200,  550,  820, 1250}, "Never the same shape two days running."},
  {"3054", "Beam Rod",                  11,   971, 24.8f,  0.7f, 50,  15,   4560000, kIntPerLevel,        {   3,    4,    5,    7}, "Do not look into the glowing end."},
  {"3055", "Smelter",                   11,  3035, 54.9f,  1.5f, 50,  15,   4630000, kMatterHunter,       {   1,    2,    3,    4}, "Turns monsters straight into raw materials."},
  {"3056", "Cretaceous Digger",         11,  4272,    66,  1.8f, 60,  10,   6980000, kGemDropRate,        {   8,   12,   19,   25}, "Has dug up things that were still alive."},
  {"3057", "Sky Opener",                11,  2820, 51.5f,  1.2f, 60,  10,   8050000, kStrPerLevel,        {   3,    5,    6,    8}, "One thrust, and the clouds part for a week."},
  {"3058", "Hurricane",                 11,  1149, 27.7f,  0.7f, 60,  10,   8260000, kAttackSpeed,        {   3,    5,    6,    8}, "The only calm place is the hilt."},
  {"3059", "Magic Cross Sword",         11,  2482, 47.8f,     1, 60,  10,   7270000, kSkillBoost,         {   1,    2,    3,    4}, "Spells run down its edges like rain."},
  {"3060", "Clayton Hammer",            12,  3040,    66,  2.7f, 60,  10,   1220000, kCounterFullImpact,  {  90,  100,  150,  200}, "The answer to every blow, with interest."},
  {"3061", "Hello World",               12,  3500, 57.5f,  1.3f, 70,   5,  10101010, kParry,              {  35,   40,   45,   50}, "The first sword ever made. It still runs."},
  {"3062", "Bad Behavior",               9,  1670, 38.6f,  1.4f, 30,  15,   2510000, kCounterChance,      {  25,   35,   45,   60}, "Banned from every tournament."},
  {"3063", "Clown",                     12,  2173, 42.1f,  0.9f, 75,  10,  21400000, kLukPerLevel,        {   4,    5,    7,    9}, "They laugh until the first one lands."},
  {"3064", "Healer",                    12,  3563, 63.5f,     1, 80,   8,  25400000, kAutoHeal,           {  21,   40,   55,   70}, "Cures the wielder of wounds, and others of living."},
  {"3065", "Passy's Sword",             12,    84,  8.4f, 0.84f, 99,   0,  33600000, kMaterialDrop,       {  84,  840, 8400, 84000}, "Passy insists that it was never for sale."},
  {"3066", "Secret Dagger",              9,   325, 12.2f,  0.6f, 28,  15,   2110000, kChestDropRate,      {   3,    4,    6,    8}, "It also fits most locks."},
  {"3067", "Zombie Killer",              9,  1208, 30.1f,  1.1f, 30,  15,   2480000, kAilmentResistance,  {  20,   30,   45,   60}, "This time they stay down."},
  {"0090", "Meat Sword",                 4,   163, 10.5f,  1.2f, 10, 130,    203000, kHpRegen,            { 180,  570,  880, 1300}, "Weapon and lunch in one."},
  {"0091", "Marshmallow",                4,   119,  8.1f,  0.8f, 11, 110,    265000, kPotionEffect,       { 115,  330,  460,  650}, "Surprisingly painful when toasted."},
  {"0092", "Fried Shrimp",               4,   167,  9.9f,  0.9f, 12, 100,    287000, kExp,                {  26,   70,   95,  140}, "Crisp outside, deadly inside."},
  {"0093", "Orchid Dale",                8,   587, 20.5f,  0.9f, 23,  40,   1060000, kExtraTp,            { 120,  230,  330,  470}, "Smells faintly of a valley in spring."},
  {"0094", "Sacrifice",                  9,  1328, 34.5f,  1.3f, 27,  20,   1810000, kExtraDamage,        { 135,  370,  560,  840}, "It asks a great deal, and gives more."},
  {"0095", "Gem Predator",               9,  1017, 26.7f,     1, 29,  15,   2290000, kGemDropRate,        {   5,    8,   12,   16}, "It can smell a gem through solid rock."},
  {"0096", "Spiral Sword",               9,  1444, 35.3f,  1.2f, 30,  10,   6643300, kHpRegen,            {-400, 1000, 1700, 2500}, "Bores through armor, and a little through you."},
  {"0097", "Yamata no Orochi",          11,  3400, 55.5f,  1.2f, 40,  10,   6643300, kHpRegen,            {-1500, 3000, 4000, 5500}, "Eight heads, one appetite. Yours will do."},
  {"0100", "Rain",                      12,  3600, 66.5f,     1, 99,   0,  55000000, kStrPerLevel,        {   5,    6,    7,    8}, "One of the Six Godly Treasures. It falls on all alike."},
};

// The seconds column is the filler 1 throughout. Two rows have a negative main stat, 0142 with
// -1000 and 3523 with -4000; they are bought for their fixed effects. The opposite trade exists as
// well. Three rows share area 40: Pioneer has 534 with kExp, Rock Armor 663 with kDefense, and
// Heavy Metal Armor 1500, for which it takes a dodge of -2500 until it is awakened. Keep such
// pairs in mind when tuning: softening the handicap without lowering the 1500 would make the other
// two pointless.
constexpr Row kArmor[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0101", "Leather Armor",              1,    15,     1,     1,  1, 200,      2700, kVit,                {   1,   50,  100,  150}, "Better than a shirt."},
  {"0102", "Iron Armor",                 1,    20,  1.4f,     1,  2, 200,     12300, kDefense,            {  15,  160,  250,  360}, "Heavy, cold and reassuring."},
  {"0103", "Steel Armor",                2,    31,     2,     1,  4, 200,     36400, kMaxHp,              { 200,  980, 1350, 1900}, "Turns most claws and all criticism."},
  {"0104", "Metal Armor",                2,    37,  2.4f,     1,  5, 200,     41300, kVit,                {  13,   70,  105,  160}, "The smith would not say which metal."},
  {"0105", "Gold Armor",                 3,    54,  3.3f,     1,  7, 160,    115000, kGold,               {  14,   55,   75,  110}, "Your creditors can see it from miles away."},
  {"0106", "Gaia Armor",                 3,    67,     4,     1,  9, 140,    119000, kHpRegen,            { 160,  550,  840, 1250}, "Moss grows back over every dent."},
  {"0107", "Platinum Armor",             4,    86,     5,     1, 11, 110,    179000, kExtraDefense,       {  30,   90,  130,  180}, "Never rusts, never dulls, never cheap."},
  {"0108", "Diamond Armor",              5,   107,  5.9f,     1, 13,  95,    217000, kDefense,            { 120,  300,  440,  650}, "Hard on blades and on the eyes."},
  {"0109", "Assassin's Robe",            5,   101,  5.5f,     1, 14,  95,    294000, kCritical,           { 110,  280,  400,  590}, "More pockets than seams."},
  {"0110", "Moth Armor",                 5,   127,  6.8f,     1, 15,  80,    270000, kPoisonResistance,   {  60,  140,  190,  270}, "Keep it away from lamps."},
  {"0111", "Red Armor",                  5,   145,  7.7f,     1, 16,  65,    385000, kAttack,             { 150,  330,  500,  730}, "Hides the stains."},
  {"0112", "Mortal‘s Endeavor",          6,   158,  8.2f,     1, 17,  60,    402000, kExtraHp,            {  85,  190,  280,  390}, "Ten thousand rings, each closed by hand."},
  {"0113", "Bravery Light",              6,   176,     9,     1, 18,  50,    495000, kStunResistance,     {  75,  160,  210,  300}, "Shines brightest when your knees shake."},
  {"0120", "Pacifist",                   7,   208, 10.5f,     1, 19,  50,    568000, kExtraDefense,       {  55,  125,  180,  250}, "Wins by outlasting the argument."},
  {"0121", "Reaper's Robe",              7,   173,  8.6f,     1, 20,  45,    549000, kHpAbsorb,           {   3,    5,    6,    8}, "Comes with an appointment book."},
  {"0130", "Still Water",                7,   222, 10.9f,     1, 21,  45,    647000, kTpRegen,            { 410,  860, 1350, 1950}, "Blows sink into it without a ripple."},
  {"0131", "Perseverance",               7,   240, 11.6f,     1, 22,  40,    682000, kHpRegenPercent,     { 170,  320,  450,  650}, "Patched more often than it was pierced."},
  {"0132", "Trail blazer",               7,   241, 11.7f,     1, 22,  40,    684000, kExp,                {  50,   95,  135,  200}, "Scratched by thorns that have no name yet."},
  {"0140", "Chivalry",                   8,   274,    13,     1, 23,  40,    823000, kCounterChance,      {  19,   29,   35,   50}, "Lets the enemy strike first. Once."},
  {"0141", "Matter Hunter",              8,   221, 10.5f,     1, 23,  40,    833000, kMatterHunter,       {   1,    2,    3,    4}, "Scraps cling to it like burrs."},
  {"0142", "Sacrifice Awareness",       10, -1000,  3.5f,     1, 23,  20,   1129002, kExtraDamage,        { 400,  900, 1200, 1500}, "All the spikes point inwards."},
  {"0143", "Azazel Armor",               9,   401, 17.6f,     1, 28,  15,   1410000, kCurseResistance,    { 120,  210,  290,  400}, "It carries the blame so that you need not."},
  {"0144", "Unknown Victory",           10,   487, 20.5f,     1, 45,  20,   2450000, kStrPerLevel,        {   3,    4,    5,    6}, "Worn in a great battle that nobody recorded."},
  {"0149", "Wind",                      12,   940,    38,     1, 99,   0,  68300000, kVitPerLevel,        {   5,    6,    7,    8}, "One of the Six Godly Treasures. No blade can catch it."},
  {"3500", "Force Armor",                2,    25,  1.7f,     1,  3, 200,     21500, kMaxTp,              { 145,  920, 1250, 1750}, "Tingles when danger is near."},
  {"3501", "Power Armor",                3,    45,  2.9f,     1,  6, 170,     64200, kStr,                {  15,   70,  110,  170}, "The muscles are only embossed, yet it helps."},
  {"3502", "Spell Bound",                3,    53,  3.2f,     1,  8, 150,     93600, kInt,                {  21,   80,  125,  190}, "Stitched shut with incantations."},
  {"3503", "Excelsior",                  4,    78,  4.6f,     1, 10, 130,    130000, kExp,                {  21,   60,   90,  130}, "Always a little better than yesterday."},
  {"3504", "Sword Fighter",              4,    99,  5.6f,     1, 12, 100,    223000, kAttack,             { 110,  280,  430,  620}, "Cut wide at the shoulder for a full swing."},
  {"3505", "Moaning Serpent",            5,   120,  6.5f,     1, 14,  95,    276000, kPoisonResistance,   {  55,  135,  180,  260}, "It sighs whenever you tighten the straps."},
  {"3506", "Wandering Wiseman",          6,   130,  6.9f,     1, 16,  65,    337000, kExtraTp,            {  80,  190,  270,  370}, "Full of dust and good advice."},
  {"3507", "Challenger",                 6,   176,     9,     1, 18,  50,    461000, kExtraDamage,        {  85,  280,  430,  640}, "Picks fights on your behalf."},
  {"3508", "Counter Attack",             7,   205, 10.2f,     1, 20,  45,    549000, kCounterChance,      {  16,   27,   35,   45}, "Hitting it is its own punishment."},
  {"3509", "Chaos Emperor",              8,   278, 13.1f,     1, 24,  35,    970000, kExtraDamage,        { 115,  340,  510,  770}, "He ruled nothing, and did it magnificently."},
  {"3510", "Hard Armor",                 4,    73,  4.4f,     1,  8, 150,     98300, kDefense,            {  70,  240,  350,  520}, "Comfort was not on the order form."},
  {"3511", "Fire Armor",                 4,    95,  5.4f,     1, 12, 100,    213000, kSlowResistance,     {  45,  125,  170,  240}, "Nobody dawdles in this."},
  {"3512", "Ice Armor",                  7,   184,  9.3f,     1, 19,  50,    540000, kStunResistance,     {  80,  160,  220,  310}, "Keeps a cool head on cold shoulders."},
  {"3513", "Blade Armor",                7,   213, 10.5f,     1, 21,  45,    593000, kCriticalDamage,     { 130,  270,  390,  560}, "Embraces are not advised."},
  {"3514", "Fortress",                   8,   355, 16.5f,     1, 25,  30,   1060000, kExtraDefense,       {  75,  150,  210,  300}, "Lacks only a drawbridge."},
  {"3515", "Heavy Metal Armor",         10,  1500,    36,     1, 40,  20,    452240, kDodge,              {-2500,  300,  800, 1200}, "Why dodge what you cannot feel?"},
  {"3516", "Demon Genesis",              8,   306, 13.9f,     1, 26,  20,   1210000, kExtraHp,            { 135,  250,  360,  510}, "The first demon shed it like a skin."},
  {"3517", "Outlaw Master",              8,   331, 14.8f,     1, 27,  20,   1620000, kGold,               {  60,  110,  160,  230}, "Every button came off a different sheriff."},
  {"3518", "Fake Hero",                  9,   375, 16.2f,     1, 29,  15,   1500000, kLuk,                {  85,  170,  250,  390}, "Looks the part, and luck does the rest."},
  {"3519", "Scruple Strategy",           9,   343, 14.6f,     1, 30,  15,   1540000, kAutoResistance,     {   5,    9,   13,   18}, "Has a plan for every blow."},
  {"3520", "Pioneer",                   10,   534, 22.6f,     1, 40,  20,   2080000, kExp,                {  85,  140,  200,  300}, "First through every wilderness."},
  {"3521", "Emperor Courtyard",         11,   551, 23.1f,     1, 50,  15,   2760000, kChestDropRate,      {   4,    5,    8,   11}, "Tribute finds its way to the wearer."},
  {"3522", "Defeat Warrior",            11,   539, 22.6f,     1, 50,  15,   2550000, kCounterFullImpact,  {  35,   55,   75,  110}, "It has learned something from every loss."},
  {"3523", "Rebirth",                   11, -4000,  0.2f,     1, 60,  10,    743320, kAutoHeal,           {  60,   70,   80,  100}, "It stops nothing, and lets nothing stay broken."},
  {"3524", "Warrior Master",            11,   615, 24.8f,     1, 60,  10,   5980000, kConsecutiveAttacks, {   2,    3,    4,    5}, "Moves through the forms by itself."},
  {"3525", "Wandering Soul",            12,   701, 27.6f,     1, 70,  10,  11700000, kParry,              {  12,   19,   26,   35}, "Swords find nobody home."},
  {"3526", "Aged Wisdom",                9,   339, 14.6f,     1, 29,  15,   1620000, kIntPerLevel,        {   2,    3,    4,    5}, "It has seen this sort of thing before."},
  {"3527", "Hydra Armor",                9,   392, 16.7f,     1, 30,  15,   1610000, kHpRegenSpeed,       {   4,    6,    8,   10}, "Lose one scale and two grow back."},
  {"3528", "Language Art",              12,   633, 25.5f,     1, 60,  10,   5500000, kSkillBoost,         {   1,    2,    3,    4}, "Every thread is a well-chosen word."},
  {"3529", "Dark Robe",                 12,   801, 31.5f,     1, 70,  10,  11600000, kEnemyHpCut,         {  10,   16,   21,   26}, "The light gives up a few steps away."},
  {"3530", "Holy Guardian",             12,   734, 28.6f,     1, 75,  10,  12400000, kAilmentResistance,  {  35,   60,   80,  110}, "No curse has found a seam in it."},
  {"3531", "Wind Outfit",               12,   720, 28.1f,     1, 75,  10,  14200000, kAutoAcceleration,   {   9,   16,   24,   35}, "Always billowing, even indoors."},
  {"3532", "Red Gem",                   12,   982,    36,     1, 80,   8,  16800000, kVitPerLevel,        {   4,    6,    8,   10}, "Cut whole from the heart of a mountain."},
  {"3533", "Rock Armor",                10,   663,    28,     1, 40,  20,   2140000, kDefense,            { 350,  590,  890, 1300}, "Quarried rather than tailored."},
  {"3534", "Orc Armor",                 12,   406, 21.8f,     1, 50,  10,   1221084, kStrPerLevel,        {   4,    5,    6,    7}, "Never washed, never beaten."},
};

// Helmets carry far less than armor of the same area: at area 30 Perfect Pitch has 114 and Hydra
// Armor 392. In many rows the growth is about a tenth of the value, so ten levels roughly double
// it: Public Idea goes from 148 by 14.9 a level to 297. Estella's Bowknot departs from this. It
// starts at 0 with 9.5 a level and stands at 95 after ten, where Wind Headscarf, one area earlier,
// has reached 136. Its strong kHealEffect makes up for the gap.
constexpr Row kHelmets[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0150", "Leather Hat",                1,     6,     1,     1,  1, 200,      3300, kMaxTp,              {  20,  300,  420,  600}, "Keeps off the sun and very small rocks."},
  {"0151", "Wood Helmet",                2,     9,  1.2f,     1,  2, 200,     10300, kVit,                {   5,   55,   85,  130}, "Knock on it for luck."},
  {"0152", "Iron Helmet",                2,    11,  1.3f,     1,  3, 200,     18400, kDefense,            {  24,  180,  260,  390}, "Doubles as a soup pot."},
  {"0153", "Steel Helmet",               2,    16,  1.7f,     1,  5, 200,     34700, kMaxHp,              { 250, 1050, 1450, 2000}, "Rings for a minute after every hit."},
  {"0154", "Silver Helmet",              3,    21,  2.2f,     1,  7, 160,     61200, kInt,                {  18,   75,  115,  180}, "Tarnishes when someone lies to you."},
  {"0155", "Colossus Helmet",            3,    27,  2.8f,     1,  9, 140,    102000, kStunResistance,     {  35,  110,  150,  210}, "A thimble, to its first owner."},
  {"0156", "Diamond Helmet",             4,    34,  3.4f,     1, 11, 110,    127000, kExtraDefense,       {  30,   90,  130,  180}, "The hardest head in the kingdom."},
  {"0160", "Rare Metal Helmet",          4,    37,  3.6f,     1, 12, 100,    167000, kMaterialDrop,       {   4,   10,   15,   23}, "Prospectors keep following you."},
  {"0161", "Soldier Helmet",             4,    36,  3.6f,     1, 12, 100,    152000, kStr,                {  35,   95,  150,  230}, "One size fits nobody."},
  {"0162", "Tengu",                      5,    42,  4.2f,     1, 14,  95,    190000, kDodge,              { 110,  280,  400,  590}, "The nose arrives well before you do."},
  {"0163", "Royal Soldier",              6,    51,     5,     1, 16,  65,    287000, kExtraHp,            {  80,  190,  270,  370}, "The plume must be brushed daily."},
  {"0164", "Cursed Mask",                6,    59,  5.8f,     1, 18,  50,    349000, kCurseResistance,    {  75,  160,  210,  300}, "Other curses find the place taken."},
  {"0165", "Wisdom Hat",                 6,    65,  6.3f,     1, 19,  50,    417000, kExtraTp,            {  95,  210,  290,  410}, "Mutters the answers under its brim."},
  {"0166", "No Way Out",                 7,    66,  6.4f,     1, 20,  45,    402000, kCriticalDamage,     { 120,  260,  380,  550}, "The key was lost long ago."},
  {"0170", "Foreseer",                   7,    74,  7.1f,     1, 21,  45,    572000, kClairvoyance,       {   1,    2,    3,    4}, "It knew that you would pick it up."},
  {"0172", "Wind Headscarf",             8,    69,  6.7f,     1, 22,  40,    591000, kAttackSpeed,        {   1,    2,    3,    4}, "Tied on by a passing gust."},
  {"0173", "Crumbled Majesty",           8,    84,  8.2f,     1, 24,  35,    827000, kGold,               {  55,  105,  145,  210}, "The kingdom went first, then the jewels."},
  {"0174", "Guardian",                   8,   108, 10.4f,     1, 26,  20,    804000, kExtraDefense,       {  75,  150,  220,  310}, "Has never once looked away."},
  {"0175", "Mad Betrayal",               9,   108, 10.3f,     1, 28,  15,   1140000, kExtraDamage,        { 140,  380,  570,  860}, "Smiles on one side only."},
  {"0199", "Snow",                      12,   550,    34,     1, 99,   0,  25000000, kIntPerLevel,        {   5,    6,    7,    8}, "One of the Six Godly Treasures. It quiets every thought."},
  {"4000", "Battle Helmet",              3,    19,     2,     1,  6, 170,     45900, kAttack,             {  50,  210,  320,  470}, "Dented in all the usual places."},
  {"4001", "Trail Blazer",               5,    40,  3.9f,     1, 13,  95,    172000, kExp,                {  28,   70,  100,  150}, "Lights the way for those behind."},
  {"4002", "Soul Hat",                   5,    45,  4.4f,     1, 14,  95,    189000, kTpRegen,            { 260,  680, 1050, 1550}, "Warm, as if someone had just worn it."},
  {"4003", "Rebel Army",                 5,    48,  4.7f,     1, 15,  80,    241000, kCounterChance,      {  12,   22,   29,   40}, "Refuses to sit straight."},
  {"4004", "Hunting Eagle",              6,    55,  5.4f,     1, 17,  60,    353000, kAccuracy,           { 140,  310,  450,  650}, "The feather points at the prey."},
  {"4005", "Cheap Justice",              6,    58,  5.7f,     1, 18,  50,    472000, kGold,               {  40,   85,  120,  180}, "Righting wrongs at reasonable rates."},
  {"4006", "Wisdom Crown",               7,    66,  6.4f,     1, 20,  45,    405000, kInt,                {  60,  130,  200,  300}, "Heavy with second thoughts."},
  {"4007", "Red Command",                8,    74,  7.2f,     1, 22,  40,    551000, kStr,                {  65,  135,  210,  320}, "People obey it, whoever is underneath."},
  {"4008", "Hurried Destruction",        8,    77,  7.5f,     1, 25,  30,    689000, kAttackSpeed,        {   2,    3,    4,    5}, "So much to break, so little time."},
  {"4009", "Begger Hurricane",           9,    91,  8.7f,     1, 27,  20,    904000, kChestDropRate,      {   3,    4,    6,    7}, "Blows into town and leaves with its spare change."},
  {"4010", "Safety First",              11,   178, 17.9f,     1, 45,  20,   2090000, kAilmentResistance,  {  25,   40,   55,   75}, "No accidents since the last one."},
  {"4011", "Rose Ring",                  6,    52,     5,     1, 16,  65,    285000, kHpRegen,            { 300,  730, 1150, 1650}, "Blooms again each morning."},
  {"4012", "Afternoon Painting",         7,    65,  6.3f,     1, 19,  50,    441000, kPotionEffect,       { 210,  440,  630,  880}, "Smells of turpentine and tea."},
  {"4013", "Estella's Bowknot",          8,     0,  9.5f,     1, 23,  40,    650000, kHealEffect,         { 270,  500,  700, 1000}, "She said to bring it back in one piece."},
  {"4014", "Magician",                   8,    85,  8.2f,     1, 26,  20,    907000, kSkillBoost,         {   1,    2,    3,    4}, "The rabbit refuses to move out."},
  {"4015", "Overthrown Power",           9,   111, 10.6f,     1, 29,  15,   1130000, kEnemyHpCut,         {   6,    9,   12,   15}, "It has rolled down many palace steps."},
  {"4016", "Perfect Pitch",              9,   114, 10.8f,     1, 30,  15,   1330000, kCritical,           { 260,  450,  650,  950}, "Hears the one note at which armor cracks."},
  {"4017", "Vengeful Ghost",            10,   123, 12.3f,     1, 40,  20,   1570000, kCounterFullImpact,  {  30,   45,   65,   95}, "It forgets nothing and forgives less."},
  {"4018", "Public Idea",               10,   148, 14.9f,     1, 45,  20,   2170000, kExp,                {  90,  150,  220,  320}, "Everyone's thoughts, under one hat."},
  {"4019", "Ting Hai",                  11,   140, 14.3f,     1, 50,  15,   2180000, kAutoResistance,     {   7,   12,   18,   25}, "Put it on and hear the sea grow calm."},
  {"4020", "Moon's End",                11,   144, 14.7f,     1, 50,  15,   2430000, kConsecutiveAttacks, {   1,    3,    4,    5}, "Beaten from the last sliver of a waning moon."},
  {"4021", "Dragoon",                   12,   155, 15.9f,     1, 60,  10,   4090000, kStrPerLevel,        {   3,    5,    6,    8}, "Made for looking down on dragons."},
  {"4022", "Void Eyes",                 12,   164, 16.9f,     1, 70,  10,   7500000, kNegativeOrvane,     {   1,    2,    3,    4}, "Something else looks out through the slits."},
  {"4023", "Trade War",                 11,   182, 18.7f,     1, 60,  10,   4830000, kGold,               { 110,  190,  260,  390}, "Its victories are counted in ledgers."},
  {"4024", "Ghost Decapitation",        12,   198, 20.3f,     1, 75,  10,   9710000, kCriticalDamage,     { 350,  620,  910, 1300}, "Its owner has no further use for it."},
  {"4025", "Wind Assassin",             12,   172, 17.7f,     1, 83,   6,  15200000, kAutoAcceleration,   {  10,   18,   26,   35}, "Only a draught, the guards said."},
  {"4026", "Billionaire's Hat",          9,   118, 11.2f,     1, 30,  15,   1490000, kGold,               {  70,  120,  170,  250}, "Worth exactly what you owe."},
  {"4027", "Vitamin Helmet",             9,    30,  2.2f,     1, 29,  25,   2516000, kVitPerLevel,        {   4,    5,    6,    8}, "A full day's goodness, worn on the head."},
};

// Some rows trade a low start for steep growth, so compare them at a high level as well as at
// zero. Strategic Retreat starts at 0 with 18.1 a level, Evil Summoning of the same area at 236
// with 14; the first takes the lead at level 58, with 1049.8 against 1048. Glory Hand, from 122 at
// 31.2, likewise passes Accelerator, from 393 at 26.1, at level 54. A small change to a growth
// column moves these crossing points by many levels.
constexpr Row kGloves[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0200", "Leather Gloves",             1,     6,     1,     1,  1, 200,      3300, kStr,                {   1,   35,   50,   70}, "No more blisters."},
  {"0201", "Iron Gloves",                2,    10,  1.2f,     1,  2, 200,     10400, kAccuracy,           {  13,  150,  210,  310}, "Stiff fingers, firm grip."},
  {"0202", "Metal Gloves",               2,    19,  1.7f,     1,  4, 200,     24600, kDex,                {  10,   65,  100,  150}, "Every knuckle is oiled and hinged."},
  {"0203", "Halo Gloves",                3,    31,  2.4f,     1,  6, 170,     56100, kMaxTp,              { 310, 1100, 1550, 2100}, "Leaves a ring of light on all it touches."},
  {"0204", "Killer Gloves",              3,    43,  3.1f,     1,  8, 150,     85400, kCritical,           {  60,  210,  310,  450}, "Leaves no fingerprints."},
  {"0205", "Force Gloves",               4,    55,  3.9f,     1, 10, 130,    102000, kAttack,             {  90,  260,  390,  570}, "Pushes a little before it touches."},
  {"0206", "Speed Gloves",               5,    78,  5.2f,     1, 13,  95,    195000, kDex,                {  35,  100,  150,  240}, "Finished before you meant to start."},
  {"0207", "The Crusades",               5,    92,     6,     1, 15,  80,    209000, kVit,                {  40,  110,  170,  260}, "Marched a long way for a good reason, once."},
  {"0210", "Thief's Gloves",             6,   113,  7.2f,     1, 17,  60,    454000, kGold,               {  35,   85,  115,  170}, "Other people's coins stick to them."},
  {"0211", "Pinky Promise",              6,     0,  9.8f,     1, 19,  50,    419000, kLuk,                {  80,  190,  290,  440}, "Break it and swallow a thousand needles."},
  {"0212", "Infinite Formula",           7,   169, 10.3f,     1, 22,  40,    591000, kInt,                {  65,  135,  210,  320}, "The sum on the cuff never comes to an end."},
  {"0220", "Flashing Light",             7,   152,  9.4f,     1, 20,  45,    462000, kAccuracy,           { 170,  340,  490,  720}, "They are hit before they stop squinting."},
  {"0221", "Lightning",                  8,   153,  9.3f,     1, 23,  40,    696000, kAttackSpeed,        {   1,    2,    3,    4}, "Shaking hands is out of the question."},
  {"0222", "Speed Rules",                8,   190, 11.5f,     1, 24,  35,    673000, kDodge,              { 200,  390,  560,  810}, "The first rule is to be first."},
  {"0223", "Chained Arrow",              8,   191, 11.4f,     1, 26,  20,    887000, kConsecutiveAttacks, {   1,    2,    3,    4}, "Each shot pulls the next one after it."},
  {"0224", "Nightmare Gloves.",          9,   235,    14,     1, 28,  15,   1130000, kCriticalDamage,     { 180,  320,  480,  690}, "They twitch while you sleep."},
  {"0249", "Thunder",                   12,   460,    29,     1, 99,   0,  26000000, kAttackSpeed,        {   6,    7,    8,    9}, "One of the Six Godly Treasures. The sky claps with you."},
  {"5000", "Time Loop",                  4,    71,  4.8f,     1, 12, 100,    170000, kTpRegenSpeed,       {   1,    3,    5,    6}, "Have you not worn these before?"},
  {"5001", "Heaven Lightning",           6,   104,  6.7f,     1, 16,  65,    285000, kStun,               { 100,  270,  370,  500}, "Judgement, delivered by hand."},
  {"5002", "Silver",                     6,   123,  7.8f,     1, 18,  50,    370000, kCurseResistance,    {  75,  160,  210,  300}, "Cold, clean and bad for ghosts."},
  {"5003", "Scout",                      8,   200,    12,     1, 25,  30,    860000, kRareDropRate,       {   2,    4,    6,    9}, "Always first to the good things."},
  {"5004", "Psychology of Rebirth",      9,   223, 13.3f,     1, 27,  20,    856000, kExp,                {  60,  110,  160,  230}, "Letting go is half of the grip."},
  {"5005", "Cross Lock",                 7,   156,  9.6f,     1, 21,  45,    512000, kCounterChance,      {  17,   27,   35,   45}, "Catches a blade and keeps it."},
  {"5006", "Hunter Gloves",              9,   225, 13.4f,     1, 27,  20,    974000, kMaterialDrop,       {   9,   17,   24,   35}, "Knows where the useful parts are."},
  {"5007", "Pirates",                    9,   216, 12.8f,     1, 29,  15,   1050000, kChestDropRate,      {   3,    4,    6,    8}, "No chest stays shut for long."},
  {"5008", "Strategic Retreat",         10,     0, 18.1f,     1, 30,  15,   1310000, kParry,              {  10,   16,   22,   30}, "Waves goodbye at just the right moment."},
  {"5009", "Evil Summoning",            10,   236,    14,     1, 30,  15,   1280000, kTpAbsorb,           {   4,    6,    8,   11}, "Beckons, and something always comes."},
  {"5010", "Battle Gloves",              4,    60,  4.1f,     1, 11, 110,    145000, kStr,                {  30,   90,  140,  220}, "For settling things the short way."},
  {"5011", "Light Fists",                5,    86,  5.7f,     1, 14,  95,    206000, kCritical,           { 110,  280,  400,  590}, "Hit like a sunbeam, only harder."},
  {"5012", "Skill Gloves",               9,   213, 12.6f,     1, 29,  15,   1230000, kSkillBoost,         {   1,    2,    3,    4}, "Practice not included, nor needed."},
  {"5013", "Demon Hand",                10,   258, 15.7f,     1, 35,  25,   1530000, kHpAbsorb,           {   4,    7,    9,   12}, "It may not come off again."},
  {"5014", "Physicalist",               10,   273, 17.1f,     1, 40,  20,   1850000, kStrPerLevel,        {   2,    4,    5,    6}, "Believes only in what it can punch."},
  {"5015", "Walking Dead",              10,   274, 17.1f,     1, 40,  20,   1740000, kAutoHeal,           {  13,   24,   35,   45}, "Keeps going long after it should."},
  {"5016", "Silver Conductor",          10,   276, 17.2f,     1, 40,  20,   1690000, kDexPerLevel,        {   2,    4,    5,    6}, "The whole battle follows its beat."},
  {"5017", "Gold Glory",                10,   353, 22.5f,     1, 45,  20,   2750000, kGold,               {  90,  150,  220,  320}, "All that it touches can be sold."},
  {"5018", "Ghost Hunter",              11,   377, 24.5f,     1, 50,  15,   2130000, kEnemyHpCut,         {   8,   12,   16,   20}, "Gets a grip on things that have none."},
  {"5019", "Black Meteor",              11,   368, 23.8f,     1, 50,  15,   2300000, kCriticalDamage,     { 260,  460,  680,  980}, "Fell from the sky, already clenched."},
  {"5020", "Legend Gloves",             11,   394, 25.8f,     1, 60,  10,   4110000, kLegendDropRate,     {   5,    8,   11,   15}, "The stories leave out the best parts."},
  {"5021", "Accelerator",               12,   393, 26.1f,     1, 75,  10,  11200000, kAttackSpeed,        {   4,    5,    7,    9}, "There is no brake."},
  {"5022", "Bomb Disposal Officer",     10,   236, 13.9f,     1, 30,  15,   1170000, kAilmentResistance,  {  20,   30,   45,   60}, "Ten fingers in, ten fingers out."},
  {"5023", "Thruster",                  11,   410, 26.8f,     1, 60,  10,   4490000, kExtraDamage,        { 230,  620,  930, 1400}, "Stand clear of the elbow."},
  {"5024", "Swordsman's Hand",          12,   378,    25,     1, 70,  10,   8330000, kConsecutiveAttacks, {   2,    3,    4,    5}, "Ten thousand mornings of practice."},
  {"5025", "Glory Hand",                12,   122, 31.2f,     1, 83,  12,  82200000, kStrPerLevel,        {   3,    4,    5,    7}, "Raised in victory before the fight begins."},
};

// Two rows start at 0 and mean different things by it. Thought Puppet gains 15.3 a level and
// catches up with enhancement, while Guardian Dance gains 2.2 and stays low: at level 50 it has
// 110, where Hagakure has 1573. It is meant to be worn for its parry, which climbs from 10 to 40.
// Dirty Track puts its price into the fixed effect instead, with a good main stat of 480 and a
// defense of -3000 that turns to 10 at the first awakening.
constexpr Row kShoes[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0250", "Leather Boots",              1,     6,     1,     1,  1, 200,      4250, kMaxHp,              {  20,  200,  300,  450}, "Already broken in, by someone else."},
  {"0251", "Iron Boots",                 2,     9,  1.1f,     1,  2, 200,      9290, kDefense,            {  15,  160,  250,  360}, "Everyone hears you coming."},
  {"0252", "Metal Boots",                3,    23,  1.8f,     1,  5, 200,     40200, kVit,                {  13,   70,  105,  160}, "Never stub a toe again."},
  {"0253", "Sky Boots",                  3,    37,  2.7f,     1,  8, 150,     82300, kDodge,              {  60,  210,  310,  450}, "The soles never get dirty."},
  {"0254", "Gold Boots",                 4,    54,  3.8f,     1, 11, 110,    174000, kGold,               {  23,   65,   90,  135}, "Every step costs a little."},
  {"0255", "Platinum Boots",             5,    77,  5.1f,     1, 14,  95,    197000, kExtraDefense,       {  40,  105,  150,  210}, "Too fine for mud, too strong to mind it."},
  {"0256", "Mercenary Boots",            6,   100,  6.5f,     1, 17,  60,    299000, kAttack,             { 160,  340,  520,  760}, "They march for whoever pays the cobbler."},
  {"0260", "Bunny Dance",                5,    68,  4.6f,     1, 13,  95,    160000, kLuk,                {  35,  100,  150,  240}, "Two lucky feet are better than one."},
  {"0261", "Silverline",                 7,   124,  7.9f,     1, 20,  45,    425000, kDex,                {  60,  130,  200,  300}, "Leaves a thin bright trail."},
  {"0262", "Desperate Heinz",            8,   162,    10,     1, 23,  40,    585000, kCriticalDamage,     { 140,  280,  420,  600}, "Heinz ran the wrong way, and won."},
  {"0270", "Fire Boots",                 6,   119,  7.6f,     1, 19,  50,    364000, kExtraDamage,        {  90,  290,  440,  660}, "Standing still is not an option."},
  {"0271", "Psionicist",                 6,    93,  6.1f,     1, 16,  65,    252000, kTpRegen,            { 300,  730, 1150, 1650}, "They step aside before you think of it."},
  {"0272", "Destruction Boost",          7,   133,  8.4f,     1, 21,  45,    477000, kStr,                {  60,  135,  200,  310}, "The road is not usable afterwards."},
  {"0273", "Metal Colossus",             7,   151,  9.4f,     1, 22,  40,    600000, kStunResistance,     {  90,  180,  240,  340}, "The ground does the dodging."},
  {"0274", "Flipper",                    6,   111,  7.1f,     1, 18,  50,    361000, kSlowResistance,     {  75,  160,  210,  300}, "Graceful in water. Only in water."},
  {"0280", "Phantom",                    8,   165,    10,     1, 26,  20,    828000, kParry,              {   6,   10,   14,   18}, "The footprints turn up the next day."},
  {"0281", "Thought Puppet",             9,     0, 15.3f,     1, 28,  15,   1170000, kAutoAcceleration,   {   7,   13,   19,   26}, "Someone else is pulling the strings, and well."},
  {"0299", "Fog",                       12,   480,    28,     1, 99,   0,  29500000, kLukPerLevel,        {   5,    6,    7,    8}, "One of the Six Godly Treasures. Here, and then not."},
  {"5500", "Demon Dance",                4,    47,  3.3f,     1, 10, 130,     98600, kCritical,           {  80,  230,  340,  490}, "The music never quite stops."},
  {"5501", "Ghost Shoes",                5,    84,  5.5f,     1, 15,  80,    210000, kCurseResistance,    {  60,  140,  190,  270}, "They walk the halls at night, empty."},
  {"5502", "Underground Socks",          8,   174, 10.7f,     1, 24,  35,    671000, kPoisonResistance,   { 100,  190,  260,  360}, "After these, no poison impresses you."},
  {"5503", "Hades' Punishment",          9,   241, 14.1f,     1, 30,  15,   1270000, kEnemyHpCut,         {   6,    9,   12,   15}, "Made for a very long walk downwards."},
  {"5504", "Dirty Track",               11,   480, 27.1f,     1, 40,  10,    635881, kDefense,            {-3000,   10,  100,  800}, "Slippery in every sense."},
  {"5505", "Mist Field",                 2,    18,  1.6f,     1,  4, 200,     23900, kDodge,              {  28,  170,  240,  360}, "Damp with a morning that never ends."},
  {"5506", "Falling Shadow",             3,    33,  2.5f,     1,  7, 160,     58900, kLuk,                {  18,   75,  115,  180}, "Lands without a sound."},
  {"5507", "Magic Boost Shoes",          5,    62,  4.3f,     1, 12, 100,    138000, kExtraTp,            {  60,  160,  230,  320}, "A spell in every step."},
  {"5508", "Tornado",                    7,   128,  8.1f,     1, 20,  45,    414000, kSlowResistance,     {  85,  170,  230,  320}, "One pirouette can level a barn."},
  {"5509", "Ancient Knight",             8,   177, 10.8f,     1, 25,  30,    684000, kExtraDefense,       {  75,  150,  210,  300}, "Still standing guard over a vanished door."},
  {"5510", "South Cross",                9,   226, 13.3f,     1, 29,  15,   1090000, kLegendDropRate,     {   3,    5,    7,   10}, "Four stars on the heel point the way."},
  {"5511", "Dimensional Chaos",         10,   244, 14.5f,     1, 35,  25,   1530000, kAutoResistance,     {   5,   10,   14,   20}, "The left one is in another world."},
  {"5512", "Sword Betrayal",            10,   262, 15.7f,     1, 40,  20,   1960000, kCounterFullImpact,  {  30,   45,   65,   95}, "While they watch the sword, kick."},
  {"5513", "Fool King",                 10,   280,    17,     1, 45,  20,   1860000, kLukPerLevel,        {   3,    4,    5,    6}, "He stumbled all the way to the throne."},
  {"5514", "Straight Forward",          11,   316, 19.4f,     1, 50,  15,   2480000, kAttackSpeed,        {   3,    4,    5,    7}, "Turning was left out to save weight."},
  {"5515", "Fortune Land",              11,   311, 19.1f,     1, 50,  15,   2500000, kChestDropRate,      {   4,    5,    8,   11}, "They trip over treasure."},
  {"5516", "Snowy Memory",              12,   334, 20.6f,     1, 60,  10,   4610000, kAutoHeal,           {  17,   30,   45,   55}, "Warm as a winter long ago."},
  {"5517", "Void",                      12,   347, 21.4f,     1, 60,  10,   4370000, kParry,              {  11,   17,   23,   30}, "There is nothing there to hit."},
  {"5518", "Disorder",                  12,   378, 22.7f,     1, 70,  10,   7660000, kConsecutiveAttacks, {   2,    3,    4,    5}, "Not even you know your next step."},
  {"5519", "Dreamy Froth",              12,   376, 22.4f,     1, 75,  10,   9670000, kAilmentResistance,  {  35,   60,   80,  110}, "Troubles burst like bubbles underfoot."},
  {"5520", "Lava Boots",                 9,   204, 12.2f,     1, 27,  20,    963000, kExtraDamage,        { 135,  370,  560,  840}, "Brings its own floor."},
  {"5521", "Hagakure",                  12,   398, 23.5f,     1, 80,   8,  12300000, kDexPerLevel,        {   4,    6,    8,   10}, "Hidden among the leaves, ready for anything."},
  {"5522", "Guardian Dance",            12,     0,  2.2f,     1, 83,  12,   2220000, kParry,              {  10,   20,   30,   40}, "No need to run when every blow is turned aside."},
};

// Numbers are small here, so fractions of growth matter. Telescope, from 14 at 1.9 a level, draws
// level with World's Fundament, from 32 at 1.7, exactly at level 90, where both have 185.
// Wandering in the Universe is the reverse of a slow starter: 666 at once but 0.1 a level, so
// Cutter, from 97 at 3.3, passes it only at level 178. Dorve Pali has a growth of 0 and stays at 1
// however far it is enhanced.
constexpr Row kAccessories[] = {
  // id    name                      stars  value  /level   secs area  /200       sell  fixed effect         by awakening level        text
  {"0300", "Ring",                       1,     1,  0.3f,     1,  1, 170,     11250, kLuk,                {   1,   40,   70,  120}, "It is round, and it is yours."},
  {"0301", "Iron Ring",                  2,     3,  0.4f,     1,  3, 200,     25900, kStr,                {   7,   60,   90,  140}, "Turns your finger grey and your punch hard."},
  {"0302", "Elf Ring",                   3,     6,  0.6f,     1,  6, 170,     63700, kDex,                {  15,   70,  110,  170}, "Grown on a branch, not cast."},
  {"0303", "Icy Rose",                   4,    11,  0.8f,     1, 10, 130,    140000, kSlowResistance,     {  40,  115,  160,  220}, "Picked in a frost that never thawed."},
  {"0304", "Star Shard",                 5,    15,     1,     1, 13,  95,    263000, kExp,                {  28,   70,  100,  150}, "Still warm from the fall."},
  {"0305", "Purple Metal",               6,    19,  1.2f,     1, 16,  65,    404000, kExtraDefense,       {  45,  115,  160,  230}, "No furnace has been able to melt it."},
  {"0306", "Lucky Bell",                 6,    23,  1.3f,     1, 18,  50,    499000, kLuk,                {  50,  120,  190,  280}, "Rings just before something good."},
  {"0310", "Heirographen Necklace",      6,    26,  1.4f,     1, 19,  50,    640000, kInt,                {  55,  125,  190,  290}, "The inscription is mostly warnings."},
  {"0311", "Fairy Stone Necklace",       7,    29,  1.6f,     1, 21,  45,    705000, kHealEffect,         { 160,  310,  440,  630}, "Giggles when you are hurt, then helps."},
  {"0312", "Battle Talent Guide",        8,     0,  2.2f,     1, 24,  35,    938000, kExp,                {  80,  150,  220,  320}, "Chapter one: hit first."},
  {"0313", "Time Traveller",             8,    35,  1.7f,     1, 26,  20,   1140000, kAttackSpeed,        {   2,    3,    4,    5}, "Always a moment ahead."},
  {"0314", "Fused Crystals",             9,    44,     2,     1, 29,  15,   1710000, kGemDropRate,        {   5,    8,   12,   16}, "Seven stones that refused to part."},
  {"0320", "Hero Carnet",               12,   170,  5.5f,     1, 99,   1,  28146299, kAttackSpeed,        {   3,    4,    5,    6}, "The record of one who paid it all back."},
  {"0350", "Iris.",                     12,   175,  4.7f,     1, 99,   0,  27000000, kConsecutiveAttacks, {   2,    3,    4,    5}, "One of the Six Godly Treasures. Every colour strikes at once."},
  {"4500", "Thunder Ring",               2,     4,  0.5f,     1,  4, 200,     38000, kStun,               {  22,  150,  210,  280}, "Makes your hair stand on end."},
  {"4501", "Hell Beads.",                3,     7,  0.6f,     1,  7, 160,     87000, kCurseResistance,    {  26,  100,  135,  190}, "Count them and get a new number each time."},
  {"4502", "Rod Calling",                3,     9,  0.7f,     1,  8, 150,    108000, kTpGain,             {  60,  210,  310,  420}, "Power comes when it is called."},
  {"4503", "Public Card",                4,    10,  0.7f,     1,  9, 140,    164000, kGold,               {  19,   60,   85,  125}, "Accepted everywhere except by your bank."},
  {"4504", "Art Knife",                  4,    14,  0.9f,     1, 12, 100,    214000, kCritical,           {  95,  260,  370,  540}, "For fine detail work."},
  {"4505", "Bandit DX",                  5,    18,  1.1f,     1, 15,  80,    392000, kGold,               {  35,   75,  110,  160}, "The deluxe edition, with eyeholes."},
  {"4506", "Fate Dice",                  6,    21,  1.2f,     1, 17,  60,    485000, kRareDropRate,       {   2,    3,    5,    7}, "Loaded, for once in your favour."},
  {"4507", "World's Fundament.",         8,    32,  1.7f,     1, 22,  40,    808000, kExtraHp,            { 115,  230,  320,  450}, "Everything else rests on this."},
  {"4508", "Silver Heart",               8,    37,  1.9f,     1, 25,  30,   1050000, kHpRegenPercent,     { 200,  350,  490,  700}, "Beats slowly and never tires."},
  {"4509", "Gold Heart",                 9,    47,  2.1f,     1, 28,  15,   2120000, kGold,               {  65,  115,  160,  240}, "Generous to a fault."},
  {"4510", "Smart Bomb",                10,    88,  3.1f,     1, 45,  20,   3170000, kEnemyHpCut,         {   8,   11,   15,   19}, "Knows exactly whom it is for."},
  {"4511", "Linear Bomb",               10,    88,  3.2f,     1, 45,  20,   2630000, kCriticalDamage,     { 240,  430,  640,  920}, "Explodes in one direction. Check which."},
  {"4512", "Holy Ring",                 11,    89,     3,     1, 50,  15,   3280000, kAutoHeal,           {  15,   27,   40,   50}, "A promise that is kept every five seconds."},
  {"4513", "Drak Ring",                 11,    89,     3,     1, 50,  15,   3370000, kHpAbsorb,           {   5,    8,   11,   15}, "The engraver worked without a light."},
  {"4514", "Cutter",                    11,    97,  3.3f,     1, 50,  15,   3150000, kExtraDamage,        { 200,  550,  820, 1250}, "Thin enough to slip between two seconds."},
  {"4515", "Noise Cancellation",        12,   109,  3.4f,     1, 60,  10,   5480000, kAilmentResistance,  {  30,   50,   70,   95}, "Curses cannot hurt if you never hear them."},
  {"4516", "Twin Star",                  5,    16,     1,     1, 14,  95,    272000, kCritical,           { 110,  280,  400,  590}, "Where one goes, the other follows."},
  {"4517", "Battle Amulet",              4,    12,  0.8f,     1, 11, 110,    183000, kAttack,             { 100,  270,  410,  600}, "Grows warm before a fight."},
  {"4518", "Fortune Amulet",             6,    20,  1.2f,     1, 16,  65,    405000, kLuk,                {  45,  115,  170,  270}, "Its last owner never needed it."},
  {"4519", "Earth Seal",                 7,    26,  1.5f,     1, 20,  45,    616000, kVit,                {  60,  130,  200,  300}, "Signed by the mountains."},
  {"4520", "Ocean Beads",                7,    30,  1.6f,     1, 21,  45,    740000, kTpRegenPercent,     { 160,  310,  440,  630}, "Each one holds a tide."},
  {"4521", "Prisoner Shackle",           8,    32,  1.7f,     1, 22,  40,    910000, kStunResistance,     {  90,  180,  240,  340}, "After this, nothing else can hold you."},
  {"4522", "Telescope",                  5,    14,  1.9f,     1, 22,  40,    121500, kClairvoyance,       {   1,    2,    3,    4}, "See trouble while it is still small."},
  {"4523", "Toilet Paper",               8,     0,  2.1f,     1, 23,  40,    880000, kPotionEffect,       { 390,  750, 1050, 1500}, "Priceless at the right moment."},
  {"4524", "Ancient Compass",            8,    34,  1.7f,     1, 25,  30,   1110000, kChestDropRate,      {   2,    4,    5,    7}, "North is of no interest to it."},
  {"4525", "Snow Grass",                 9,    43,     2,     1, 27,  20,   1480000, kHealEffect,         { 210,  370,  520,  740}, "Grows where nothing else dares."},
  {"4526", "Metal Matter",              10,    45,     2,     1, 30,  15,   1740000, kMatterHunter,       {   1,    2,    3,    4}, "Like calls to like."},
  {"4527", "Holy Wing",                 10,    70,  1.4f,     1, 40,  12,   1171500, kAutoHeal,           {  15,   30,   40,   50}, "Lifts you up whenever you fall."},
  {"4528", "Wandering in the Universe", 12,   666,  0.1f,     1, 50,   8,    666666, kMaterialDrop,       {5000, 8400, 12600, 530000}, "Gathers a little dust from every star."},
  {"4529", "Ninja Scroll",              10,    55,  2.2f,     1, 35,  25,   2320000, kParry,              {   8,   12,   16,   22}, "The page on vanishing is missing."},
  {"4530", "Growth Record",             10,     0,  3.5f,     1, 40,  20,   2790000, kExp,                { 125,  210,  300,  440}, "Every notch on the doorpost, written down."},
  {"4531", "Hitter",                    12,   105,  3.3f,     1, 60,  10,   6300000, kConsecutiveAttacks, {   2,    3,    4,    5}, "Once more, with feeling."},
  {"4532", "Entity",                    12,   108,  3.4f,     1, 60,  10,   5350000, kVitPerLevel,        {   3,    5,    6,    8}, "It exists very firmly."},
  {"4533", "Cult Sophistry",            12,   124,  3.6f,     1, 70,  10,  13200000, kIntPerLevel,        {   3,    5,    7,    9}, "Wrong on every page, and yet it works."},
  {"4534", "Telepath Ring",             12,   143,     4,     1, 75,  10,  16700000, kLegendDropRate,     {   5,    9,   13,   18}, "Overhears where monsters keep their best."},
  {"4535", "Negative Orvane",           12,   170,  5.5f,     1, 99,   0, 150000000, kChestDropRate,      {  20,   22,   25,   30}, "A gem turned inside out. Treasure falls into it."},
  {"4536", "Dorve Pali",                 1,     1,     0,     1, 99,   0,     65535, kMaxHp,              {   1, 8999, 14000, 32767}, "For #01dummy."},
  {"4537", "Zero Memory",               12,   124,  3.6f,     1, 70,  10,  12400000, kAutoResistance,     {   9,   16,   22,   30}, "Forgets every wound at once."},
  {"4538", "Star Beast",                 9,    52,  2.3f,     1, 30,  15,   1650000, kCriticalDamage,     { 190,  340,  500,  720}, "A small constellation with a big bite."},
  {"4539", "Lethal Rose",               10,    74,  2.8f,     1, 40,  20,   2490000, kEnemyHpCut,         {   7,   11,   14,   18}, "The scent alone does half the work."},
  {"4540", "Sun Rose",                  10,    78,     3,     1, 40,  20,   2330000, kHpRegenSpeed,       {   5,    7,    9,   12}, "It is always noon among its petals."},
  {"4541", "Fire Majesty",              12,   136,  3.6f,     1, 80,   8,  17200000, kStrPerLevel,        {   4,    6,    8,   10}, "Flames bow as it passes."},
  {"4542", "Somersault Cloud",          12,   142,  3.7f,     1, 83,   6,  22200000, kAutoAcceleration,   {  10,   18,   26,   35}, "A thousand leagues in a single tumble."},
  {"4543", "Destructive Falcula",        9,    53,  2.4f,     1, 30,  15,   1660000, kExtraDamage,        { 150,  400,  600,  900}, "All that was left of the beast, and still sharp."},
  {"4544", "White Lily",                12,     3,  1.2f,     1, 60,   7,   3500000, kLukPerLevel,        {   3,    4,    6,    8}, "Fortune favours the gentle."},
};

// The starter kit: a weapon, an armor and a helmet.
constexpr Row kStarters[] = {
  {"6000", "Rusty Sword",                1,     1,     1,  0.7f, 40,   3,         2, kNone,               {   0,    0,    0,    0}, "The one thing the bailiffs left behind."},
  {"6001", "Rags",                       1,     1,     1,     1, 40,   3,         2, kNone,               {   0,    0,    0,    0}, "Mostly held together by habit."},
  {"6002", "Hat with Holes",             1,     1,     1,     1, 40,   3,         2, kNone,               {   0,    0,    0,    0}, "Excellent ventilation."},
};
// clang-format on

// The Lizard Ax is of a kind of its own, so monsters never drop it and only boxes and the merchant have it.
constexpr std::string_view kLizardAx = "0061";
// Goes into ITEM_ELEM in place of inv_kind::kEquipment, so code that selects rows by that kind
// passes over the ax. Its slot is still the weapon slot, and labels that go by the slot treat it
// like any other sword. The area 9 and the chance of 160 in its row have no say in monster drops
// while this kind is set; they would start to count if the exception were removed.
constexpr int kLizardAxKind = 5;

// The rows whose stall flag is off.
constexpr std::string_view kNotOnStalls[] = {"0100", "0149", "0199", "0249", "0299", "0350", "5004", "5009",
                                             "5014", "5019", "5020", "5021", "5022", "5023", "5024", "5025"};

// Joins a short row with the slot of its table. The row itself does not know its slot, so the
// caller's argument alone decides it. For Bronze Sword and the weapon slot this gives one star, a
// value of 14, a growth of 1, 0.7 s, a stall flag of 1 and the effect values 1, 50, 80 and 150.
// Rain, 0100, is found in kNotOnStalls and gets a stall flag of 0. The texts are copied, so the
// item owns its strings.
ITEM_C to_item(const Row& row, EQ_SLOT slot) {
  // Designated initialisers must keep the order in which ITEM_C declares its members, or the code
  // does not compile. A member that is left out is not reported as an error but takes its default,
  // so a new column needs an entry both in Row and here. ITEM_DESTROY and ITEM_SC_FLG are the same
  // for all equipment and hence have no column. The effect values are spread by hand: index 0 goes
  // to ITEM_UQ_VALUE, and index 3 to ITEM_UQ_VALUE4.
  return {
      .ITEM_ID = std::string(row.id),
      .ITEM_NAME = std::string(row.name),
      .ITEM_RARE = row.stars,
      .ITEM_ELEM = row.id == kLizardAx ? kLizardAxKind : inv_kind::kEquipment,
      .ITEM_EQ_ELEM = slot,
      .ITEM_VALUE = row.value,
      .ITEM_SELL = row.sell,
      .ITEM_DETAIL = std::string(row.text),
      .ITEM_ROTEN = std::ranges::count(kNotOnStalls, row.id) == 0 ? 1 : 0,
      .ITEM_DESTROY = 1,
      .ITEM_STRONG_ADD = row.per_level,
      .ITEM_SC_FLG = false,
      .ITEM_UQ_OPNO = row.fixed_effect,
      .ITEM_UQ_VALUE = row.effect_values[0],
      .ITEM_UQ_VALUE2 = row.effect_values[1],
      .ITEM_UQ_VALUE3 = row.effect_values[2],
      .ITEM_UQ_VALUE4 = row.effect_values[3],
      .ITEM_SPD = row.interval,
      .ITEM_DR_AREA = row.area,
      .ITEM_DR_KEISU = row.chance,
  };
}

// Lays the tables end to end: 114 weapons, 59 armors, 48 helmets, 43 gloves, 41 shoes, 59
// accessories and 3 starters, 367 rows in all. The result is sorted neither by id nor wholly by
// slot: 3067 stands before 0090, and the starter weapon comes after the accessories. A reader who
// wants one slot has to filter by ITEM_EQ_ELEM, and one who wants an id has to look it up; a
// binary search would miss rows.
std::vector<ITEM_C> build_rows() {
  // Grows as rows are added, and may move its contents while doing so. Nothing keeps a pointer to
  // an item during the build, so this does no harm; views are handed out after the last row is in.
  std::vector<ITEM_C> items;
  // Takes a span because the tables are arrays of different lengths, which one parameter of array
  // type could not accept; the length travels with the span, so no count has to be kept up by
  // hand. The vector is captured by reference: a copy would collect the rows and then be thrown
  // away. The lambda is used within this function alone, so the reference cannot outlive the
  // vector.
  const auto add = [&items](std::span<const Row> rows, EQ_SLOT slot) {
    // Keeps the order of the table, so the place of a line in the source is also its place among
    // the items of that slot. The temporary from to_item() is moved into the vector, and its
    // strings are not copied a second time.
    for (const Row& row : rows) items.push_back(to_item(row, slot));
  };
  // This pairing is the one place where a weapon row becomes a weapon. Both arguments would accept
  // another table or another slot, so a mix-up compiles. The slot then steers much else: the name
  // of the main stat, the bag the piece goes into, and the material a chest pays. Weapons take the
  // places 0 to 113.
  add(kWeapons, eq_slot::kWeapon);
  // Places 114 to 172. The negative values of 0142 and 3523 pass through unchanged as signed
  // numbers; nothing here clamps them.
  add(kArmor, eq_slot::kArmor);
  // Places 173 to 220. Helmets share the label "Defense+" with armor, so a row that ended up in
  // the wrong one of these two tables would look right in the stat line and betray itself by its
  // slot alone.
  add(kHelmets, eq_slot::kHelmet);
  // Places 221 to 263. Eleven of the sixteen ids in kNotOnStalls are gloves, 0249 and ten from the
  // 5000 run, which leaves 32 gloves with a stall flag of 1.
  add(kGloves, eq_slot::kGloves);
  // Places 264 to 304. Fog, 0299, is the one pair of shoes listed in kNotOnStalls; the other 40
  // get a stall flag of 1.
  add(kShoes, eq_slot::kShoes);
  // Places 305 to 363. main_stat_line() tells REV whether a piece is an accessory, so this slot
  // also changes how the reborn bonus is written or worked out, and not just the stat's name.
  add(kAccessories, eq_slot::kAccessory);
  // Starters are of mixed slots, so they cannot go through add(), which gives one slot to a whole
  // table. They come last, at places 364 to 366. There are none for gloves, shoes and accessories.
  for (const EQ_SLOT slot : {eq_slot::kWeapon, eq_slot::kArmor, eq_slot::kHelmet}) {
    // Uses the slot number as the index, so weapon, armor and helmet have to be 0, 1 and 2, in the
    // order of the rows in kStarters. The access is unchecked: adding a further slot to the loop
    // without a row would read past the end of the array, and swapping two rows would give the
    // rags to the weapon slot.
    items.push_back(to_item(kStarters[slot], slot));
  }
  // A returned local is moved or built in place, so the rows are not copied on the way into the
  // static of equipment_rows().
  return items;
}

}  // namespace

// Gives a view, not a copy: calls are cheap after the first, and each returns the same rows at the
// same addresses. Pointers and references into them stay good while the program runs, because the
// vector is const and never grows again. Callers that want to alter an item have to copy it first.
// The span does not keep the vector alive, which matters just for code that runs during the
// program's shutdown.
std::span<const ITEM_C> equipment_rows() {
  // Built when the function is first called, and not when the program loads. An initialiser in
  // another source file may therefore call it and still find finished rows, which a
  // namespace-scope vector could not promise, since the order between files is not fixed. The
  // language also makes a second thread wait while the first is building, so build_rows() runs
  // once.
  static const std::vector<ITEM_C> rows = build_rows();
  // The vector converts to a span of its pointer and length, and no item is copied.
  return rows;
}
