// Changes of the kind that a bad disk, a broken server or a curious player makes, mostly in the numbers.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

namespace mutation {

// Kept as text, because many of them fit no int or are no plain number: 2147483648 is one more
// than a 32-bit int holds, and 007 has leading zeros.
inline const std::array<std::string, 16> kOddNumbers = {"-1",
                                                        "0",
                                                        "-2147483648",
                                                        "2147483647",
                                                        "2147483648",
                                                        "99999999999999999999",
                                                        "-99999999999999999999",
                                                        "1e39",
                                                        "nan",
                                                        "inf",
                                                        "-0",
                                                        "007",
                                                        "0.5",
                                                        "",
                                                        "1000000000",
                                                        "-7"};
inline constexpr std::string_view kSeparators = ",;:|-/ _.#\"\\";

}  // namespace mutation

// All choices come from one generator, so the same seed and the same order of calls give the same
// damage. An added or moved draw changes everything that follows it.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  // Gives 0 to n - 1. Zero is handled apart, as n - 1 would wrap round to the largest size_t;
  // callers that index with the result must still check for an empty container.
  size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  std::string odd_number() { return mutation::kOddNumbers[below(mutation::kOddNumbers.size())]; }

  // A change of the kind that a bad disk or a curious player makes, mostly in the numbers.
  std::string text(std::string text) {
    // May be the size itself, one past the last character, so that text can also be added at the
    // end. The cases that touch an existing character check for this.
    const size_t at = below(text.size() + 1);
    switch (below(7)) {
      case 0: {  // a number becomes an odd one
        // Looks for the next digit from the chosen place on. With "a,12-3" and place 1, the run
        // "12-3" goes as one, since a minus inside it counts as part of it. From place 3 only
        // "2-3" goes and the 1 stays. A minus before the first digit is kept, and with no digit
        // left the odd number is added at the end.
        size_t start = at;
        while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start]))) ++start;
        size_t end = start;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        return text.replace(std::min(start, text.size()), end - std::min(start, text.size()), odd_number());
      }
      case 1: return at < text.size() ? text.erase(at, 1) : text;
      case 2:
        return text.insert(
            at, 1,
            chance(0.7) ? mutation::kSeparators[below(mutation::kSeparators.size())] : static_cast<char>(below(256)));
      case 3: return text.substr(0, at);
      case 4: {  // a piece repeated, as a list that grew past every limit
        // The piece has at most 40 characters and is empty at the end of the text. One time in
        // five it is repeated 400 times, which adds up to 16000 characters; otherwise one to four
        // times.
        const std::string piece = text.substr(at, 1 + below(40));
        std::string repeated;
        for (size_t n = chance(0.2) ? 400 : 1 + below(4); n > 0; --n) repeated += piece;
        return text.insert(at, repeated);
      }
      case 5: return odd_number();
      default:
        // Flips a single bit, which may leave bytes that are not valid UTF-8.
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
        return text;
    }
  }

  nlohmann::json odd_value(const nlohmann::json& value) {
    switch (below(5)) {
      // A string stays a string with damaged text; a value of another type turns into a string
      // that holds a number.
      case 0: return value.is_string() ? nlohmann::json(text(value.get<std::string>())) : nlohmann::json(odd_number());
      // Numbers at the edges: the ends of int, 4294967296, which is 2 to the 32nd and so past 32
      // bits, and a negative zero.
      case 1:
        return std::array<nlohmann::json, 6>{nlohmann::json(std::numeric_limits<int>::min()),
                                             nlohmann::json(std::numeric_limits<int>::max()),
                                             nlohmann::json(-1),
                                             nlohmann::json(4294967296.0),
                                             nlohmann::json(1e38),
                                             nlohmann::json(-0.0)}[below(6)];
      case 2:
        return std::array<nlohmann::json, 5>{nlohmann::json(nullptr), nlohmann::json(true), nlohmann::json::array(),
                                             nlohmann::json::object(), nlohmann::json("")}[below(5)];
      case 3: return nlohmann::json(-static_cast<int>(below(1000)));
      default:
        // A number changes sign and grows and becomes a floating-point one, so 10 gives -35.0.
        return value.is_number() ? nlohmann::json(value.get<double>() * -3.5) : nlohmann::json(text(value.dump()));
    }
  }

  // The payload as a whole: a value changed, lost, of another type or in another pool.
  void payload(nlohmann::json& payload) {
    static const std::array<const char*, 6> kPools = {"strPool",  "floatPool",   "intPool",
                                                      "boolPool", "vector2Pool", "vector3Pool"};
    // Indexing adds a null under a name that is not there. The next line then returns, so a call
    // may leave the values as they were.
    nlohmann::json& pool = payload[kPools[below(kPools.size())]];
    if (!pool.is_object() || pool.empty()) return;
    auto entry = std::next(pool.begin(), static_cast<std::ptrdiff_t>(below(pool.size())));
    switch (below(10)) {
      case 0: pool.erase(entry); return;
      // The entry is copied, not moved, so the same key may then stand in two pools. If the same
      // pool is drawn, nothing changes.
      case 1: payload[kPools[below(kPools.size())]][entry.key()] = entry.value(); return;
      case 2:
        // The key inside the entry changes while the name it is stored under stays, so the two may
        // disagree. An earlier change may have made the entry something other than an object;
        // contains is then false and it is passed by.
        if (entry->contains("Key")) (*entry)["Key"] = text((*entry)["Key"].get<std::string>());
        return;
      case 3: (*entry) = odd_value(*entry); return;
      // Six times in ten the values are changed, each field that is there with a chance of 0.7, so
      // a vector may have some parts damaged and others whole.
      default:
        for (const char* field : {"Value", "ValueX", "ValueY", "ValueZ"}) {
          if (entry->contains(field) && chance(0.7)) (*entry)[field] = odd_value((*entry)[field]);
        }
    }
  }

 private:
  std::mt19937_64 random_;
};
