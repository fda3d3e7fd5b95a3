/*
 * Creates the sound objects under one shelf, hands them to the GSD fields through tables of field
 * and node name, and plays them. load_sounds fills the fields; before that they are null, and
 * playing, stopping and setting a volume pass over them. An object with a ClipPlayScript sounds on
 * the channel it names, and any other on its own AudioSource, which is why the volume setters walk
 * only the tunes and the sources.
 */
#include "ui/sounds.h"

#include <fmt/format.h>

#include "core/player_settings.h"
#include "engine/scene.h"
#include "engine/scene/audio_source.h"

namespace {

using namespace GSD;

struct Binding {
  NodeRef* field;
  const char* name;
};

// clang-format off
constexpr Binding kTunes[] = {
    {&FieldAudio, "FieldAudio"}, {&OihagiAudio, "OihagiAudio"}, {&mainaudio, "mainA"}, {&AR11Audio, "11Audio"},
    {&AR12Audio, "12Audio"}};

// SE_SET reaches exactly these. The channels are listed too, so clips that play on them follow the
// effect volume.
constexpr Binding kSources[] = {
    {&CanselAudio, "CanselAudio"}, {&SelectAudio, "SelectAudio"}, {&NotAudio, "NotAudio"}, {&OGAudio, "OGAudio"},
    {&UpAudio, "UpAudio"}, {&AtkAudio, "AtkAudio"}, {&kirikaeAudio, "kirikaeAudio"}, {&KeyInAudio, "KeyInAudio"},
    {&SellAudio, "SellAudio"}, {&EquipBtnAudio, "EquipBtnAudio"}, {&PopAudio, "PopAudio"},
    {&ItemGetAudio, "ItemGetAudio"}, {&StrongSuccessAudio, "StrongSuccessAudio"}, {&MatGetAudio, "MatGetAudio"},
    {&renseiaudio, "renseiaudio"}, {&CAudioSource, "CAudioSource"}, {&WAudioSource, "WAudioSource"},
    {&WAudioSource2, "2WAudioSource"}, {&WAudioSource3, "3WAudioSource"}, {&WAudioSource4, "4WAudioSource"},
    {&CDXAudioSource, "CDXAudioSource"}};

// Field and node names often differ, and the first three fields share the one MatClip node.
constexpr Binding kClips[] = {
    {&MatClip, "MatClip"}, {&MLAC_GL, "MatClip"}, {&MatClipScript_GL, "MatClip"}, {&HealAudio, "HealAudio"},
    {&hozyoAudio, "hozyoAudio"}, {&MissAudio, "MissAudio"}, {&PassyAudio, "PassyAudio"}, {&DagekiAudio, "DagekiAudio"},
    {&GuardAudio, "GuardAudio"}, {&TenseiAudio, "TenseiAudio"}, {&ReturnAudio, "ReturnAudio"},
    {&KeysAudio, "KeysAudio"}, {&garasuAudio, "garasuAudio"}, {&DcountAudio, "DcountAudio"}, {&KnockClip, "KnockAudio"},
    {&Knock2Clip, "Knock2Audio"}, {&Knock3Clip, "Knock3Audio"}, {&EqetClip, "EqgetAudio"}, {&ChestOClip, "ChestAudio"},
    {&LAC_GL, "LvupAudioClip"}, {&SLAC_GL, "SLvupAudioClip"}, {&GLAC_GL, "GoldClip"}, {&LGAudio, "LGAudio"},
    {&WakiClip, "WakiClip"}, {&EqGetClip, "EqGetClip"}, {&MGetClip, "MGetClip"}, {&CriticalClip_GL, "CriticalClip"},
    {&ITEMUSECLIP_GL, "ItemUseAudio"}, {&SlashClipScript_GL, "SlashClip"}};
// clang-format on

constexpr int kSlashCount = 11;

const auto kRegistered =
    component<ClipPlayScript>("ClipPlayScript").field("ac", &ClipPlayScript::ac).field("gname", &ClipPlayScript::gname);

void set_volume(const auto& bindings, float volume) {
  for (const Binding& binding : bindings) {
    if (*binding.field) (*binding.field)->template get<AudioSource>().set_volume(volume);
  }
}

}  // namespace

void ClipPlayScript::on_start() { aus_ = find_node(gname); }

void ClipPlayScript::acPlay() {
  // The volume setting is read at each play, so a change counts from the next one. Until on_start
  // has found the channel, this is silent.
  if (aus_ && PLAYER_C::SE_V > 0) aus_->get<AudioSource>().play_one_shot(ac);
}

void play_sound(NodeRef sound) {
  if (!sound) return;
  auto* clip = sound->try_get<ClipPlayScript>();
  clip ? clip->acPlay() : sound->get<AudioSource>().play();
}

void stop_sound(NodeRef sound) {
  if (sound) sound->get<AudioSource>().stop();
}

void load_sounds() {
  const NodeRef shelf = find_node("BGMSET");
  const NodeRef effects = instantiate("ClipOBJ", shelf);
  for (const Binding& source : kSources) *source.field = effects->child(source.name);
  for (const Binding& clip : kClips) *clip.field = effects->child(clip.name);
  // Needs the kClips loop above, which binds SlashClipScript_GL. Entry 0 is SlashClip and entry i
  // is SlashClip{i + 1}, so entry 10 is SlashClip11. Assigning the list also drops entries from an
  // earlier load.
  AttackClipList = {SlashClipScript_GL};
  for (int i = 2; i <= kSlashCount; ++i) AttackClipList.push_back(effects->child(fmt::format("SlashClip{}", i)));
  for (const Binding& tune : kTunes) *tune.field = instantiate(tune.name, shelf);
}

void GSD::BGM_SET(float volume) { set_volume(kTunes, volume); }

void GSD::SE_SET(float v) { set_volume(kSources, v); }
