// The SDK's JSON helpers, plain and through Base64, and the player's random id.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace FrameworkUtils {

std::string JsonSerialize(const nlohmann::json& inputClass, bool isIntend);
// Byte-order marks at either end are ignored. Nothing for the JSON null; a text that is not JSON throws.
std::optional<nlohmann::json> JsonDeserialize(std::string_view json);
// The same through Base64; these never throw, and answer "" or nothing instead.
std::string JsonSerializeWithBase64(const nlohmann::json& inputClass);
std::optional<nlohmann::json> JsonDeserializeWithBase64(std::string_view b);
// Made once and then kept in the preference store.
std::string GetRandomUserId();

}  // namespace FrameworkUtils
