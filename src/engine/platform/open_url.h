// Hands an address to the desktop, which shows it in the player's browser.
#pragma once

#include <functional>
#include <string>

inline namespace engine {

// No shell is involved. Refuses what is not a web or store address, such as a file; logs and returns false on failure.
bool open_url(const std::string& url);

// From now on addresses go to `opener`, so that a scripted run starts no browser. An empty one restores the desktop.
void use_url_opener(std::function<void(const std::string& url)> opener);

}  // namespace engine
