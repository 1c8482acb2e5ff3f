#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/pixels.h"

/// Decodes pictures on threads of its own, ahead of their first drawing, once something draws: a screen or a battle
/// loads its pictures as it opens, and without this their files would all be decoded in the frame that first shows
/// them. A run without a window never decodes any. What waits undecoded is decoded by whoever needs it first, so a
/// long queue never holds up a frame, and the pixels held ahead are limited in size. The largest go first: they are
/// the backdrops that show at once, and the costliest for a frame to decode itself.
///
/// Its threads are not those of `Background`, whose work ends on the main thread at the start of a frame: a picture is
/// taken by whichever frame draws it first, at once if it is ready and, if it is not, by decoding it there, which a
/// frame cannot do with work queued in a pool that also runs saves and the reading of tables.
namespace PictureDecoder {

class Ahead;

/// From now on, `Start` decodes.
void TurnOn();
/// Whether the window is small enough to draw pictures made for the whole screen halved: the threads then halve the
/// large ones once as well, which would cost the frame that first draws one about as much as decoding it.
void SetHalvingLarge(bool isHalving);
/// `decode` fills a picture of that size, as a texture's source does. Null when off, or when the pixels held ahead
/// would pass their limit.
std::shared_ptr<Ahead> Start(std::function<void(Pixels&)> decode, int width, int height);
/// A picture as the threads leave it.
struct Decoded {
  Pixels pixels;
  /// `pixels.Halved()`, for a large picture decoded ahead while large ones are halved.
  std::optional<Pixels> halved;
};
/// The pixels: those decoded ahead, or decoded now if their turn has not come; nothing if they were taken before.
/// Throws what the decoding threw.
std::optional<Decoded> Take(Ahead& ahead);
/// How far the threads have come with it: taking one that is done costs no decoding, and one that failed throws.
enum class Progress { Pending, Done, Failed };
Progress ProgressOf(Ahead& ahead);
/// For a picture dropped before it was taken.
void Drop(Ahead& ahead);
/// A picture of this many pixels or more takes several frames to decode.
inline constexpr int kLargePixels = 1024 * 1024;

/// Whether every large picture started has been decoded, or taken. For a loading screen that should last until what
/// it loaded can be drawn without a stall; they are decoded first, and the small ones cost a frame little.
bool AreLargeReady();
/// Blocks until they are. For a worker: a loading screen awaits it through `Background`, so that on the virtual clock
/// it takes one frame, as other background work does.
void WaitForLarge();

}  // namespace PictureDecoder
