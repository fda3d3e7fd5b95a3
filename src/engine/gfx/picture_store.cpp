#include "engine/gfx/picture_store.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

inline namespace engine {
namespace {

using redraw::Box;

constexpr size_t kMostPictures = 900;
// What a fight draws now and then, such as a spark at each blow, is kept for this many frames after it was last drawn,
// whatever the budget: made again each time, it would cost more than all the rest of the drawing. Large pictures, such
// as the backgrounds of a place left behind, go as soon as a frame has been drawn without them, as they make a peak of
// memory where those of the next place are made beside them.
constexpr uint64_t kFramesKept = 15;
constexpr size_t kMostPixelsKeptLonger = 256 * 256;
// A small picture made again soon after it was dropped, as a monster's is whenever one of its kind comes back, is kept
// longer still: drawing it again costs more than the rest of a frame. Texts with new numbers never come back, so this
// holds few pictures, and at most a share of the budget.
constexpr uint64_t kFramesKeptReturning = 300;
constexpr size_t kDroppedKeysRemembered = 128;
constexpr size_t kBudgetShareReturning = 4;  // a quarter
constexpr unsigned kMostHelpers = 8;

bool is_large(const StoredPicture& picture) { return picture.pixels() > kMostPixelsKeptLonger; }

// The last frame in which the picture is kept whatever the budget.
uint64_t kept_until(const StoredPicture& picture) {
  if (picture.returns) return picture.used_in + kFramesKeptReturning;
  return picture.used_in + (is_large(picture) ? 1 : kFramesKept);
}

// The widest box about the middle of a packed picture in which every pixel is wholly opaque, grown a row at a time
// towards the side that keeps it wider, as the inside of a panel with rounded corners is.
Box solid_part(const Image& image) {
  const int width = image.width, height = image.height, middle = width / 2;
  if (width == 0 || height == 0) return {};
  // The opaque run of a row that takes in its middle pixel.
  const auto run = [&](int y) -> std::pair<int, int> {
    if (y < 0 || y >= height) return {middle, middle};
    const Color* row = &image.pixels[static_cast<size_t>(y) * width];
    if (row[middle].a != 255) return {middle, middle};
    int left = middle, right = middle + 1;
    while (left > 0 && row[left - 1].a == 255) --left;
    while (right < width && row[right].a == 255) ++right;
    return {left, right};
  };
  int top = height / 2, bottom = top + 1;
  auto [left, right] = run(top);
  Box best{left, top, right - left, 1};
  if (best.empty()) return {};
  std::pair<int, int> above = run(top - 1), below = run(bottom);
  for (;;) {
    const int up = std::min(right, above.second) - std::max(left, above.first);
    const int down = std::min(right, below.second) - std::max(left, below.first);
    if (up <= 0 && down <= 0) break;
    if (up >= down) {
      left = std::max(left, above.first), right = std::min(right, above.second);
      above = run(--top - 1);
    } else {
      left = std::max(left, below.first), right = std::min(right, below.second);
      below = run(++bottom);
    }
    if (int64_t{right - left} * (bottom - top) > int64_t{best.w} * best.h)
      best = {left, top, right - left, bottom - top};
  }
  return best;
}

// The threads that make pictures side by side. They are started as batches first need them and are then kept, waiting
// for more: a fight makes a few pictures at nearly every blow, and starting threads for each batch would cost more than
// making them. Never destroyed, since they wait on it until the program ends.
class Helpers {
 public:
  static Helpers& shared() {
    static Helpers& helpers = *new Helpers;
    return helpers;
  }

  // Runs `job` on a helper as soon as one is free; on this thread if there is none and none can be started.
  void post(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (idle_ < jobs_.size() && threads_ < kMostHelpers) {
      try {
        std::thread([this] { serve(); }).detach();
        ++threads_;
      } catch (const std::system_error&) {
        if (threads_ == 0) {
          const std::function<void()> own = std::move(jobs_.back());
          jobs_.pop_back();
          lock.unlock();
          return own();
        }
      }
    }
    work_came_.notify_one();
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      work_came_.wait(lock, [&] { return !jobs_.empty(); });
      --idle_;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      job = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_came_;
  std::deque<std::function<void()>> jobs_;
  size_t threads_ = 0, idle_ = 0;
};

// Runs `work` on this many helpers side by side, and waits for every one of them to return before it goes.
class HelperBatch {
 public:
  HelperBatch(size_t count, std::function<void()> work) : state_(std::make_shared<State>(std::move(work), count)) {
    for (size_t i = 0; i < count; ++i) {
      Helpers::shared().post([state = state_] {
        state->work();
        const std::scoped_lock lock(state->mutex);
        --state->running;
        state->returned.notify_all();
      });
    }
  }
  HelperBatch(const HelperBatch&) = delete;
  HelperBatch& operator=(const HelperBatch&) = delete;

  ~HelperBatch() {
    std::unique_lock lock(state_->mutex);
    state_->returned.wait(lock, [&] { return state_->running == 0; });
  }

 private:
  // Shared with the helpers, which may still hold it for a moment once they have returned.
  struct State {
    State(std::function<void()> work, size_t running) : work(std::move(work)), running(running) {}
    std::function<void()> work;
    std::mutex mutex;
    std::condition_variable returned;
    size_t running;
  };
  std::shared_ptr<State> state_;
};

// Makes the pictures side by side on helper threads, the longest first, so that no thread is left with a long one at
// the end, and hands each to `take` on this thread as soon as it is made: what `take` keeps of it is then the only copy
// held, rather than every picture of the batch at once beside what is kept of it. What fails is left out.
void make_side_by_side(std::vector<const PictureOrder*>& orders, const TakeMade& take) {
  if (orders.empty()) return;
  std::ranges::stable_sort(orders, std::greater(), &PictureOrder::cost);
  std::mutex mutex;
  std::condition_variable finished_one;
  std::vector<std::pair<const PictureOrder*, Packed>> made;
  size_t finished = 0;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index; (index = next++) < orders.size();) {
      std::optional<Packed> packed;
      try {
        packed = pack(orders[index]->make());
      } catch (...) {
        // drawing it tries again, where the failure is reported with its node
      }
      {
        const std::scoped_lock lock(mutex);
        if (packed) made.emplace_back(orders[index], std::move(*packed));
        ++finished;
      }
      finished_one.notify_one();
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const HelperBatch helpers(std::min<size_t>({orders.size(), cores, kMostHelpers}), work);
  std::vector<std::pair<const PictureOrder*, Packed>> taking;
  for (size_t taken = 0; taken < orders.size();) {
    {
      std::unique_lock lock(mutex);
      finished_one.wait(lock, [&] { return finished > taken; });
      taking.swap(made);
      taken = finished;
    }
    for (auto& [order, packed] : taking) take(order->key.bytes(), std::move(packed));
    taking.clear();
  }
}

}  // namespace

Packed pack(Image image) {
  // Held apart from the image, since writing the pixels' bytes could otherwise change them for all the compiler knows,
  // which would keep it from treating many pixels at once.
  const int width = image.width, height = image.height;
  uint8_t least_alpha = 255;
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    Color* const row = &image.pixels[static_cast<size_t>(y) * width];
    uint8_t most_alpha = 0;
    // In memory a little-endian 0xAARRGGBB word is blue, green, red, alpha: packing swaps red and blue.
    static_assert(std::endian::native == std::endian::little);
    for (int x = 0; x < width; ++x) {
      Color& pixel = row[x];
      least_alpha &= pixel.a;
      most_alpha |= pixel.a;
      std::swap(pixel.r, pixel.b);
    }
    if (most_alpha == 0) continue;
    top = std::min(top, y);
    bottom = y + 1;
    // Packing leaves alpha where it was.
    int first = 0, last = width - 1;
    while (first < left && row[first].a == 0) ++first;
    while (last >= right && row[last].a == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last + 1);
  }
  const Box solid = least_alpha == 255 ? Box{0, 0, width, height} : solid_part(image);
  return {std::move(image), least_alpha == 255, {left, top, right - left, bottom - top}, solid};
}

PictureStore::Key::Key(std::string_view bytes) : hash_(Hash()(bytes)), size_(bytes.size()) {
  if (bytes.size() <= within_.size()) {
    std::ranges::copy(bytes, within_.begin());
  } else {
    longer_ = bytes;
  }
}

StoredPicture* PictureStore::find(std::string_view key) {
  const auto entry = pictures_.find(key);
  return entry == pictures_.end() ? nullptr : &entry->second;
}

StoredPicture& PictureStore::keep(std::string_view key, Packed&& packed) {
  StoredPicture picture{nullptr, packed.image.width, packed.image.height, packed.opaque, packed.visible, packed.solid};
  picture.handle = upload_(std::move(packed));
  if (picture.handle) {
    picture.serial = ++uploads_;
  } else {
    picture.width = picture.height = 0;
  }
  const auto [entry, added] = pictures_.try_emplace(Key(key), std::move(picture));
  StoredPicture& kept = entry->second;
  if (added) {
    pixels_kept_ += kept.pixels();
    if (is_large(kept)) {
      large_.push_back(&*entry);
      return kept;
    }
    const auto dropped = std::ranges::find(dropped_, key);
    if (dropped != dropped_.end() && returning_pixels_ + kept.pixels() <= most_returning_pixels_) {
      dropped_.erase(dropped);
      kept.returns = true;
      returning_pixels_ += kept.pixels();
    }
  }
  if (!is_large(kept)) none_due_until_ = std::min(none_due_until_, kept_until(kept));
  return kept;
}

void PictureStore::erase(Entry* entry) {
  const StoredPicture& picture = entry->second;
  pixels_kept_ -= picture.pixels();
  if (picture.returns) returning_pixels_ -= picture.pixels();
  if (is_large(picture)) {
    std::erase(large_, entry);
  } else {
    if (dropped_.size() == kDroppedKeysRemembered) dropped_.pop_front();
    dropped_.emplace_back(entry->first.bytes());
  }
  pictures_.erase(pictures_.find(entry->first));
}

void PictureStore::evict(uint64_t frame, size_t budget) {
  most_returning_pixels_ = budget / kBudgetShareReturning;
  const auto over = [&] { return pixels_kept_ > budget || pictures_.size() > kMostPictures; };
  if (!over()) return;
  // Those that may go, each looked through once however many of them go: in a fight the store is over the budget for
  // good, and a text of a blow goes at nearly every other frame.
  due_.clear();
  for (Entry* entry : large_) {
    if (kept_until(entry->second) < frame) due_.push_back(entry);
  }
  // Over the budget, every frame would otherwise look through all the small pictures to find that none may go yet.
  uint64_t soonest = UINT64_MAX;
  size_t small_due = 0;
  const bool looked = frame > none_due_until_;
  if (looked) {
    for (Entry& entry : pictures_) {
      if (is_large(entry.second)) continue;
      const uint64_t until = kept_until(entry.second);
      if (until >= frame) {
        soonest = std::min(soonest, until);
      } else {
        ++small_due;
        due_.push_back(&entry);
      }
    }
  }
  // The longest unused first; of those unused as long, the first looked at.
  std::ranges::stable_sort(due_, {}, [](const Entry* entry) { return entry->second.used_in; });
  size_t small_gone = 0;
  for (Entry* entry : due_) {
    if (!over()) break;
    if (!is_large(entry->second)) ++small_gone;
    erase(entry);
  }
  // Once no small picture is due, none is until the soonest of the rest.
  if (looked && small_gone == small_due) none_due_until_ = soonest;
}

void PictureStore::drop_unasked(uint64_t frame, size_t budget) {
  while (pixels_kept_ > budget) {
    Entry* oldest = nullptr;
    for (Entry* entry : large_) {
      const StoredPicture& picture = entry->second;
      if (picture.asked_in != 0 && picture.asked_in < frame && picture.used_in < frame &&
          (!oldest || picture.used_in < oldest->second.used_in))
        oldest = entry;
    }
    if (!oldest) return;
    erase(oldest);
  }
}

void PictureStore::clear() {
  pictures_.clear();
  large_.clear();
  dropped_.clear();
  pixels_kept_ = returning_pixels_ = 0;
  none_due_until_ = 0;
}

void make_missing(const std::vector<PictureOrder>& orders, const TakeMade& take, const PictureStore* kept,
                  size_t least) {
  std::vector<const PictureOrder*> missing;
  std::unordered_set<std::string_view> seen;
  for (const PictureOrder& order : orders) {
    const std::string_view key = order.key.bytes();
    if (!(kept && kept->contains(key)) && seen.insert(key).second) missing.push_back(&order);
  }
  if (missing.size() >= least) make_side_by_side(missing, take);
}

}  // namespace engine
