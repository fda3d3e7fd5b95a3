// The game's sound objects and tunes. They are bound when the title goes; until then playing one does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/scene/component.h"

// One sound effect, played on a shared channel so that plays may overlap.
class ClipPlayScript : public Component {
 public:
  std::string ac;     // the clip
  std::string gname;  // the name of the channel's node

  void on_start() override;
  // Silent while the effect volume is 0.
  void acPlay();

 private:
  NodeRef aus_;
};

// Plays any of the objects below, whichever kind it is.
void play_sound(NodeRef sound);
void stop_sound(NodeRef sound);

// Makes the sound objects and binds them.
void load_sounds();

namespace GSD {

// Tunes
inline NodeRef mainaudio;    // the town
inline NodeRef FieldAudio;   // most stages
inline NodeRef OihagiAudio;  // the Bandit Woods
inline NodeRef AR11Audio;    // the far islands
inline NodeRef AR12Audio;    // the darkest of them

// Effects with a source of their own
inline NodeRef SelectAudio;         // a window opens
inline NodeRef CanselAudio;         // a window closes
inline NodeRef NotAudio;            // a refusal
inline NodeRef OGAudio;             // Orvane Gems
inline NodeRef UpAudio;             // something is raised
inline NodeRef AtkAudio;            // an attack
inline NodeRef kirikaeAudio;        // a tab or a switch
inline NodeRef KeyInAudio;          // a choice in a list
inline NodeRef SellAudio;           // a sale
inline NodeRef EquipBtnAudio;       // equipping
inline NodeRef PopAudio;            // something appears
inline NodeRef ItemGetAudio;        // a prize
inline NodeRef StrongSuccessAudio;  // an enhancement succeeds
inline NodeRef MatGetAudio;         // materials are gained
inline NodeRef renseiaudio;         // the forge

// Channels
inline NodeRef CAudioSource, WAudioSource, WAudioSource2, WAudioSource3, WAudioSource4, CDXAudioSource;

// Effects that play on a channel
inline NodeRef MatClip, MLAC_GL, MatClipScript_GL;  // a material is picked up
inline NodeRef HealAudio;                           // healing
inline NodeRef hozyoAudio;                          // a support skill
inline NodeRef MissAudio;                           // a miss
inline NodeRef PassyAudio;                          // the merchant's voice
inline NodeRef DagekiAudio;                         // a blow lands
inline NodeRef GuardAudio;                          // a parry
inline NodeRef TenseiAudio;                         // retirement
inline NodeRef ReturnAudio;                         // the way back
inline NodeRef KeysAudio;                           // a lock
inline NodeRef garasuAudio;                         // breaking glass
inline NodeRef DcountAudio;                         // a further hit of one strike
inline NodeRef KnockClip, Knock2Clip, Knock3Clip;   // the three attack skills
inline NodeRef EqetClip;                            // a piece is taken
inline NodeRef ChestOClip;                          // a chest opens
inline NodeRef LAC_GL;                              // a level is gained
inline NodeRef SLAC_GL;                             // a skill level is gained
inline NodeRef GLAC_GL;                             // gold
inline NodeRef LGAudio;                             // something rare
inline NodeRef WakiClip;                            // a monster comes out
inline NodeRef EqGetClip;                           // a piece drops
inline NodeRef MGetClip;                            // a material drops
inline NodeRef CriticalClip_GL;                     // a critical hit
inline NodeRef ITEMUSECLIP_GL;                      // an item is used
inline NodeRef SlashClipScript_GL;                  // the equipped weapon's slash
inline std::vector<NodeRef> AttackClipList;         // the eleven slashes

void BGM_SET(float volume);
void SE_SET(float v);

inline const bool kSoundsKept = keep_initial_values(
    mainaudio, FieldAudio, OihagiAudio, AR11Audio, AR12Audio, SelectAudio, CanselAudio, NotAudio, OGAudio, UpAudio,
    AtkAudio, kirikaeAudio, KeyInAudio, SellAudio, EquipBtnAudio, PopAudio, ItemGetAudio, StrongSuccessAudio,
    MatGetAudio, renseiaudio, CAudioSource, WAudioSource, WAudioSource2, WAudioSource3, WAudioSource4, CDXAudioSource,
    MatClip, MLAC_GL, MatClipScript_GL, HealAudio, hozyoAudio, MissAudio, PassyAudio, DagekiAudio, GuardAudio,
    TenseiAudio, ReturnAudio, KeysAudio, garasuAudio, DcountAudio, KnockClip, Knock2Clip, Knock3Clip, EqetClip,
    ChestOClip, LAC_GL, SLAC_GL, GLAC_GL, LGAudio, WakiClip, EqGetClip, MGetClip, CriticalClip_GL, ITEMUSECLIP_GL,
    SlashClipScript_GL, AttackClipList);

}  // namespace GSD
