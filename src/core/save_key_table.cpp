/*
 * Ties the keys of the save to the game's variables in one static table, built at the first lookup
 * and constant from then on. A row holds a plain key, an enciphered key or both, the field to read
 * and write, and usually a text for an absent value. The save functions pick a family by id and
 * run through its rows; some loaders ask for one row by key. A family is stored as a whole, so the
 * place of a row decides which function writes it and whether END_FLG holds it back.
 */
#include "core/save_key_table.h"

#include <map>

#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "character/skill_levels.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_settings.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_validation.h"
#include "core/saved_fields.h"
#include "items/inventory.h"
#include "world/renovation_state.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;
using namespace PLAYER_SLV_C;
using namespace saved_field;

// These become SaveFamily::guarded, so that each family in the table shows by name whether `save`
// asks END_FLG before it writes.
constexpr bool kGuarded = true;
constexpr bool kUnguarded = false;

// A row without an enciphered key, which is why `shortest` is 0. `absent` must be given where 0 is
// no fitting start: PL_FPS passes "30" and PL_PET_CAGE "2", the same numbers that their variables
// begin with.
SavedValue plain(std::string_view key, auto&& field, std::string_view absent = "0") {
  // `of` gets a named reference, even when the row handed in a temporary such as
  // numbers(GSD::FLG_LIST). That temporary is gone once the table is built, so the row must not
  // keep a reference to it.
  return {key, {}, 0, of(field), absent};
}

// One value under two keys, the plain one first and the enciphered one second. Both are string
// views, so the compiler would not notice a swapped pair. PL_LV, for example, has the keys "PL_LV"
// and "PMAGS", 3 as `shortest` and "1" for an absent value.
SavedValue twin(std::string_view key, std::string_view twin_key, size_t shortest, auto&& field,
                std::string_view absent = "0") {
  return {key, twin_key, shortest, of(field), absent};
}

// The enciphered key is the only one, and the plain key stays empty. `absent` is optional here,
// and leaving it out passes no text at all instead of "0": the row of SEN_FLG does so, while PL_M5
// and PL_M6 pass "200".
SavedValue cipher(std::string_view key, size_t shortest, auto&& field, std::optional<std::string_view> absent = {}) {
  return {{}, key, shortest, of(field), absent};
}

// Wraps a finished row inside the table: it comes in by value, gets its mark and is returned. The
// mark concerns the second key, so it belongs around a row from `twin`. Only PL_WOOD has it; the
// other five materials use `twin` as it is.
SavedValue without_fallback(SavedValue value) {
  value.twin_is_final = true;
  return value;
}

