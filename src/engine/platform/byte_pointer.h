// We keep bytes in strings; the C libraries want them as unsigned char.
#pragma once

#include <string>
#include <string_view>

inline namespace engine {

inline const unsigned char* byte_pointer(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* byte_buffer(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace engine
