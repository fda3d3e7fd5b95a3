// The keys of the lists that both a prepared save and the reader of save files deal in.
#pragma once

#include <array>

enum class StageList { kNormal, kHidden, kSpecial };

namespace save_key {

// By StageList.
inline constexpr std::array kClearFlags{"STAGE_L_F", "STAGE_L_FR", "STAGE_L_F_SP"};
inline constexpr std::array kFieldCounts{"STAGE_L_C", "STAGE_L_CR", "STAGE_L_C_SP"};
// By MAT_KIND.
inline constexpr std::array kMaterials{"PL_GRASS", "PL_WOOD", "PL_CLOTH", "PL_IRON", "PL_STONE", "PL_SOUL"};
// By skill::Group.
inline constexpr std::array kSkills{"S_ATK_ARRAY", "S_HL_ARRAY", "S_PS_ARRAY"};
// By base_stat::Id.
inline constexpr std::array kBaseStats{"PLSTR", "PLINT", "PLVIT", "PLDEX", "PLLUK"};

inline constexpr const char* kSupplies = "C_INV_LIST_GL";
inline constexpr const char* kOtherItems = "O_INV_LIST_GL";
inline constexpr const char* kBags = "E_INV_LIST_GL";
inline constexpr const char* kStorage = "PLALGR";
inline constexpr const char* kPets = "PET_INV_LIST";
inline constexpr const char* kSlates = "SLATELIST";

}  // namespace save_key
