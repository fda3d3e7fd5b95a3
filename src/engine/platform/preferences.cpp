#include "engine/platform/preferences.h"

#include <emmintrin.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/initial_values.h"
#include "engine/base/json_string.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

inline namespace engine {
namespace {

std::optional<Preferences> current;

const bool kPreferencesKept = keep_initial_values(current);

// Printable ASCII other than a quote and a backslash, such as Base64, is the same in JSON; looking for anything else
// sixteen bytes at a time makes the save's long backup cheap to write out.
bool is_plain_json(std::string_view text) {
  size_t at = 0;
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    // As signed bytes, all above 0x7f lie below the blank too.
    const __m128i other = _mm_or_si128(
        _mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    if (_mm_movemask_epi8(other) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<ptrdiff_t>(at), text.end(),
                     [](char c) { return static_cast<signed char>(c) >= ' ' && c != '"' && c != '\\'; });
}

void append_json_value(std::string& out, const std::string& text) {
  if (is_plain_json(text)) {
    out.append("\"").append(text).append("\"");
  } else {
    append_json_string(out, text);
  }
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : path_(std::move(path)) {
  try {
    if (const auto text = read_file(path_)) values_ = nlohmann::json::parse(*text).get<decltype(values_)>();
  } catch (const std::exception& error) {
    log_error("The preference store cannot be used: {}", error.what());
    unusable_file_to_keep_ = true;
  }
}

std::string Preferences::get(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void Preferences::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void Preferences::save() {
  if (unusable_file_to_keep_) keep_unusable_file();
  json_ = "{";
  for (const auto& [key, value] : values_) {
    if (json_.size() > 1) json_ += ',';
    append_json_string(json_, key);
    json_ += ':';
    append_json_value(json_, value);
  }
  json_ += '}';
  replace_file(path_, json_, Sync::kToDisk);
}

// It holds the backup of the save, which someone may yet repair by hand.
void Preferences::keep_unusable_file() {
  if (std::error_code ignored; std::filesystem::exists(path_, ignored)) {
    log_warning("The old preference store is kept as {}", keep_copy(path_).string());
  }
  unusable_file_to_keep_ = false;
}

Preferences& preferences() {
  const std::filesystem::path path = settings().data_dir / "preferences.json";
  if (!current || current->path() != path) current.emplace(path);
  return *current;
}

void forget_preferences() { current.reset(); }

}  // namespace engine
