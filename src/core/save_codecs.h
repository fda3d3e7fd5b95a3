// The two codecs of saved and transferred texts: the cipher (AES-256-CBC as Base64, with the password and salt of the
// settings) and the packer (gzip as hexadecimal). The readers give nothing for a text that they cannot read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/random.h"

namespace EncryptScript {

std::string EncStr(std::string_view text);
std::optional<std::string> DecStr(std::string_view text);

// For the names of other players: "player" if the text cannot be deciphered.
std::string DecStrRank(std::string_view text);

}  // namespace EncryptScript

namespace GSD {

// Packs a text. Its header holds the time of packing, from the game's clock; it ends in "B" and a random digit, which
// mean nothing.
std::string STR_ENC(std::string_view text, Random& random = rng());

// Unpacks at most 1 MiB.
std::optional<std::string> STR_DEC(std::string_view text);

}  // namespace GSD
