// A self-signed certificate made at run time, so that no key is ever committed or written to disk.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

struct Certificate {
  // `names` is a list such as "DNS:localhost,IP:127.0.0.1". Both functions throw std::runtime_error.
  explicit Certificate(const std::string& names);

  // Writes the public part, for a client to trust.
  void write_pem(const std::filesystem::path& path) const;

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
  std::unique_ptr<X509, decltype(&X509_free)> x509;
};
