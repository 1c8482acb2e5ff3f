#pragma once

#include <functional>
#include <memory>
#include <optional>

struct Pixels;

/// Decodes pictures on a thread of its own, ahead of their first drawing, once something draws: a screen or a battle
/// loads its pictures as it opens, and without this their files would all be decoded in the frame that first shows
/// them. A run without a window never decodes any. What waits undecoded is decoded by whoever needs it first, so a
/// long queue never holds up a frame, and the pixels held ahead are limited in size.
namespace PictureDecoder {

class Ahead;

/// From now on, `Start` decodes.
void TurnOn();
/// `decode` fills a picture of that size, as a texture's source does. Null when off, or when the pixels held ahead
/// would pass their limit.
std::shared_ptr<Ahead> Start(std::function<void(Pixels&)> decode, int width, int height);
/// The pixels: those decoded ahead, or decoded now if their turn has not come; nothing if they were taken before.
/// Throws what the decoding threw.
std::optional<Pixels> Take(Ahead& ahead);
/// For a picture dropped before it was taken.
void Drop(Ahead& ahead);

}  // namespace PictureDecoder
