/*
 * Makes a fresh P-256 key and a certificate signed with that same key, valid for the host names it
 * is given. Both live in memory and are freed with the object; only the certificate can be written
 * out.
 */
#include "loopback/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr unsigned char kCommonName[] = "Orvane local server";

}  // namespace

Certificate::Certificate(const std::string& names)
    : key(EVP_EC_gen("P-256"), EVP_PKEY_free), x509(X509_new(), X509_free) {
  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
  X509* const draft = x509.get();
  // The chain stops at the first step that fails, so the null checks come first. The subject is
  // filled before it is copied as issuer, and signing comes last because it covers all the other
  // fields. Validity starts a day early, for a client whose clock is behind.
  const bool made =
      key && draft && hosts && X509_set_version(draft, X509_VERSION_3) &&
      ASN1_INTEGER_set(X509_get_serialNumber(draft), 1) && X509_gmtime_adj(X509_getm_notBefore(draft), -kDay) &&
      X509_gmtime_adj(X509_getm_notAfter(draft), 365 * kDay) &&
      X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC, kCommonName, -1, -1, 0) &&
      X509_set_issuer_name(draft, X509_get_subject_name(draft)) && X509_set_pubkey(draft, key.get()) &&
      X509_add_ext(draft, hosts.get(), -1) && X509_sign(draft, key.get(), EVP_sha256());
  if (!made) throw std::runtime_error("cannot make a certificate for " + names);
}

void Certificate::write_pem(const std::filesystem::path& path) const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
  // The flush is checked too, since buffered output may fail only then.
  if (!file || !PEM_write_bio_X509(file.get(), x509.get()) || BIO_flush(file.get()) != 1) {
    throw std::runtime_error("cannot write " + path.string());
  }
}
