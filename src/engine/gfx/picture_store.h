// The pictures that a canvas keeps under their keys, each in the form that its way of drawing copies from, until they
// have not been drawn for a while; and the making of many side by side on several threads.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/damage.h"

inline namespace engine {

// A picture as a way of drawing holds it: a texture, or pixels of its own.
class BackendPicture {
 public:
  virtual ~BackendPicture() = default;
};

// A picture made, with what a canvas needs to know of its pixels. Its pixels are 0xAARRGGBB words, not premultiplied.
struct Packed {
  Image image;
  bool opaque = false;  // nothing behind it shows through
  redraw::Box visible;  // the pixels that are not wholly transparent
  redraw::Box solid;    // pixels that are all wholly opaque
};

Packed pack(Image image);

// A picture kept.
struct StoredPicture {
  std::unique_ptr<BackendPicture> handle;
  int width = 0, height = 0;
  bool opaque = false;
  redraw::Box visible;
  redraw::Box solid;
  uint64_t used_in = 0;
  uint64_t asked_in = 0;  // the last frame whose drawing asked whether it was kept
  uint64_t serial = 0;    // never the same for two uploads
  bool returns = false;   // made again soon after it was dropped, and so kept longer

  size_t pixels() const { return static_cast<size_t>(width) * height; }
};

class PictureStore {
 public:
  using Upload = std::function<std::unique_ptr<BackendPicture>(Packed&&)>;

  explicit PictureStore(Upload upload) : upload_(std::move(upload)) {}

  StoredPicture* find(std::string_view key);
  bool contains(std::string_view key) const { return pictures_.contains(key); }
  // Its made pixels may be taken over.
  StoredPicture& keep(std::string_view key, Packed&& packed);
  // Drops pictures that were not drawn in the last frames, the longest unused first, while more than `budget` pixels
  // or too many pictures are kept. A small one that came back soon after it was dropped counts its last frames longer.
  void evict(uint64_t frame, size_t budget);
  // So too the large pictures that the drawing asked for in an earlier frame and not in this one, which it no longer
  // draws, before the pictures of this frame are made beside them.
  void drop_unasked(uint64_t frame, size_t budget);
  void clear();

  // A key as the store holds it: its bytes within it, for all but the longest, and their hash. Every frame looks up
  // each picture that it draws, long after the store was last in the cache; so a look-up reads nothing beyond the
  // entries that it passes, and passing one does not hash that entry's key again.
  class Key {
   public:
    explicit Key(std::string_view bytes);

    std::string_view bytes() const { return longer_.empty() ? std::string_view(within_.data(), size_) : longer_; }
    size_t hash() const { return hash_; }

   private:
    size_t hash_ = 0;
    size_t size_ = 0;
    std::array<char, 64> within_{};
    std::string longer_;
  };

  // Looked up by the bytes of a key, which need not be a key of their own.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const noexcept { return std::hash<std::string_view>()(bytes); }
    size_t operator()(const Key& key) const noexcept { return key.hash(); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Key& one, const Key& other) const { return one.bytes() == other.bytes(); }
    bool operator()(std::string_view bytes, const Key& key) const { return bytes == key.bytes(); }
    bool operator()(const Key& key, std::string_view bytes) const { return key.bytes() == bytes; }
  };
  using Pictures = std::unordered_map<Key, StoredPicture, Hash, Equal>;

  const Pictures& pictures() const { return pictures_; }

 private:
  using Entry = Pictures::value_type;

  void erase(Entry* entry);

  Upload upload_;
  Pictures pictures_;
  // The large pictures, which are few. One drawn in every frame may go as soon as a frame is drawn without it, so
  // looking through them all would otherwise be due in every frame. Their places stay put as the map grows.
  std::vector<Entry*> large_;
  size_t pixels_kept_ = 0;
  // The keys of the small pictures dropped last, the latest at the back, and the pixels of those kept as returning.
  std::deque<std::string> dropped_;
  size_t returning_pixels_ = 0, most_returning_pixels_ = 0;
  uint64_t uploads_ = 0;
  std::vector<Entry*> due_;  // kept for its memory
  // No small picture may be dropped up to this frame, since each was drawn too lately; drawing one only puts it off.
  uint64_t none_due_until_ = 0;
};

// Takes a picture as soon as it is made, on the thread that asked for it.
using TakeMade = std::function<void(std::string_view key, Packed&& packed)>;

// Makes those of the pictures that are not in `kept`, each once, side by side, if there are at least `least` of them,
// and hands each to `take` as it comes; what fails is left out.
void make_missing(const std::vector<PictureOrder>& orders, const TakeMade& take, const PictureStore* kept = nullptr,
                  size_t least = 1);

struct MadePictures {
  float zoom = 1;
  std::vector<std::pair<std::string, Packed>> pictures;
};

}  // namespace engine
