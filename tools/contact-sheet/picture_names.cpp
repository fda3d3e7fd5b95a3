/*
 * Runs the table builders, then walks the global lists into one map from catalogue id to display
 * name. The builders come first because the loops read global tables. Each kind of thing gets its
 * own form of id, and an id that occurs twice keeps the name written last.
 */
#include "contact-sheet/picture_names.h"

#include <fmt/format.h>

#include "character/artifact_table.h"
#include "items/item_table.h"
#include "pets/pet_table.h"
#include "pets/slate_table.h"
#include "world/monster_table.h"
#include "world/stage_table.h"

std::map<std::string, std::string> picture_names() {
  GSD::ITEMSET();
  GSD::PETSET();
  GSD::SLATESET();
  STAGE_Static::MOBGET();
  build_stage_tables();

  std::map<std::string, std::string> names;
  for (const ITEM_C& item : GSD::ITEMDIC) names["item/" + item.ITEM_ID] = item.ITEM_NAME;
  for (const MOB_C& monster : GSD::MOBDIC) names[monster.figure_id()] = monster.MOB_NAME;
  for (const PET_C& pet : GSD::PETDIC) names[pet_art_id(pet.PETID)] = pet.PETNAME;
  for (const CROWN_C& word : GSD::CROWN_LIST_B_GL) names[fmt::format("slate/{}", word.CROWN_NO)] = word.CROWN_NAME;
  for (const ART_C& artifact : GSD::ARTIFACT_C_LIST)
    names[fmt::format("artifact/{}", artifact.ART_ID)] = artifact.ART_NAME;
  // The two lists are numbered by S_NO alike, so the prefix keeps them apart: number 3 becomes
  // "stage/ST3" here and "stage/SPST3" below.
  for (const STAGE_C& stage : GSD::STAGE_LIST_GL) names[fmt::format("stage/ST{}", stage.S_NO)] = stage.S_NAME;
  for (const STAGE_C& area : GSD::STAGE_SP_LIST_GL) names[fmt::format("stage/SPST{}", area.S_NO)] = area.S_NAME;
  return names;
}
