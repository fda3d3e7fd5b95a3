// The field on which the hero fights (assets/battle/field.xml): its nodes, and the templates of what appears on it.
// The actors are in world units; numbers, effects and controls lie over them in screen units.
#pragma once

#include <array>
#include <span>

#include "battle/battle_state.h"
#include "engine/base/initial_values.h"
#include "engine/scene/tree.h"
#include "ui/screen.h"

namespace GSD {

// In world units.
inline NodeRef STAGE_OBJECTS;                  // the whole field; active on a stage only
inline NodeRef STAGE_PARENT;                   // holds the background
inline NodeRef MOB_GROUP;                      // holds the monster, and the attacks on their way to it
inline NodeRef PLAYER_OBJ;                     // holds the hero's figure "P_2"
inline NodeRef PLAYERGROUP;                    // the same node, as the place that monsters aim at
inline NodeRef PLANIM_GL;                      // that figure
inline NodeRef PP_ENEMY;                       // a number anchor by the monster; its numbers start at MOB_GROUP
inline NodeRef PP_PLAYER;                      // and one by the hero, whose numbers start at his figure
inline std::array<NodeRef, 6> FIELD_PET_LIST;  // where the pets stand: each anchor is on the ground, under the feet

// In screen units.
inline NodeRef FIELD_GUI;            // the controls and gauges of a stage
inline NodeRef MOBHP_VAR_GROUP;      // the monster's name and HP bar
inline NodeRef MOBHP_VAR_TR;         // the bar's fill
inline NodeRef MOBHPVAR_VALUE_TEXT;  // its number, which only clairvoyance shows
inline NodeRef MOBNAME;              // the monster's name and level

inline std::array<NodeRef, buff::kSlotCount> HEAL_OBJ;   // the icons of timed buffs, by buff::slot_of
inline std::array<NodeRef, buff::kSlotCount> HEAL_TEXT;  // their seconds left
inline std::array<NodeRef, ailment::kCount> PLICON;      // the icons of the hero's ailments
inline std::array<NodeRef, 1> MOBICON;                   // the icon of the monster's stun

inline NodeRef DEADWND;          // the window of the hero's death
inline NodeRef DEADWND_SECONDS;  // its countdown
inline NodeRef RWN2;             // an empty object of the scene beside it, bound hidden; nothing shows it
inline const bool kRwn2Kept = keep_initial_values(RWN2);

inline Template A_ATKCOL;               // an attack or a cast on its way; its name says which
inline Template DamageTAnim;            // a damage number over the monster
inline Template DamageTAnim2;           // the smaller one of light mode
inline Template HEAL_SHOW;              // any other number or word
inline Template DRAIN_SHOW;             // what the hero drains
inline Template ReturnText;             // the word that announces a counter
inline Template POPEFFECT;              // a monster's arrival
inline Template NATKEFFECT;             // a blow on the hero
inline Template NATKEFFECT2;            // the hero's normal attack
inline Template PARRYEFFECT;            // the hero's parry
inline std::array<Template, 7> AEF_GL;  // the effects of skills, by skill_effect::Id

// What a kill shows. All four remove themselves; the two numbers have the label "expt".
inline Template KDANIM;     // the knock-down, drawn for scale 3
inline Template GoldAnim;   // a burst of coins, drawn for scale 1.6
inline Template EXPANIM;    // the experience won
inline Template GOLDANIMS;  // the gold won
// A dropped material or item, flying off the monster; it removes itself and shows its picture on "img".
inline Template MATOBJ;

// 1 shows the monster's name and bar while a stage with monsters runs; anything else hides them.
void GAGE_SHOW(int o);

inline const bool kFieldSceneKept = keep_initial_values(
    STAGE_OBJECTS, STAGE_PARENT, MOB_GROUP, PLAYER_OBJ, PLAYERGROUP, PLANIM_GL, PP_ENEMY, PP_PLAYER, FIELD_PET_LIST,
    FIELD_GUI, MOBHP_VAR_GROUP, MOBHP_VAR_TR, MOBHPVAR_VALUE_TEXT, MOBNAME, HEAL_OBJ, HEAL_TEXT, PLICON, MOBICON,
    DEADWND, DEADWND_SECONDS, A_ATKCOL, DamageTAnim, DamageTAnim2, HEAL_SHOW, DRAIN_SHOW, ReturnText, POPEFFECT,
    NATKEFFECT, NATKEFFECT2, PARRYEFFECT, AEF_GL, KDANIM, GoldAnim, EXPANIM, GOLDANIMS, MATOBJ);

}  // namespace GSD

namespace skill_effect {
// The three attack skills have the numbers of their skill::AttackRow.
enum Id : int { kProtect, kFullImpact, kBladeRush, kShockingShot, kHaste, kFlurry, kHeal };
}  // namespace skill_effect

// Binds all of the above.
void bind_battle_scene();

// Removes the monster, the attacks on their way and the dropped chests.
void clear_field();

// Ends poison, slowness and curse. A stun is left to run out.
void cure_ailments();

// Lines up the shown ones among a row of icons, so that the hidden ones leave no gaps.
void close_ranks(std::span<const NodeRef> icons);