// Within a family, the rows stand in the order in which they are written.
const std::map<family::Id, SaveFamily>& families() {
  // clang-format off
  static const std::map<family::Id, SaveFamily> kFamilies = {
    {family::kMain, {kGuarded, {
      twin("PL_LV", "PMAGS", 3, PL_LV, "1"),
      twin("PL_EXP", "EDMAGS", 3, rounded_down(PL_EXP)),
      twin("PL_GOLD", "PDMAGS", 3, PL_GOLD),
      twin("PL_ORVANE", "GENERATEV", 4, PL_ORVANE),
      twin("PL_ORBK", "PLDDS", 1, PL_ORBK),
      plain("PL_EQINVSIZE", PL_EQINVSIZE, "10"),
      plain("PL_TIME", PL_TIME),
      plain("PL_MOB_COUNTER", PL_MOB_COUNTER),
      plain("PL_EQGET_COUNTER", PL_EQGET_COUNTER),
      plain("PL_ORVANE_ALL", PL_ORVANE_ALL),
      plain("PL_STATUSPOINT", PL_STATUSPOINT),
      plain("PL_AR_STATUSPOINT", PL_AR_STATUSPOINT),
      plain("PL_SKILLPOINT", PL_SKILLPOINT),
      plain("PL_AR_SKILLPOINT", PL_AR_SKILLPOINT),
      plain("PL_ALREADY", started_mark(PL_ALREADY)),
      plain("PL_EXP_ALL", PL_EXP_ALL),
      plain("PL_GOLD_ALL", PL_GOLD_ALL),
      plain("PL_MATERIAL", PL_MATERIAL),
      twin("PL_GRASS", "PL_GRASS_A", 1, PL_GRASS),
      without_fallback(twin("PL_WOOD", "PL_WOOD_A", 1, PL_WOOD)),
      twin("PL_CLOTH", "PL_CLOTH_A", 1, PL_CLOTH),
      twin("PL_IRON", "PL_IRON_A", 1, PL_IRON),
      twin("PL_STONE", "PL_STONE_A", 1, PL_STONE),
      twin("PL_SOUL", "PL_SOUL_A", 1, PL_SOUL),
      plain("PL_NOW_HP", PL_NOW_HP),
      plain("PL_NOW_TP", PL_NOW_TP),
      plain("PL_EXPUP_S", PL_EXPUP_S),
    }}},
    {family::kSmall, {kUnguarded, {
      cipher("MATREBUFF", 1, MATREBUFF),
      plain("L100FLG", L100FLG),
      plain("PL_TIMEBER", PL_TIMEBER, "1"),
      plain("PL_MONSTER_Z", write_only(PL_MONSTER_Z)),
      plain("STORE_F", STORE_F),
      plain("OIHR_F", OIHR_F),
      plain("PL_PET_CAGE", PL_PET_CAGE, "2"),
      plain("PL_EQ_RC", PL_EQ_RC),
      plain("SE_V", SE_V, "0.5"),
      plain("BGM_V", BGM_V, "0.5"),
      plain("SHOP_KOUKANLV", SHOP_KOUKANLV, "1"),
      plain("SHOP_KYOUKALV", SHOP_KYOUKALV, "1"),
      plain("SHOP_RENSEILV", SHOP_RENSEILV, "1"),
      plain("KEIRYOU", KEIRYOU),
      plain("PL_RFLG", PL_RFLG),
      plain("PLRAND", PLRAND),
      plain("PL_SMAG_C", PL_SMAG_C),
      plain("PL_SKMAG_C", PL_SKMAG_C),
      plain("PL_FPS", PL_FPS, "30"),
      plain("G_CM", G_CM),
      plain("SLATE_COUNTER", SLATE_COUNTER),
      plain("PL_MACS", PL_MACS),
      plain("PL_MFCS", PL_MFCS),
      plain("EXP_FLG", EXP_FLG),
      cipher("VCASTS", 1, PL_LD),
      cipher("PET_RS", 1, PET_RS),
      cipher("VCASTS2", 1, PL_S_I),
      cipher("PL_DMAGS", 4, PL_DEC),
      plain("PUBLISH", PUBLISH),
      plain("BB_EX", BB_EX),
      plain("FIRSTPET_FLG", FIRSTPET_FLG),
      plain("ART_LIST", numbers(GSD::ARTIFACT_LIST, mend_artifact_levels), ""),
      plain("PETLVUP_MAG", PETLVUP_MAG, "1"),
      cipher("PUBLISH3", 3, SEN_FLG),
      cipher("PUBLISHCCX", 3, CLEARCODE),
    }}},
    {family::kAccount, {kUnguarded, {
      plain("PL_ACC_STAGE", PL_ACC_STAGE),
      plain("PL_EQAUTO_GET", PL_EQAUTO_GET),
      plain("PL_MATERIAL_POINT", PL_MATERIAL_POINT),
      plain("PL_ADDPOP", PL_ADDPOP),
      plain("PL_STATUSSEED", PL_STATUSSEED),
      plain("PL_SKILLSEED", PL_SKILLSEED),
      plain("PL_MERCH", MERCH),
      plain("PL_ACCAR", ADD_ARC),
      plain("PL_BSVER", PL_BUILD),
      plain("PLGEF", GOLDEVENTFLG),
      plain("MACNFLG", MACNFLG),
      plain("PLHOLE", PLHOLE),
      plain("PLDACC", PLDACC),
      plain("PLRESTART", PLRESTART),
      cipher("PLG_STR", 3, G_STR),
    }}},
    {family::kGenerations, {kUnguarded, {
      twin("PL_RC", "PRMAGS", 3, PL_RC),
      plain("PL_SCLEAR", PL_SCLEAR),
      plain("PL_SYOUGOU", PL_SYOUGOU),
      plain("PL_REL", PL_REL),
    }}},
    {family::kCraftCounters, {kUnguarded, {
      plain("PL_STRONG_COUNTER", PL_STRONG_COUNTER),
      plain("PL_DR_COUNTER", PL_DR_COUNTER),
      plain("PL_ART_COUNTER", PL_ART_COUNTER),
    }}},
    {family::kLaunches, {kUnguarded, {
      plain("PL_GAMES_COUNTER", PL_GAMES_COUNTER),
    }}},
    {family::kName, {kUnguarded, {
      plain("PL_NAME_E", enciphered_name(PL_NAME_E, PL_NAME), ""),
      twin("PL_ID", "PDCLS", 3, PL_ID, ""),
      plain("PL_ENQ", PL_ENQ, ""),
    }}},
    {family::kDisplayOptions, {kUnguarded, {
      plain("SET_OP1", SET_OP1),
      plain("SET_OP2", SET_OP2),
      plain("SET_OP3", SET_OP3),
    }}},
    {family::kSenSetting, {kUnguarded, {
      cipher("PUBLISH4", 3, SEN_SETFLG),
    }}},
    {family::kTransferCode, {kUnguarded, {
      plain("PUB_STR", PASS_STR, ""),
    }}},
    {family::kBlockedVersions, {kUnguarded, {
      plain("KORBD", KORB, "v0.0"),
    }}},
    {family::kBadges, {kUnguarded, {
      cipher("NLC_LABEL", 3, NLC_LABEL),
      cipher("NLC_LABEL2", 3, NLC_LABEL2),
    }}},
    {family::kMerchantDay, {kGuarded, {
      plain("PL_D", PL_D),
    }}},
    {family::kPetLevelLock, {kUnguarded, {
      plain("PLvLockFlg", PLvLockFlg),
    }}},
    {family::kGiftMarks, {kUnguarded, {
      cipher("MCASTS5", 1, PL_M5, "200"),
      cipher("MCASTS7", 1, PL_M6, "200"),
    }}},
    {family::kFlags, {kUnguarded, {
      plain("FLG_LIST", numbers(GSD::FLG_LIST), ""),
    }}},
    {family::kFirstClears, {kUnguarded, {
      plain("ROKUTEN", numbers(GSD::ROKUTEN_LIST), ""),
    }}},
    {family::kSlates, {kUnguarded, {
      cipher("SLATELIST", 3, GSD::SLATE_INV_GL, ""),
      plain("SLATEFLG", SLATEFLG),
    }}},
    {family::kPets, {kGuarded, {
      plain("PET_INV_LIST", GSD::PET_INV_GL, ""),
    }}},
    {family::kSkills, {kGuarded, {
      plain("S_ATK_ARRAY", skill_levels(S_ATK_ARRAY, kFirstAttackLevels), ""),
      plain("S_HL_ARRAY", skill_levels(S_HL_ARRAY, kFirstHealLevels), ""),
      plain("S_PS_ARRAY", skill_levels(S_PS_ARRAY, kFirstPassiveLevels), ""),
    }}},
    {family::kBaseStats, {kGuarded, {
      plain("PLSTR", GSD::BSLIST_GL[base_stat::kStr].VALUE, "1"),
      plain("PLINT", GSD::BSLIST_GL[base_stat::kInt].VALUE, "1"),
      plain("PLVIT", GSD::BSLIST_GL[base_stat::kVit].VALUE, "1"),
      plain("PLDEX", GSD::BSLIST_GL[base_stat::kDex].VALUE, "1"),
      plain("PLLUK", GSD::BSLIST_GL[base_stat::kLuk].VALUE, "1"),
    }}},
    {family::kShortcuts, {kUnguarded, {
      plain("SCLIST", shortcuts(GSD::SHORTCUT_ARRAY), ""),
    }}},
    {family::kConsumables, {kGuarded, {
      twin("C_INV_LIST_GL", "CIMAGS", 4, GSD::C_INV_LIST_GL, ""),
    }}},
    {family::kBags, {kGuarded, {
      twin("E_INV_LIST_GL", "EMAGS", 4, GSD::E_INV_LIST_LIST_GL, ""),
    }}},
    {family::kOtherItems, {kGuarded, {
      twin("O_INV_LIST_GL", "OIMAGS", 4, GSD::O_INV_LIST_GL, ""),
    }}},
    {family::kStorage, {kGuarded, {
      cipher("PLALGR", 7, GSD::E_ARCHIVE_LIST_GL, ""),
    }}},
    {family::kRenovation, {kGuarded, {
      cipher("RENO_LIST_GL1", 4, numbers(GSD::RENO_LIST_GL1), ""),
      cipher("RENO_LIST_GL2", 4, numbers(GSD::RENO_LIST_GL2, mend_machine_levels), ""),
    }}},
    {family::kStages, {kGuarded, {
      plain("STAGE_L_F", stage_column(GSD::STAGE_LIST_GL, &STAGE_C::S_CLEAR_FLG, 0), ""),
      plain("STAGE_L_C", stage_column(GSD::STAGE_LIST_GL, &STAGE_C::FIELD_CNT, 1), ""),
      plain("STAGE_L_FR", stage_column(GSD::STAGE_LIST_R_GL, &STAGE_C::S_CLEAR_FLG, 0), ""),
      plain("STAGE_L_CR", stage_column(GSD::STAGE_LIST_R_GL, &STAGE_C::FIELD_CNT, 1), ""),
      plain("STAGE_L_F_SP", stage_column(GSD::STAGE_SP_LIST_GL, &STAGE_C::S_CLEAR_FLG, 0), ""),
      plain("STAGE_L_C_SP", stage_column(GSD::STAGE_SP_LIST_GL, &STAGE_C::FIELD_CNT, 1), ""),
    }}},
    {family::kNeverSaved, {kUnguarded, {
      plain("DETE_F", DETE_F),
    }}},
  };
  // clang-format on
  return kFamilies;
}

}  // namespace

// `at` throws std::out_of_range for an id without an entry, so a new id in the enum needs one in
// the table. The reference stays valid for the rest of the run, since the table is static and
// constant.
const SaveFamily& save_family(family::Id id) { return families().at(id); }

// Goes through the rows family by family, in the order of the enum because std::map sorts by id.
// The first match wins, so a key may stand in one row only. A twin is found by either key: "PL_LV"
// and "PMAGS" give the same row.
const SavedValue* find_saved_value(std::string_view key) {
  for (const auto& [id, members] : families()) {
    for (const SavedValue& value : members.values) {
      // Letter case counts here but not in SavePool, so keys that differ only in case would be two
      // rows in the table and one entry in a pool.
      if (key == value.plain_key || key == value.cipher_key) return &value;
    }
  }
  return nullptr;
}
