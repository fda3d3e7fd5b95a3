/*
 * Moves the collection's two lists between the GSD globals and the store. A save joins a list with
 * commas, enciphers the text once and writes that same text under each key of its set; a load
 * deciphers one key and splits the text again. The flags are brought to EQCOL_LIMIT entries on
 * load, which the rest of the collection relies on when it indexes them by milestone.
 */
#include "equipment/collection.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/save_codecs.h"
#include "core/save_store.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"

namespace {

constexpr size_t kItemIdLength = 4;

// Each list is stored three times. Only one of its keys is ever read; the others are decoys.
constexpr std::string_view kDonatedKey = "GQDGLL";
constexpr std::string_view kFlagsKey = "GQDGLLFL";
constexpr std::string_view kDonatedKeys[] = {"EQDGLL", kDonatedKey, "FQDGLL"};
constexpr std::string_view kFlagsKeys[] = {"EQGGLLFL", "GGFGLLFL", kFlagsKey};

void store_list(std::span<const std::string_view> keys, const std::string& list) {
  const std::string cipher_text = EncryptScript::EncStr(list);
  for (const std::string_view key : keys) XPlayerPrefs::SetString(key, cipher_text);
}

// Empty when the value is missing or cannot be deciphered.
std::vector<std::string> stored_list(std::string_view key) {
  const std::string list = EncryptScript::DecStr(XPlayerPrefs::GetString(key)).value_or("");
  return list.empty() ? std::vector<std::string>() : split(list, ',');
}

// Empty when one of them is no number.
std::vector<int> stored_flags() {
  std::vector<int> flags;
  for (const std::string& part : stored_list(kFlagsKey)) {
    // Entries beyond the last milestone are ignored, even if they are no numbers.
    if (flags.size() == GSD::EQCOL_LIMIT) break;
    const std::optional<int> flag = parse_int(part);
    // One bad part drops the flags read before it as well, so EQCOL_LOAD then shows every
    // milestone as unclaimed.
    if (!flag) return {};
    flags.push_back(*flag);
  }
  return flags;
}

}  // namespace

bool ContinueObject::EQCOL_LIST_CHECK(const std::string& item_id) {
  return item_id.size() != kItemIdLength || std::ranges::find(GSD::EQCOLDIC, item_id) != GSD::EQCOLDIC.end();
}

bool ContinueObject::EQCOL_ITEM_GET_CHECK(int milestone) { return GSD::EQCOL_FLGLIST.at(milestone) > 0; }

namespace EQCOL_SAVE_C {

void EQCOL_LOAD() {
  GSD::EQCOLDIC = stored_list(kDonatedKey);
  GSD::EQCOL_FLGLIST = stored_flags();
  // Fills up with zeros: a saved "5,0" becomes 5 followed by 24 zeros. EQCOL_ITEM_GET_CHECK would
  // throw on a shorter list.
  GSD::EQCOL_FLGLIST.resize(GSD::EQCOL_LIMIT);
}

void EQCOL_SAVE() { store_list(kDonatedKeys, EQCOLLIST_CREATE(GSD::EQCOLDIC)); }

void EQCOL_FLG_SAVE() { store_list(kFlagsKeys, EQCOLFLGLIST_CREATE(GSD::EQCOL_FLGLIST)); }

std::string EQCOLLIST_CREATE(const std::vector<std::string>& item_ids) { return join(item_ids, ","); }

std::string EQCOLFLGLIST_CREATE(const std::vector<int>& flags) { return EQCOLITEMLIST_CREATE(flags); }

std::string EQCOLITEMLIST_CREATE(const std::vector<int>& numbers) { return join(numbers, ","); }

}  // namespace EQCOL_SAVE_C
