// The fifty species of pet: what each eats, the effect it gives, and what the breeder asks for it.
// The table is built once by the start-up and never changes.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/base/initial_values.h"
#include "engine/scene/tree.h"

// One species.
struct PET_C {
  static constexpr int kNotBred = -1;

  int PETID = 0;                   // species id, the row's index
  std::string PETNAME;             // name as shown
  int PETRANK = 0;                 // 1 to 10
  int PET_MAT_ELEM = 0;            // COST_CODE of its feed
  int PET_MAT_VALUE = 0;           // the step from level L costs this much feed times L
  int PET_BASEOP_NO = 0;           // option number of its base effect
  int PET_BASEOP_VALUE = 0;        // the base effect at level 0
  int PET_BASEOP_ADD_VALUE = 0;    // what each level adds to the base effect
  float PET_SIZE = 1;              // scale of its figure in the field
  int PET_LIMIT = 0;               // highest level
  int PETTRADE_NEEDNO = kNotBred;  // species of the three pets that the breeder takes for it
  int PETTRADE_NEEDLV = kNotBred;  // lowest level of those three

  // Empty until bind_pets_scene.
  Template PET_RESOURCE = {};  // its figure in the field
  Sprite PETICONS = {};        // its portrait

  bool bred() const { return PETTRADE_NEEDNO != kNotBred; }
};

namespace GSD {

inline std::vector<PET_C> PETDIC;  // every species, by id

// Fills PETDIC.
void PETSET();

inline const bool kPetTableKept = keep_initial_values(PETDIC);

}  // namespace GSD

inline constexpr int kSpeciesCount = 50;

// Null for an id that names no species, which only a damaged save can hold.
const PET_C* find_species(int id);

// The species' entry in the art catalogue.
std::string pet_art_id(int species);
