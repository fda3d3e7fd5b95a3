#include "sdk/framework_utils.h"

#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"
#include "sdk/platform_side.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim_byte_order_marks(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
  return text;
}

}  // namespace

namespace FrameworkUtils {

std::string JsonSerialize(const nlohmann::json& inputClass, bool isIntend) {
  return inputClass.dump(isIntend ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonDeserialize(std::string_view json) {
  nlohmann::json read = nlohmann::json::parse(trim_byte_order_marks(json));
  if (read.is_null()) return std::nullopt;
  return read;
}

std::string JsonSerializeWithBase64(const nlohmann::json& inputClass) {
  try {
    return base64_encode(JsonSerialize(inputClass, false));
  } catch (const std::exception&) {
    return "";
  }
}

std::optional<nlohmann::json> JsonDeserializeWithBase64(std::string_view b) {
  const std::optional<std::string> bytes = base64_decode(trim_byte_order_marks(b));
  if (!bytes) return std::nullopt;
  try {
    return JsonDeserialize(*bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string GetRandomUserId() {
  constexpr const char* kKey = "player-uuid";
  const std::string kept = preferences().get(kKey);
  if (!kept.empty()) {
    log_info("{}", kept);
    return kept;
  }
  const char* prefix = on_iphone() ? "ios" : on_android() ? "android" : "player";
  std::string uuid = secure_random_bytes(16);
  // Version 4, variant 1, as any other random UUID.
  uuid[6] = static_cast<char>((uuid[6] & 0x0f) | 0x40);
  uuid[8] = static_cast<char>((uuid[8] & 0x3f) | 0x80);
  std::string id = prefix + hex_lower(uuid);
  preferences().set(kKey, id);
  preferences().save();
  return id;
}

}  // namespace FrameworkUtils
