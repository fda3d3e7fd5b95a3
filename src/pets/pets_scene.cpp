#include "pets/pets_scene.h"

#include "pets/field_pets.h"
#include "pets/new_pet_windows.h"
#include "pets/pet_window.h"
#include "pets/slate_reward_window.h"

void bind_pets_scene() {}
void ContinueObject::PETOBJ_INSTANTIATE() {}
bool ContinueObject::PETPOSITION_RESET() { return false; }
void ContinueObject::PET_GET_WNDOPEN(const PET_C&) {}
bool ContinueObject::PETGETWND_CHECK() { return false; }
void open_egg_window() {}
void ContinueObject::SLATE_REM_WND() {}
