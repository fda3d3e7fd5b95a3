/*
 * Finds the figure, the slash sound and the weapon picture for PLAYER_C::SWORDNO in one table, and
 * plays the figure's attack animation. PLAYER_INSTANTIATE stores the new figure in GSD::PLANIM_GL;
 * swing_weapon and pace_swing reach its animation component through that handle and do nothing
 * while it is empty. A new pace is only stored as a speed, which the next swing picks up.
 */
#include "battle/hero_avatar.h"

#include "battle/field_scene.h"
#include "core/player_hero.h"
#include "engine/scene.h"
#include "engine/scene/animator.h"
#include "ui/sounds.h"

namespace {

struct Avatar {
  std::string_view weapon;
  std::string_view figure;
  int slash_sound;  // in GSD::AttackClipList
};

constexpr Avatar kPlainAvatar = {"", "PLAYERA", 0};

// clang-format off
constexpr Avatar kAvatars[] = {
    {"0071", "PLAYERB", 1},
    {"0073", "PLAYERB", 1},
    {"0074", "PLAYERB", 1},
    {"0078", "PLAYERB", 1},
    {"0079", "PLAYERC", 2},
    {"0080", "PLAYERD", 3},
    {"0085", "PLAYERE", 3},
    {"0090", "PLAYERF", 6},
    {"0091", "PLAYERG", 5},
    {"0092", "PLAYERH", 4},
    {"0100", "PLAYERI", 7},
    {"3024", "PLAYERK", 9},
    {"3026", "PLAYERJ", 8},
    {"3051", "PLAYERJ", 8},
    {"3059", "PLAYERJ", 8},
    {"3065", "PLAYERL", 10},
};
// clang-format on

constexpr float kSwingSeconds = 0.5f;  // of the animation "attack", at speed 1

float swing_speed(float attack_interval) {
  // The speeds keep a swing shorter than the wait between attacks: an interval of 0.5 gives 2.5,
  // so the swing lasts 0.5 / 2.5 = 0.2 seconds.
  if (attack_interval <= 0.2f) return 6;
  if (attack_interval < 0.4f) return 4;
  if (attack_interval < 0.6f) return 2.5f;
  if (attack_interval < 0.8f) return 2;
  return attack_interval < 1 ? 1.5f : 1;
}

// Plays the swing, and notes when it is over.
class PlayerAtkAnimOff final : public Component {
 public:
  void swing() {
    // A call during a swing is dropped, not queued, so a counter close to a timed attack may show
    // no swing of its own.
    if (atkflg) return;
    atkflg = true;
    for (const char* part : {"Posture/Body", "Posture/Body/Arm"}) {
      auto& animator = node().child(part)->get<Animator>();
      animator.speed = speed;
      animator.play("attack");
    }
    after(kSwingSeconds / speed, [this] { offfunc(); });
  }

  float speed = 1;

 private:
  void offfunc() { atkflg = false; }

  bool atkflg = false;  // a swing is under way
};

const auto kRegistered = component<PlayerAtkAnimOff>("PlayerAtkAnimOff");

const Avatar& current_avatar() {
  const auto* found = std::ranges::find(kAvatars, PLAYER_C::SWORDNO, &Avatar::weapon);
  return found == std::end(kAvatars) ? kPlainAvatar : *found;
}

// Also chooses the sound of his slash.
Template PlayerAvatarGet() {
  const Avatar& avatar = current_avatar();
  // With no clips loaded the previous slash sound stays, and the figure is still returned.
  if (!GSD::AttackClipList.empty()) GSD::SlashClipScript_GL = GSD::AttackClipList.at(avatar.slash_sound);
  return Template::named(avatar.figure);
}

}  // namespace

void ContinueObject::PLAYER_INSTANTIATE() {
  GSD::PLAYER_OBJ->destroy_children();
  GSD::PLANIM_GL = PlayerAvatarGet().instantiate(GSD::PLAYER_OBJ);
  GSD::PLANIM_GL->set_name("P_2");
}

std::string weapon_art_id() { return "hero/weapon/" + std::string(current_avatar().figure); }

void swing_weapon() {
  if (GSD::PLANIM_GL) GSD::PLANIM_GL->get<PlayerAtkAnimOff>().swing();
}

void pace_swing(float attack_interval) {
  if (GSD::PLANIM_GL) GSD::PLANIM_GL->get<PlayerAtkAnimOff>().speed = swing_speed(attack_interval);
}
