/*
 * Keeps the save in memory as six typed pools and converts it to and from the file image: tags,
 * checksum, payload length, then the payload as JSON. `set` renders the JSON of an entry at once,
 * so `payload` only joins ready pieces, and `file_image` puts the header before them. Reading goes
 * through checked_payload and read_entry. Damage to the frame or to a whole pool throws, while a
 * single unreadable entry is counted and left out.
 */
#include "core/save_model.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json_string.h"
#include "engine/base/saturate.h"
#include "engine/platform/encoding.h"

namespace {

using Json = nlohmann::ordered_json;
using XPlayerPrefs::Vector2;
using XPlayerPrefs::Vector3;

constexpr std::string_view kTags = "SAVEDATA";
constexpr size_t kCrcOffset = 8;
constexpr size_t kLengthOffset = 12;
constexpr size_t kHeaderSize = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls visit(name, pool) in the order of the file.
template <class Model, class Visit>
void for_each_pool(Model& model, Visit visit) {
  // These names are the JSON members of the file for both writing and reading. A pool renamed here
  // would not be found in an existing save and would come back empty.
  visit("strPool", model.strPool);
  visit("floatPool", model.floatPool);
  visit("intPool", model.intPool);
  visit("boolPool", model.boolPool);
  visit("vector2Pool", model.vector2Pool);
  visit("vector3Pool", model.vector3Pool);
}

std::string lower_case(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string json_string(const std::string& text) {
  std::string json;
  append_json_string(json, text);
  return json;
}

std::string value_members(const std::string& value) { return "\"Value\":" + json_string(value); }
std::string value_members(Vector2 value) { return fmt::format(R"("ValueX":{},"ValueY":{})", value.x, value.y); }
std::string value_members(Vector3 value) {
  return fmt::format(R"("ValueX":{},"ValueY":{},"ValueZ":{})", value.x, value.y, value.z);
}
std::string value_members(auto number_or_flag) { return fmt::format(R"("Value":{})", number_or_flag); }

bool fits_json(const auto& /*value*/) { return true; }
// JSON has no infinity or NaN. SavePool::set refuses such a value before it changes anything, so
// the old one stays.
bool fits_json(float value) { return std::isfinite(value); }
bool fits_json(Vector2 value) { return fits_json(value.x) && fits_json(value.y); }
bool fits_json(Vector3 value) { return fits_json(value.x) && fits_json(value.y) && fits_json(value.z); }

// These throw when the entry has no such value.
void read_value(const Json& entry, auto& value) { entry.at("Value").get_to(value); }
// Read as a double first, so that a number too large for int, or one with a fraction, goes through
// `saturate` and not through the JSON library's conversion.
void read_value(const Json& entry, int& value) { value = saturate<int>(entry.at("Value").get<double>()); }
void read_value(const Json& entry, Vector2& value) { value = {entry.at("ValueX"), entry.at("ValueY")}; }
void read_value(const Json& entry, Vector3& value) {
  value = {entry.at("ValueX"), entry.at("ValueY"), entry.at("ValueZ")};
}

template <class T>
bool read_entry(const std::string& key, const Json& entry, SavePool<T>& pool) {
  try {
    T value{};
    read_value(entry, value);
    return pool.set(key, std::move(value));
  } catch (const Json::exception&) {
    return false;
  }
}

void append_int32(std::string& out, uint32_t value) {
  // Lowest byte first on every platform: 0x01020304 is written as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

uint32_t int32_at(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  // Starts with the highest byte. Without the cast, a byte from 0x80 up could be sign-extended and
  // set all the bits above it.
  for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

std::string_view checked_payload(std::string_view image) {
  if (image.size() < kHeaderSize) throw std::runtime_error("it is shorter than its header");
  if (!image.starts_with(kTags)) throw std::runtime_error("its tags are wrong");
  const auto length = static_cast<int32_t>(int32_at(image, kLengthOffset));
  if (length < 0) throw std::runtime_error("its length is negative");
  // `substr` stops at the end of the image, so a length that is too large reads nothing beyond it.
  // Bytes after the payload are ignored.
  std::string_view payload = image.substr(kHeaderSize, length);
  // The checksum covers the payload with its byte order marks, so they may be removed only after
  // this test.
  if (crc32_of(payload) != int32_at(image, kCrcOffset)) throw std::runtime_error("its checksum is wrong");
  while (payload.starts_with(kByteOrderMark)) payload.remove_prefix(kByteOrderMark.size());
  while (payload.ends_with(kByteOrderMark)) payload.remove_suffix(kByteOrderMark.size());
  return payload;
}

}  // namespace

template <class T>
const T* SavePool<T>::find(std::string_view key) const {
  const auto found = positions_.find(lower_case(key));
  return found == positions_.end() ? nullptr : &entries_[found->second].Value;
}

template <class T>
bool SavePool<T>::set(std::string_view key, T value) {
  if (!fits_json(value)) return false;
  // A new key gets the present size as its position, which is the place that push_back fills next;
  // a known key keeps its own.
  const auto [position, is_new] = positions_.try_emplace(lower_case(key), entries_.size());
  if (is_new) entries_.push_back({std::string(key), T{}, {}});
  Entry& entry = entries_[position->second];

  // The vector pools record the key as it was last spelled, the others as it was first.
  constexpr bool kIsVector = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;
  // An unchanged value keeps its rendered JSON. Vectors go on, because their key may be spelled
  // differently this time.
  if (!is_new && !kIsVector && entry.Value == value) return true;
  entry.Value = std::move(value);
  // The int 5 under "Abc" becomes "Abc":{"Key":"Abc","Value":5}. The outer name keeps its first
  // spelling in every pool.
  entry.json = fmt::format(R"({}:{{"Key":{},{}}})", json_string(entry.name),
                           json_string(kIsVector ? std::string(key) : entry.name), value_members(entry.Value));
  return true;
}

template <class T>
void SavePool<T>::erase(std::string_view key) {
  const auto removed = positions_.extract(lower_case(key));
  if (removed.empty()) return;
  entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(removed.mapped()));
  for (auto& [name, position] : positions_) {
    // The vector has closed the gap: once position 1 of 0, 1 and 2 is erased, the entry from 2
    // stands at 1.
    if (position > removed.mapped()) --position;
  }
}

template <class T>
void SavePool<T>::append_json(std::string& out) const {
  out += '{';
  for (const Entry& entry : entries_) {
    if (&entry != entries_.data()) out += ',';
    out += entry.json;
  }
  out += '}';
}

// The members of SavePool are defined in this file, so other files can link only the pool types
// instantiated here.
template class SavePool<std::string>;
template class SavePool<float>;
template class SavePool<int>;
template class SavePool<bool>;
template class SavePool<Vector2>;
template class SavePool<Vector3>;

bool XPlayerPrefsSaveModel::contains(std::string_view key) const {
  bool found = false;
  for_each_pool(*this, [&](const char*, const auto& pool) { found = found || pool.find(key); });
  return found;
}

void XPlayerPrefsSaveModel::erase(std::string_view key) {
  for_each_pool(*this, [&](const char*, auto& pool) { pool.erase(key); });
}

std::string XPlayerPrefsSaveModel::payload(std::string buffer) const {
  std::string json = std::move(buffer.assign("{"));
  for_each_pool(*this, [&](const char* name, const auto& pool) {
    json += fmt::format("\"{}\":", name);
    pool.append_json(json);
    // Each pool can end in a comma because IsLoaded follows the last one.
    json += ',';
  });
  json += fmt::format("\"IsLoaded\":{}}}", isLoaded);
  return json;
}

std::string XPlayerPrefsSaveModel::file_image(std::string_view payload, std::string buffer) {
  std::string image = std::move(buffer.assign(kTags));
  append_int32(image, crc32_of(payload));
  append_int32(image, static_cast<uint32_t>(payload.size()));
  image += payload;
  return image;
}

XPlayerPrefsSaveModel XPlayerPrefsSaveModel::from_file_image(std::string_view image) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so fails the
  // next test.
  const Json root = Json::parse(checked_payload(image), nullptr, false);
  if (!root.is_object()) throw std::runtime_error("its payload is no JSON object");

  XPlayerPrefsSaveModel model;
  for_each_pool(model, [&](const char* name, auto& pool) {
    const auto entries = root.find(name);
    // A pool that the file lacks stays empty and is no error.
    if (entries == root.end()) return;
    if (!entries->is_object()) throw std::runtime_error(fmt::format("its {} is no JSON object", name));
    for (const auto& entry : entries->items()) {
      if (!read_entry(entry.key(), entry.value(), pool)) ++model.skipped_values;
    }
  });
  return model;
}
