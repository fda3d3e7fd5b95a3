/*
 * Checks that changes to the owned pets and slates reach the save folder, and that a remembered
 * pet choice ends when its list changes. The lists are globals that each test fills and the game's
 * functions then rearrange or save. Results are mostly read back from disk through a new
 * SavedFile, so a change made only in memory fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "pets/owned_pets.h"
#include "pets/owned_slates.h"
#include "saves/saved_file.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;

class OwnedLists : public testing::Test {
 protected:
  OwnedLists() { settings().data_dir = folder_.path(); }

  SavedFile saved() const { return SavedFile(folder_.path()); }

 private:
  TempDir folder_;
};

TEST_F(OwnedLists, CarriedAndLockedPetsComeFirstAndTheOrderIsSaved) {
  const PET_INV_C carried{.PET_SET_FLG = 1}, locked{.PET_LOCK_FLG = 1}, both{.PET_SET_FLG = 1, .PET_LOCK_FLG = 1};
  const PET_INV_C older{.PETID = 2}, newer{.PETID = 1};
  GSD::PET_INV_GL = {older, carried, locked, both, newer};
  ContinueObject::PETINV_CHANGE();
  // Carried outranks locked, and pets of equal rank keep their order: PETID 2 stays before 1.
  EXPECT_THAT(saved().pets(), ElementsAre(both, carried, locked, older, newer));

  GSD::PET_INV_GL = {older, carried};
  ContinueObject::PETSELECT_SET();
  EXPECT_THAT(GSD::PET_SELECT_GL(), ElementsAre(carried));
  // Selecting saves the list without sorting it.
  EXPECT_THAT(saved().pets(), ElementsAre(older, carried));
}

TEST_F(OwnedLists, AChoiceLastsOnlyWhileTheListStaysAsItWas) {
  GSD::PET_INV_GL = {{.PETID = 1}, {.PETID = 2}, {.PETID = 3}};
  const PetChoice choice(1);
  EXPECT_EQ(choice.pet(), &GSD::PET_INV_GL[1]);
  EXPECT_EQ(PetChoice(3).pet(), nullptr);
  EXPECT_EQ(PetChoice().pet(), nullptr);

  GSD::PET_INV_GL.erase(GSD::PET_INV_GL.begin());
  // Index 1 is still in range but now holds another pet, so a range check alone would return the
  // wrong one.
  EXPECT_EQ(choice.pet(), nullptr);
}

TEST_F(OwnedLists, SlatesAreSavedAtOnceAndDeleteAllKeepsTheLocked) {
  GSD::SLATE_INV_ADD(0, 1, 2, 30, 4, 0, 0);
  GSD::SLATE_INV_ADD(5, 6, 7, 80, 9, 1, 0);
  EXPECT_EQ(saved().slates().size(), 2u);
  ContinueObject::SLATE_ALL_DELETE();
  EXPECT_THAT(saved().slates(), ElementsAre(SLATE_C{5, 6, 7, 80, 9, 1, 0}));
}

}  // namespace
