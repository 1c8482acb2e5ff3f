/*
 * Worker threads fill pictures ahead of need, sharing one mutex, one condition variable and a
 * budget of bytes. `Start` queues an `Ahead` and counts its bytes; a thread in `Serve` picks it,
 * decodes it with the mutex released, and leaves the pixels or the exception in it. `Take` or
 * `Drop` then ends its course and gives the bytes back. Whichever side changes `progress` first
 * under the mutex owns the next step, so no picture is decoded by both a thread and its taker.
 */
#include "engine/render/picture_decoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/pixels.h"

namespace PictureDecoder {

/// A picture's way through the decoder. All but `decode` is guarded by the decoder's mutex.
class Ahead {
 public:
  // Moves only forward, from Waiting straight to Taken when `Take` or `Drop` comes before a thread
  // does. Taken is final and means that the bytes have been given back.
  enum class Progress { Waiting, Decoding, Done, Taken };

  // `isHalved` must stay declared after `width` and `height`, which `IsLarge` reads here. Fixing
  // it now keeps `Bytes` the same when added and when subtracted, even if the setting changes
  // between.
  Ahead(std::function<void(Pixels&)> decode, int width, int height, bool isHalvingLarge)
      : decode(std::move(decode)), width(width), height(height), isHalved(isHalvingLarge && IsLarge()) {}

  bool IsLarge() const { return width * height >= kLargePixels; }
  /// What it holds once decoded.
  size_t Bytes() const {
    const auto bytes = [](size_t wide, size_t high) { return Pixels::kChannels * wide * high; };
    // Rounds up as `Pixels::Halved` does. A halved 1920 by 1080 picture counts 8,294,400 +
    // 2,073,600 = 10,368,000 bytes, so 25 of them fit in the budget.
    const auto halfOf = [](size_t size) { return (size + 1) / 2; };
    return bytes(width, height) + (isHalved ? bytes(halfOf(width), halfOf(height)) : 0);
  }
  /// Runs without the lock. `withHalving` is for a decoder thread: on the thread that needs it, the halving waits for
  /// the drawing that asks for it.
  Decoded Decode(bool withHalving) const {
    Decoded decoded{.pixels = Pixels(width, height)};
    decode(decoded.pixels);
    if (withHalving && isHalved) decoded.halved = decoded.pixels.Halved();
    return decoded;
  }

  const std::function<void(Pixels&)> decode;
  const int width;
  const int height;
  const bool isHalved;
  Decoded decoded;
  std::exception_ptr error;
  Progress progress = Progress::Waiting;
};

namespace {

/// Several screens' worth: past it, pictures are decoded as they are first drawn.
constexpr size_t kMostBytesAhead = size_t{256} << 20;
constexpr size_t kWorkers = 3;

class Decoder {
 public:
  ~Decoder() {
    {
      const std::scoped_lock lock(mutex_);
      isClosing_ = true;
    }
    // Joining happens without the mutex, which the threads need in order to see the flag. One in
    // the middle of a picture finishes it first.
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void TurnOn() {
    const std::scoped_lock lock(mutex_);
    isOn_ = true;
  }

  /// Called at every drawing, so it takes no lock.
  void SetHalvingLarge(bool isHalving) { isHalvingLarge_.store(isHalving, std::memory_order_relaxed); }

  std::shared_ptr<Ahead> Start(std::function<void(Pixels&)> decode, int width, int height) {
    const std::scoped_lock lock(mutex_);
    auto ahead =
        std::make_shared<Ahead>(std::move(decode), width, height, isHalvingLarge_.load(std::memory_order_relaxed));
    if (!isOn_ || isClosing_ || heldBytes_ + ahead->Bytes() > kMostBytesAhead) return nullptr;
    heldBytes_ += ahead->Bytes();
    if (ahead->IsLarge()) ++pendingLarge_;
    queue_.push_back(ahead);
    // Threads start only as the queue calls for them, so a decoder that is never turned on has
    // none.
    if (workers_.size() < std::min(queue_.size(), kWorkers)) workers_.emplace_back(&Decoder::Serve, this);
    changed_.notify_all();
    return ahead;
  }

  std::optional<Decoded> Take(Ahead& ahead) {
    std::unique_lock lock(mutex_);
    // A thread is writing to it, so wait for that rather than decode it twice.
    changed_.wait(lock, [&] { return ahead.progress != Ahead::Progress::Decoding; });
    const auto progress = std::exchange(ahead.progress, Ahead::Progress::Taken);
    if (progress == Ahead::Progress::Taken) return std::nullopt;
    heldBytes_ -= ahead.Bytes();
    if (progress == Ahead::Progress::Waiting && ahead.IsLarge() && --pendingLarge_ == 0) changed_.notify_all();
    if (progress == Ahead::Progress::Done) {
      // By now it is Taken and its bytes are returned, so a later call gets nothing instead of the
      // same exception.
      if (ahead.error) std::rethrow_exception(ahead.error);
      return std::move(ahead.decoded);
    }
    // Its turn has not come: this thread is the quicker.
    lock.unlock();
    return ahead.Decode(false);
  }

  Progress ProgressOf(const Ahead& ahead) {
    const std::scoped_lock lock(mutex_);
    // One already taken reads as Pending too.
    if (ahead.progress != Ahead::Progress::Done) return Progress::Pending;
    return ahead.error ? Progress::Failed : Progress::Done;
  }

  void WaitForLarge() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return pendingLarge_ == 0 || isClosing_; });
  }

