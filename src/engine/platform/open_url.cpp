/*
 * Checks an address against a list of schemes, then gives it to the substitute opener if one is
 * set and to SDL otherwise. The check comes first, so a substitute sees only addresses that
 * passed.
 */
#include "engine/platform/open_url.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/base/log.h"

inline namespace engine {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://", "itms://", "weixin://"};

std::function<void(const std::string&)> substitute;

bool may_open(const std::string& url) {
  const auto is_prefix = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return std::ranges::any_of(kSchemes, is_prefix) &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

const bool kOpenerKept = keep_initial_values(substitute);

}  // namespace

bool open_url(const std::string& url) {
  if (!may_open(url)) {
    // The debug format escapes control characters, so a refused address cannot break up the log
    // line.
    log_warning("Not opening {:?}: it is no web or store address", url);
    return false;
  }
  if (substitute) {
    substitute(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    log_warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void use_url_opener(std::function<void(const std::string&)> opener) { substitute = std::move(opener); }

}  // namespace engine
