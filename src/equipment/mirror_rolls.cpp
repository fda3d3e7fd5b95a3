/*
 * Draws the random rolls that decide coming mirror copies and keeps them as saved text. Refilling
 * and dropping both end in SAVE(), so the stored list follows the one in memory. A consumer first
 * calls MIRROR_LIST_RECREATE_CHECK, then reads the front roll, then drops it with
 * MIRROR_INDEX_NEXT.
 */
#include "equipment/mirror_rolls.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save_codecs.h"
#include "core/save_store.h"

namespace {

constexpr std::string_view kSaveKey = "SVAR419";
constexpr const char* kListMember = "MIRROR_LIST";

constexpr int kHighestRoll = 100;
constexpr size_t kFewestRollsLeft = 2;
constexpr int kShortestNewList = 130;
constexpr int kLongestNewList = 159;

bool is_roll(const nlohmann::json& value) { return value.is_number_integer() && value >= 0 && value <= kHighestRoll; }

}  // namespace

void FLG_MANAGE_C::SAVE() const {
  XPlayerPrefs::SetString(kSaveKey, encode());
  XPlayerPrefs::Save();
}

void FLG_MANAGE_C::LOAD() {
  if (auto stored = decode(XPlayerPrefs::GetString(kSaveKey))) *this = std::move(*stored);
}

void FLG_MANAGE_C::MIRROR_LIST_RECREATE_CHECK(int force, Random& random) {
  if (force != 1 && MIRROR_LIST.size() >= kFewestRollsLeft) return;
  // Every element is overwritten below, so a leftover roll is thrown away: a list of 2 is kept, a
  // list of 1 is replaced whole.
  MIRROR_LIST.resize(random.between(kShortestNewList, kLongestNewList));
  for (int& roll : MIRROR_LIST) roll = random.between(0, kHighestRoll);
  SAVE();
}

void FLG_MANAGE_C::ALL_LIST_RECREATE(Random& random) { MIRROR_LIST_RECREATE_CHECK(0, random); }

void FLG_MANAGE_C::MIRROR_INDEX_NEXT(int count) {
  // A count of 5 with 3 rolls left drops 3, and a negative count drops none.
  const int dropped = std::clamp(count, 0, static_cast<int>(MIRROR_LIST.size()));
  MIRROR_LIST.erase(MIRROR_LIST.begin(), MIRROR_LIST.begin() + dropped);
  SAVE();
}

std::string FLG_MANAGE_C::encode() const {
  return GSD::STR_ENC(nlohmann::json::object({{kListMember, MIRROR_LIST}}).dump());
}

std::optional<FLG_MANAGE_C> FLG_MANAGE_C::decode(const std::string& text) {
  const auto document = nlohmann::json::parse(GSD::STR_DEC(text).value_or(""), nullptr, /*allow_exceptions=*/false);
  const auto list = document.find(kListMember);
  // Text that can't be decoded or parsed is not an object, so find() gives end(). An empty array
  // passes, and the next check refills it.
  if (list == document.end() || !list->is_array() || !std::all_of(list->begin(), list->end(), is_roll)) {
    return std::nullopt;
  }
  return FLG_MANAGE_C{list->get<std::vector<int>>()};
}