  bool AreLargeReady() {
    const std::scoped_lock lock(mutex_);
    return pendingLarge_ == 0;
  }

  void Drop(Ahead& ahead) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ahead.progress != Ahead::Progress::Decoding; });
    const auto progress = std::exchange(ahead.progress, Ahead::Progress::Taken);
    if (progress == Ahead::Progress::Taken) return;
    heldBytes_ -= ahead.Bytes();
    if (progress == Ahead::Progress::Waiting && ahead.IsLarge() && --pendingLarge_ == 0) changed_.notify_all();
    // Frees the pixels now, however long the `Ahead` itself is still held.
    ahead.decoded = {};
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return isClosing_ || !queue_.empty(); });
      if (isClosing_) return;
      // The largest first, and of those the latest: what loaded last is what the screen about to open shows.
      const auto next = std::ranges::max_element(queue_, {}, [](const auto& waiting) { return waiting->Bytes(); });
      // `max_element` finds the first of equals, so search again from the back: of sizes 4, 9, 9
      // the last is chosen.
      const auto latest = std::ranges::find(queue_.rbegin(), queue_.rend(), (*next)->Bytes(),
                                            [](const auto& waiting) { return waiting->Bytes(); });
      const std::shared_ptr<Ahead> ahead = std::move(*latest);
      queue_.erase(std::next(latest).base());
      // `Take` and `Drop` leave their entry in the queue; it is discarded here, its counts already
      // settled.
      if (ahead->progress != Ahead::Progress::Waiting) continue;
      ahead->progress = Ahead::Progress::Decoding;
      lock.unlock();
      Decoded decoded;
      std::exception_ptr error;
      try {
        decoded = ahead->Decode(true);
      } catch (...) {
        // An exception leaving the thread would end the program, so it is kept for `Take`.
        error = std::current_exception();
      }
      lock.lock();
      ahead->decoded = std::move(decoded);
      ahead->error = error;
      ahead->progress = Ahead::Progress::Done;
      // A failed picture counts as finished too, or `WaitForLarge` would never return.
      if (ahead->IsLarge()) --pendingLarge_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  // Threads, takers and `WaitForLarge` all sleep on this with different conditions, hence
  // `notify_all`: waking just one could wake the wrong one.
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Ahead>> queue_;
  size_t heldBytes_ = 0;
  /// The large ones waiting or being decoded.
  size_t pendingLarge_ = 0;
  bool isOn_ = false;
  std::atomic<bool> isHalvingLarge_ = false;
  bool isClosing_ = false;
  std::vector<std::thread> workers_;
};

Decoder& TheDecoder() {
  static Decoder decoder;
  return decoder;
}

}  // namespace

void TurnOn() { TheDecoder().TurnOn(); }

void SetHalvingLarge(bool isHalving) { TheDecoder().SetHalvingLarge(isHalving); }

std::shared_ptr<Ahead> Start(std::function<void(Pixels&)> decode, int width, int height) {
  return TheDecoder().Start(std::move(decode), width, height);
}

std::optional<Decoded> Take(Ahead& ahead) { return TheDecoder().Take(ahead); }

Progress ProgressOf(Ahead& ahead) { return TheDecoder().ProgressOf(ahead); }

void Drop(Ahead& ahead) { TheDecoder().Drop(ahead); }

bool AreLargeReady() { return TheDecoder().AreLargeReady(); }

void WaitForLarge() { TheDecoder().WaitForLarge(); }

}  // namespace PictureDecoder
