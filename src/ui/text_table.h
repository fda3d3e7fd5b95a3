// Texts that tables and several windows share: refusals, artifact, fruit and stage names, and the town idler's lines.
// Each is named after the feature that owns it. A message that one window alone shows stays in that window.
#pragma once

namespace TEXT_C {

// clang-format off
// The hole in the cellar.
inline constexpr char AnaScript_0[] = "There are some cracks on the floor.";

// Save transfer.
inline constexpr char AnChangeScript_0[] = "You can only use this feature in the town.";
inline constexpr char AnChangeScript_1[] = "Input error.";

// Storage: what follows a piece's name, by rank.
inline constexpr char ARCScript_0[] = " [Common]";
// The leading space belongs to the text, so it can be put straight after a name: "Sword" becomes
// "Sword [Rare]".
inline constexpr char ARCScript_1[] = " [Rare]";
// Legend is 2 and Epic is 3. Swapping them to suit another idea of rarity would mislabel every
// piece of both ranks.
inline constexpr char ARCScript_2[] = " [Legend]";
inline constexpr char ARCScript_3[] = " [Epic]";

// Storage: depositing. The six cases are the equipment slots.
inline constexpr char ArcSetScript_0[] = "You deposited the equipment.";
// This number and the 0 above tell outcomes apart and are not slots; only the CASE names count
// slots.
inline constexpr char ArcSetScript_1[] = "You can't deposit the equipped items.";
// Slots run weapon, armor, helmet, gloves, shoes, accessory. The messages for a full inventory
// keep the same order from 35 on, so slot 2 is CASE_2 here and ContinueObject_37 there.
inline constexpr char ArcSetScript_CASE_0[] = "Can't deposit more Weapons.";
inline constexpr char ArcSetScript_CASE_1[] = "Can't deposit more Armors.";
inline constexpr char ArcSetScript_CASE_2[] = "Can't deposit more Helmets.";
inline constexpr char ArcSetScript_CASE_3[] = "Can't deposit more Gloves.";
inline constexpr char ArcSetScript_CASE_4[] = "Can't deposit more Shoes.";
// The last slot. Consumables and other items have no text here, though they do have one for a full
// inventory.
inline constexpr char ArcSetScript_CASE_5[] = "Can't deposit more Accessories.";

// Pet breeding.
inline constexpr char BreederScript_0[] = "Didn't select the Pets to be exchanged.";
// The 3 is fixed in the text, so a change to the number of pets has to be made here as well.
inline constexpr char BreederScript_1[] = "3 Pets have to be assigned.";

// Composing.
inline constexpr char ComposeScript_0[] = "Already set to Equipment 1 or Equipment2.";
// Says much the same as ArcSetScript_1, but under its own name, so either wording can change
// without the other.
inline constexpr char ComposeScript_1[] = "Can't select the equipped items.";
inline constexpr char ComposeScript_2[] = "No enough Exotic Synthesizers.";

// Artifact names, by artifact id.
inline constexpr char ContinueObject_0[] = "Artifact of Health";
// The number is the id itself, with no offset. These are separate arrays and cannot be indexed at
// run time, so a table has to list them, and its order must then match the ids.
inline constexpr char ContinueObject_1[] = "Artifact of Spirit";
inline constexpr char ContinueObject_2[] = "Artifact of Attack";
inline constexpr char ContinueObject_3[] = "Artifact of Defense";
inline constexpr char ContinueObject_4[] = "Artifact of Accuracy";
inline constexpr char ContinueObject_5[] = "Artifact of Dodge";
inline constexpr char ContinueObject_6[] = "Artifact of Endurance";
inline constexpr char ContinueObject_7[] = "Artifact of Prayer";
inline constexpr char ContinueObject_8[] = "Artifact of Offense";
// Not the same artifact as Guard, which is id 23.
inline constexpr char ContinueObject_9[] = "Artifact of Guardian";
inline constexpr char ContinueObject_10[] = "Artifact of Chase";
inline constexpr char ContinueObject_11[] = "Artifact of Critical";
inline constexpr char ContinueObject_12[] = "Artifact of Healing";
inline constexpr char ContinueObject_13[] = "Artifact of Poison Resistance";
inline constexpr char ContinueObject_14[] = "Artifact of Paralysis Resistance";
inline constexpr char ContinueObject_15[] = "Artifact of Health Regeneration";
inline constexpr char ContinueObject_16[] = "Artifact of Spirit Regeneration";
inline constexpr char ContinueObject_17[] = "Artifact of Recovery";
inline constexpr char ContinueObject_18[] = "Artifact of Shield";
inline constexpr char ContinueObject_19[] = "Artifact of Determination";
// Easily mixed up with Chase, which is id 10.
inline constexpr char ContinueObject_20[] = "Artifact of Pursuit";
inline constexpr char ContinueObject_21[] = "Artifact of Power";
inline constexpr char ContinueObject_22[] = "Artifact of Wisdom";
inline constexpr char ContinueObject_23[] = "Artifact of Guard";
inline constexpr char ContinueObject_24[] = "Artifact of Dexterity";
inline constexpr char ContinueObject_25[] = "Artifact of Luck";
inline constexpr char ContinueObject_26[] = "Artifact of Experience";
inline constexpr char ContinueObject_27[] = "Artifact of Fortune";
// Spirit comes before Health in this pair, the reverse of 0 and 1 and of 15 and 16.
inline constexpr char ContinueObject_28[] = "Artifact of Max Spirit";
// The last artifact: 30 already belongs to a fruit, so a further id could not keep number and id
// equal.
inline constexpr char ContinueObject_29[] = "Artifact of Max Health";

// Fruit names.
inline constexpr char ContinueObject_30[] = "Grapes";
// Counted from 0, fruit n is 30 + n, so fruit 1 is 31 and the last, fruit 4, is 34.
inline constexpr char ContinueObject_31[] = "Apples";
inline constexpr char ContinueObject_32[] = "Oranges";
inline constexpr char ContinueObject_33[] = "Lemons";
inline constexpr char ContinueObject_34[] = "Melons";

// A full inventory: the six equipment slots, then consumables, then other items.
inline constexpr char ContinueObject_35[] = "Weapon inventory is full.";
// A slot's message is 35 + the slot: armor is slot 1 and gives 36.
inline constexpr char ContinueObject_36[] = "Armor inventory is full.";
inline constexpr char ContinueObject_37[] = "Helmet inventory is full.";
inline constexpr char ContinueObject_38[] = "Glove inventory is full.";
inline constexpr char ContinueObject_39[] = "Shoes inventory is full.";
inline constexpr char ContinueObject_40[] = "Accessory inventory is full.";
// Past the equipment: 35 + 5 is the last slot, so 41 and 42 need a case of their own or a count
// that runs on to 7.
inline constexpr char ContinueObject_41[] = "Expendable inventory is full.";
inline constexpr char ContinueObject_42[] = "Others inventory is full.";

// What the town idler says.
inline constexpr char ContinueObject_43[] = "I'm busy pretending I'm busy.";
// Line n, counted from 0, is 43 + n. There are 18 of them, so a choice has to stay within 0 to 17;
// 18 would already give the name of a stage.
inline constexpr char ContinueObject_44[] = "I'm preoccupied with the jigsaw game.";
inline constexpr char ContinueObject_45[] = "Busy, busy, busy... Leave me alone.";
inline constexpr char ContinueObject_46[] = "This TV show is great.";
inline constexpr char ContinueObject_47[] = "I have been playing video games all night, so you know...";
inline constexpr char ContinueObject_48[] = "Wow, instant noodles are amazing!";
inline constexpr char ContinueObject_49[] = "I just don't wanna do anything.";
inline constexpr char ContinueObject_50[] = "I'm busy with this crossword game.";
inline constexpr char ContinueObject_51[] = "I'm watching a wrestling game.";
inline constexpr char ContinueObject_52[] = "I have probably the best inspiration of video gaming ever!";
inline constexpr char ContinueObject_53[] = "You know, I'm also a busy bounty hunter.";
inline constexpr char ContinueObject_54[] = "I'm busy with lottery tickets.";
inline constexpr char ContinueObject_55[] = "Hangover, damn hangover...";
inline constexpr char ContinueObject_56[] = "Hahaha, I'm watching a stupid movie.";
inline constexpr char ContinueObject_57[] = "Just... just go away please.";
// The sum is plain text and follows no value in the code.
inline constexpr char ContinueObject_58[] = "This part-time job at the Cafe offers 780 Golds per hour.";
inline constexpr char ContinueObject_59[] = "I'm busy having my break!";
// By the rule for stages this would be stage 0, but stages count from 1, so 60 is still the
// idler's.
inline constexpr char ContinueObject_60[] = "Yummy yummy juice!";

// Stage names; the number is 60 + the stage number.
inline constexpr char ContinueObject_61[] = "Peaceful Plain";
// Stage 2, as 60 + 2. A name like this is what LABEL_POPUP writes on its banner.
inline constexpr char ContinueObject_62[] = "Deep Forest";
inline constexpr char ContinueObject_63[] = "Dark Tunnel";
inline constexpr char ContinueObject_64[] = "Dessert at Dawn";
inline constexpr char ContinueObject_65[] = "Mysterious Mountain";
inline constexpr char ContinueObject_66[] = "Spider Net";
inline constexpr char ContinueObject_67[] = "Burning Grassland";
inline constexpr char ContinueObject_68[] = "Stalactite Cave";
inline constexpr char ContinueObject_69[] = "Ancient Mansion";
inline constexpr char ContinueObject_70[] = "Quiet Headspring";
// Stage 11. A list that counts from 0 holds it at index 10, so the number is then 61 + the index.
inline constexpr char ContinueObject_71[] = "Crystal Path";
inline constexpr char ContinueObject_72[] = "Isolated Island";
inline constexpr char ContinueObject_73[] = "Horrific Swamp";
inline constexpr char ContinueObject_74[] = "Snowy Cave";
inline constexpr char ContinueObject_75[] = "Godly Woods";
inline constexpr char ContinueObject_76[] = "Grand Waterfall";
inline constexpr char ContinueObject_77[] = "Secret Temple";
inline constexpr char ContinueObject_78[] = "Temple Gate";
inline constexpr char ContinueObject_79[] = "Dreamy Corridor";
inline constexpr char ContinueObject_80[] = "Lalyria";
// Stage 21, not to be confused with Secret Temple, which is stage 17.
inline constexpr char ContinueObject_81[] = "Secret Space";
inline constexpr char ContinueObject_82[] = "Demon's Throne";
inline constexpr char ContinueObject_83[] = "Destruction Cave";
inline constexpr char ContinueObject_84[] = "Dungeon";
inline constexpr char ContinueObject_85[] = "Forgotten Realm";
inline constexpr char ContinueObject_86[] = "Fire Storm";
inline constexpr char ContinueObject_87[] = "Inferno Door";
inline constexpr char ContinueObject_88[] = "Bloody Woods";
// Stage 29; the similar Forgotten Realm is stage 25.
inline constexpr char ContinueObject_89[] = "Lost Realm";
// Stage 30 is the last with a name. A stage 31 would need a new entry here before anything could
// show its name.
inline constexpr char ContinueObject_90[] = "Afterlife";
// clang-format on

}  // namespace TEXT_C
