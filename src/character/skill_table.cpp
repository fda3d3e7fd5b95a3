#include "character/skill_table.h"

using skill::kNoCap;

// clang-format off
void SKILL_C::SETSKILLDETAIL() {
  //  cost  base  growth  TP     cap     name                 picture
  DETAIL_ATK_LIST = {{
      { 1,   80,  0.02f,   0.5f, kNoCap, "Attack",            "skill/attack"},
      { 1,  400,  0.3f,    3,    kNoCap, "Full Impact",       "skill/full-impact"},
      { 2,  180,  0.2f,   15,    kNoCap, "Blade Rush",        "skill/blade-rush"},
      { 4,  120,  0.7f,   20,    kNoCap, "Shocking Shot",     "skill/shocking-shot"},
  }};
  DETAIL_HL_LIST = {{
      { 1,  100,  1.2f,    3,    kNoCap, "Heal",              "skill/heal"},
      { 3,   10,  1,      15,    65,     "Resistance",        "skill/resistance"},
      {15,   60,  0.02f,  25,    30,     "Acceleration",      "skill/acceleration"},
  }};
  DETAIL_PS_LIST = {{
      { 1,    0,  1,       0,    kNoCap, "Physique Aureole",  "skill/physique-aureole"},
      { 1,    0,  1,       0,    kNoCap, "Technique Aureole", "skill/technique-aureole"},
      { 7,    0,  0.02f,   0,    35,     "Dormant Aureole",   "skill/dormant-aureole"},
  }};
}
// clang-format on
