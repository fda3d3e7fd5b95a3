// The keys of the save, in families that are written together. Saving and loading both read this one table.
#pragma once

#include <string_view>
#include <vector>

#include "core/saved_value.h"

struct SaveFamily {
  bool guarded = false;  // writes nothing while GSD::END_FLG is raised
  std::vector<SavedValue> values;
};

namespace family {
// clang-format off
enum Id {
  kMain, kSmall, kAccount, kGenerations, kCraftCounters, kLaunches, kName, kDisplayOptions, kSenSetting, kTransferCode,
  kBlockedVersions, kBadges, kMerchantDay, kPetLevelLock, kGiftMarks, kFlags, kFirstClears, kSlates, kPets, kSkills,
  kBaseStats, kShortcuts, kConsumables, kBags, kOtherItems, kStorage, kRenovation, kStages, kNeverSaved,
};
// clang-format on
}  // namespace family

const SaveFamily& save_family(family::Id id);

// The row that has this key, plain or enciphered. Null for a key that belongs to no family.
const SavedValue* find_saved_value(std::string_view key);
