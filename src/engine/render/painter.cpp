/*
 * Draws a DrawList through an SDL renderer, fitted into the surface with black bars. Paint has the
 * picture fill a list, shows the frame still waiting from the last call, finds the batches that a
 * front cover hides, and paints the rest. PaintBatch cuts a batch into runs that use the same
 * reduced copy of a texture, CopyOf uploads such a copy when its version is out of date, and
 * PaintTriangles sends the corners on. The copies, the corners not yet sent and the hidden pixels
 * still allowed are state that these steps share.
 */
#include "engine/render/painter.h"

#include <bit>

#include "engine/core/faults.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/renderers.h"
#include "engine/ui/ui.h"

namespace {

constexpr size_t kCorners = 3;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float channel) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<Uint8>(TruncateToInt(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ToSdl(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

Sdl<SDL_Renderer> MakeRenderer(SDL_Window& window, Uint32 flags) {
  // SDL reads the batching hint as it creates the renderer and the filter hint as it creates each
  // texture, so both are set beforehand.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Own(SDL_CreateRenderer(&window, -1, flags), "draw");
}

}  // namespace

// The interface is added second and so lies over the world.
void DrawGame(DrawList& list) {
  Faults::Guard("drawing the world", [&] { Renderer::DrawWorld(list); });
  Faults::Guard("drawing the interface", [&] { Ui::Draw(list); });
}

Letterbox::Letterbox(Vec2 surfaceSize) {
  // The lower limit of 1 keeps the scale above 0 when the surface has no size.
  const Vec2 scales = glm::max(surfaceSize, 1.f) / kScreenSize;
  scale_ = std::min(scales.x, scales.y);
  // The origin is the screen's bottom left, and y runs down the surface. If the screen were 100 x
  // 50, a surface of 300 x 100 would give a scale of 2 and the origin (50, 100), with a bar of 50
  // on each side.
  origin_ = glm::round((surfaceSize + kScreenSize * Vec2(-scale_, scale_)) / 2.f);
}

// Rounds the two corners and not the size, so areas that share an edge still share it in pixels.
// The y axis turns over, so the upper corner gives the rectangle's y.
SDL_Rect Letterbox::ToSurface(const Rect& area) const {
  const glm::ivec2 bottomLeft = glm::round(ToSurface(area.min));
  const glm::ivec2 topRight = glm::round(ToSurface(area.Max()));
  return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
}

Painter::Painter(SDL_Window& window, Uint32 rendererFlags) : renderer_(MakeRenderer(window, rendererFlags)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Target(), &info);
  name_ = info.name;
  // The lookup needs the GL context that the renderer has just made. Paint puts off showing a
  // frame only where this function was found.
  if (name_.starts_with("opengl")) flushGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  PictureDecoder::TurnOn();
  WarmUp();
}

// Draws once with each pairing of blending and texture, first into a texture and then into the
// window, so that what the driver sets up on first use is done before the first frame.
void Painter::WarmUp() {
  constexpr int kSide = 4;
  const Sdl<SDL_Texture> picture =
      Own(SDL_CreateTexture(Target(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, kSide, kSide), "make a texture");
  const Pixels white = [] {
    Pixels pixels(kSide, kSide);
    std::ranges::fill(pixels.bytes, 255);
    return pixels;
  }();
  SDL_UpdateTexture(picture.get(), nullptr, white.bytes.data(), white.Pitch());
  // Screenshots draw into a texture, and a window onto its own surface; the first frame clears what this leaves.
  if (SDL_RenderTargetSupported(Target())) {
    const Sdl<SDL_Texture> canvas =
        Own(SDL_CreateTexture(Target(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, kSide, kSide), "make a texture");
    SDL_SetRenderTarget(Target(), canvas.get());
    WarmUpTarget(*picture);
    // The window becomes the target again before the canvas is freed at the end of this block.
    SDL_SetRenderTarget(Target(), nullptr);
  }
  WarmUpTarget(*picture);
}

void Painter::WarmUpTarget(SDL_Texture& picture) {
  const SDL_Rect clip{0, 0, 1, 1};
  SDL_RenderSetClipRect(Target(), &clip);
  SDL_SetRenderDrawColor(Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(Target());
  const std::array<SDL_Vertex, kCorners> triangle{{
      {{0, 0}, {255, 255, 255, 128}, {0, 0}},
      {{1, 0}, {255, 255, 255, 128}, {1, 0}},
      {{0, 1}, {255, 255, 255, 128}, {0, 1}},
  }};
  for (const Blend blend : {Blend::Normal, Blend::Additive}) {
    SDL_SetRenderDrawBlendMode(Target(), ToSdl(blend));
    SDL_SetTextureBlendMode(&picture, ToSdl(blend));
    for (SDL_Texture* texture : {static_cast<SDL_Texture*>(nullptr), &picture}) {
      SDL_RenderGeometry(Target(), texture, triangle.data(), static_cast<int>(triangle.size()), nullptr, 0);
    }
  }
  SDL_RenderSetClipRect(Target(), nullptr);
  // The renderer batches its draws: this sends them on before the target changes or the frame starts.
  SDL_RenderFlush(Target());
}

// Returns false when it holds the picture back: nothing of it is drawn then, but some of its
// textures are made ready. That happens only with mayHold, before a first textured picture was
// painted, while a large visible one is still decoding.
bool Painter::Paint(Vec2 size, const Picture& picture, bool mayHold, const std::function<void()>& show,
                    bool showAtOnce) {
  const Letterbox box(size);
  // Pictures made for the whole screen show at the window's scale.
  PictureDecoder::SetHalvingLarge(box.Scale() < kSmallestSteadyScale);
  DrawList list(box.Scale());
  picture(list);
  // A waiting frame of another size is dropped, so the new one is shown at the end of this call
  // instead of waiting for the next.
  const bool isResized = unshownSize_ && *unshownSize_ != size;
  const auto showLast = [&] {
    // The mark is cleared in either case, so a frame is shown once at most, and not at all if its
    // size no longer fits.
    if (std::exchange(unshownSize_, std::nullopt) == size && show) show();
  };
  // The commands of that frame were sent at the end of the last call, so the graphics card could
  // work on them while the picture was being built.
  showLast();
  const std::vector<DrawList::Batch>& batches = list.Batches();
  // The copies are found by address, so those of freed textures must go before a new texture at
  // the same address is looked up.
  std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
  const size_t cover = FrontCover(batches, box);
  hiddenPixelsLeft_ = kHiddenPixelsPerFrame;

  // A large picture takes several frames to decode, and the small ones little.
  const auto isDecodingLarge = [](const DrawList::Batch& batch) {
    return batch.texture && batch.texture->Width() * batch.texture->Height() >= PictureDecoder::kLargePixels &&
           batch.texture->DecodingAhead() == Texture::Decoding::Pending;
  };
  if (mayHold && !isShowingPicture_ && std::any_of(batches.begin() + cover, batches.end(), isDecodingLarge)) {
    // Treating each batch as hidden uploads what needs no more decoding, within the allowance for
    // hidden pixels, and draws nothing.
    for (const DrawList::Batch& batch : batches) PaintBatch(batch, box, true);
    ForgetFramePixels();
    return false;
  }
  SDL_SetRenderDrawColor(Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(Target());
  nextSending_ = kFirstSending;
  for (size_t i = 0; i < batches.size(); ++i) PaintBatch(batches[i], box, i < cover);
  SDL_RenderSetClipRect(Target(), nullptr);
  SendQueued();
  ForgetFramePixels();
  // Once it has shown a picture, it never holds again.
  isShowingPicture_ =
      isShowingPicture_ || std::any_of(batches.begin() + cover, batches.end(),
                                       [](const DrawList::Batch& batch) { return bool(batch.texture); });
  if (show) unshownSize_ = size;
  if (showAtOnce || isResized || !flushGl_) showLast();
  return true;
}

// Each sending doubles the corners needed for the next. If the first comes after N corners, the
// next ones follow after 2N and 4N more, so long frames are sent in few pieces and the first piece
// still leaves early.
void Painter::SendQueued() {
  SDL_RenderFlush(Target());
  if (flushGl_) flushGl_();
  cornersUnsent_ = 0;
  nextSending_ *= 2;
}

// Drops the whole pictures that Upload kept for this frame alone. Large ones are not in the list,
// so their pixels stay for later frames.
void Painter::ForgetFramePixels() {
  for (const Texture* texture : framePixels_) {
    if (const auto copies = copies_.find(texture); copies != copies_.end()) copies->second.finest = {};
  }
  framePixels_.clear();
}

// Gives the index of the frontmost batch that hides the screen; those before it need not be drawn.
// Batch 0 is not tried, as nothing lies behind it, and so 0 means that nothing is hidden.
size_t Painter::FrontCover(const std::vector<DrawList::Batch>& batches, const Letterbox& box) const {
  constexpr size_t kQuad = 2 * kCorners;
  for (size_t i = batches.size(); i-- > 1;) {
    const DrawList::Batch& batch = batches[i];
    // An additive batch lets what is behind it shine through, and a narrower clip leaves part of
    // the screen open.
    if (batch.blend != Blend::Normal || batch.clip != Rect{{}, kScreenSize}) continue;
    const std::span<const Vertex> vertices = batch.vertices;
    // Moves on by one triangle, not two, since a quad may follow a single triangle: nine corners
    // are tried from 0 and from 3.
    for (size_t first = 0; first + kQuad <= vertices.size(); first += kCorners) {
      if (HidesScreen(batch, vertices.subspan(first, kQuad), box)) return i;
    }
  }
  return 0;
}

bool Painter::HidesScreen(const DrawList::Batch& batch, std::span<const Vertex> quad, const Letterbox& box) const {
  // Most triangles start well inside the screen: a corner of the screen is at most a pixel from its edges.
  const float margin = 1 / box.Scale();
  const Vec2 first = quad.front().position;
  const auto isWithin = [&](int axis) { return first[axis] > margin && first[axis] < kScreenSize[axis] - margin; };
  if (isWithin(0) || isWithin(1)) return false;
  // Opacity is judged after rounding, as it will be drawn: an alpha of 0.999 becomes 255 and
  // counts as opaque.
  if (std::ranges::any_of(quad, [](const Vertex& vertex) { return ToSdl(vertex.color).a != SDL_ALPHA_OPAQUE; })) {
    return false;
  }
  // Two triangles between the corners of one upright rectangle, each without a corner opposite the other's.
  std::array<Vec2, 2 * kCorners> points{};
  std::ranges::transform(quad, points.begin(), [&](const Vertex& vertex) { return box.ToSurface(vertex.position); });
  Vec2 min = points[0];
  Vec2 max = min;
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The rectangle has to cover the clip as rounded to pixels, because those are the pixels that
  // would be painted.
  const SDL_Rect clip = box.ToSurface(batch.clip);
  if (min.x > static_cast<float>(clip.x) || min.y > static_cast<float>(clip.y) ||
      max.x < static_cast<float>(clip.x + clip.w) || max.y < static_cast<float>(clip.y + clip.h)) {
    return false;
  }
  std::array<int, 2> missing{};
  for (size_t triangle = 0; triangle < 2; ++triangle) {
    int corners = 0;
    for (size_t i = 0; i < kCorners; ++i) {
      const Vec2 point = points[(triangle * kCorners) + i];
      if ((point.x != min.x && point.x != max.x) || (point.y != min.y && point.y != max.y)) return false;
      // Bit 0 of a corner's number means the right side and bit 1 the lower one. A quad from
      // AddRect, drawn upright, has the corners 2, 3, 1 in its first triangle and 2, 1, 0 in its
      // second.
      corners |= 1 << ((point.x == max.x ? 1 : 0) + (point.y == max.y ? 2 : 0));
    }
    constexpr int kAll = 0b1111;
    // Fewer than three different corners means that the triangle has no area.
    if (std::popcount(static_cast<unsigned>(corners)) != kCorners) return false;
    missing[triangle] = std::countr_zero(static_cast<unsigned>(kAll & ~corners));
  }
  // Opposite corners differ in both bits. In the example 0 and 3 are missing, and 0 ^ 3 is 0b11;
  // with 0 and 1 missing the triangles would overlap and leave a gap.
  if ((missing[0] ^ missing[1]) != 0b11) return false;
  if (!batch.texture) return true;
  const auto copies = copies_.find(batch.texture.get());
  // A texture counts only once its current copy is uploaded and known to be opaque. Until then the
  // batches behind it are still painted, so nothing is missing if the upload fails.
  if (copies == copies_.end()) return false;
  const int halvings = HalvingsFor(batch.texture.get(), quad, box.Scale());
  if (HalvingsFor(batch.texture.get(), quad.subspan(kCorners), box.Scale()) != halvings) return false;
  const Copy& copy = copies->second.byHalvings[halvings];
  return copy.texture && copy.version == batch.texture->Version() && copy.isOpaque;
}

int Painter::HalvingsFor(const Texture* texture, std::span<const Vertex> triangle, float scale) {
  // Halving a picture that keeps changing would cost more than it gains.
  if (!texture || texture->Version() > 0) return 0;
  const auto& [first, second, third] = std::tie(triangle[0], triangle[1], triangle[2]);
  const glm::mat2 texels((second.uv - first.uv) * texture->Size(), (third.uv - first.uv) * texture->Size());
  const glm::mat2 pixels((second.position - first.position) * scale, (third.position - first.position) * scale);
  // Both matrices hold the same two edges of the triangle, so this product takes a step of one
  // texel to pixels. The lengths of its columns are the scales along u and v, whatever the
  // rotation: 100 texels shown over 25 pixels give 0.25.
  const glm::mat2 pixelsPerTexel = pixels * glm::inverse(texels);
  const float across = glm::length(pixelsPerTexel[0]);
  const float up = glm::length(pixelsPerTexel[1]);
  // The parts of a sliced picture are stretched one way only, and should all come from the same copy.
  float shown = std::max(std::min(across, up), std::min(scale, std::max(across, up)));
  int halvings = 0;
  // Each halving doubles the scale at which the copy is shown. If the limit were 0.6, a scale of
  // 0.2 would go to 0.4 and 0.8, which makes two halvings.
  for (; halvings < kMostHalvings && shown < kSmallestSteadyScale; shown *= 2) ++halvings;
  return halvings;
}

void Painter::PaintBatch(const DrawList::Batch& batch, const Letterbox& box, bool isHidden) {
  // Without a number of halvings this asks whether any copy could be made, which spares hidden
  // batches the walk over their triangles.
  if (isHidden && !CanCopyAtOnce(batch.texture.get(), std::nullopt)) return;
  const SDL_Rect clip = box.ToSurface(batch.clip);
  if (SDL_RectEmpty(&clip)) return;
  if (!isHidden) SDL_RenderSetClipRect(Target(), &clip);
  // One draw call uses one copy, so the batch is cut where the number of halvings changes. Corners
  // left over after the last whole triangle are ignored.
  for (std::span<const Vertex> rest = batch.vertices; rest.size() >= kCorners;) {
    const auto halvingsAt = [&](size_t i) { return HalvingsFor(batch.texture.get(), rest.subspan(i), box.Scale()); };
    const int halvings = halvingsAt(0);
    size_t count = kCorners;
    while (count + kCorners <= rest.size() && halvingsAt(count) == halvings) count += kCorners;
    // A hidden picture is made ready only where that costs no decoding; if it never shows, it never needs to be.
    if (!isHidden) {
      PaintTriangles(batch, rest.first(count), halvings, box);
    } else if (hiddenPixelsLeft_ > 0 && CanCopyAtOnce(batch.texture.get(), halvings)) {
      // Hidden, a screen that opens all at once is made ready over several frames.
      CopyOf(batch.texture, halvings);
      // The allowance is checked before a copy and reduced after it, so the last copy may overrun
      // it. A picture of 1024 x 512 halved once costs 512 x 256 pixels.
      hiddenPixelsLeft_ -= (batch.texture->Width() >> halvings) * (batch.texture->Height() >> halvings);
    }
    rest = rest.subspan(count);
  }
}

// True when there is a copy to make and its pixels are at hand. For a copy that is already up to
// date it is false, so hidden batches do not spend their allowance on it.
bool Painter::CanCopyAtOnce(const Texture* texture, std::optional<int> halvings) const {
  if (!texture) return false;
  const auto copies = copies_.find(texture);
  if (halvings && copies != copies_.end() && copies->second.byHalvings[*halvings].version == texture->Version()) {
    return false;
  }
  if (texture->DecodingAhead() == Texture::Decoding::Done) return true;
  // Kept pixels can be halved further but not refined, so they serve only requests for at least as
  // many halvings.
  return copies != copies_.end() && !copies->second.finest.bytes.empty() &&
         copies->second.finestHalvings <= halvings.value_or(kMostHalvings);
}

void Painter::PaintTriangles(const DrawList::Batch& batch, std::span<const Vertex> vertices, int halvings,
                             const Letterbox& box) {
  static const Copy kPlainColor;
  const Copy& copy = batch.texture ? CopyOf(batch.texture, halvings) : kPlainColor;
  // The upload failed, so these triangles are left out.
  if (batch.texture && !copy.texture) return;
  vertices_.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 position = box.ToSurface(vertex.position);
    // SDL counts v from the top. The factor limits the range to the part of the copy that the
    // picture really fills.
    const Vec2 uv = glm::clamp(Vec2(vertex.uv.x, 1 - vertex.uv.y), 0.f, 1.f) * copy.filled;
    vertices_.push_back({{position.x, position.y}, ToSdl(vertex.color), {uv.x, uv.y}});
  }
  // SDL uses the renderer's mode for plain triangles and the texture's own mode for textured ones,
  // so both are set.
  SDL_SetRenderDrawBlendMode(Target(), ToSdl(batch.blend));
  if (copy.texture) SDL_SetTextureBlendMode(copy.texture.get(), ToSdl(batch.blend));
  for (std::span<const SDL_Vertex> rest = vertices_; !rest.empty();) {
    // Whole triangles, up to the next sending.
    const size_t count =
        std::min(rest.size(), std::max(kCorners, (nextSending_ - cornersUnsent_) / kCorners * kCorners));
    SDL_RenderGeometry(Target(), copy.texture.get(), rest.data(), static_cast<int>(count), nullptr, 0);
    rest = rest.subspan(count);
    cornersUnsent_ += count;
    // Sending here keeps cornersUnsent_ below nextSending_, so the subtraction above cannot wrap.
    // With only one corner left to go, a whole triangle is still drawn, and the limit is passed by
    // two.
    if (cornersUnsent_ >= nextSending_) SendQueued();
  }
}

const Painter::Copy& Painter::CopyOf(const Asset<Texture>& texture, int halvings) {
  Copies& copies = copies_[texture.get()];
  copies.original = texture;
  Copy& copy = copies.byHalvings[halvings];
  // The version is noted before the upload, so a failed one is not repeated with every frame but
  // only when the texture has a new version.
  if (std::exchange(copy.version, texture->Version()) != texture->Version()) {
    Faults::Guard("loading a texture", [&] { Upload(copies, *texture, halvings); });
  }
  return copy;
}

void Painter::Upload(Copies& copies, const Texture& texture, int halvings) {
  // Decoding one of these costs several frames; keeping its pixels costs no more than the copy itself.
  const bool isLarge = texture.Version() == 0 && texture.Width() * texture.Height() >= PictureDecoder::kLargePixels;
  if (!isLarge && copies.finest.bytes.empty() && texture.Version() == 0 &&
      texture.DecodingAhead() == Texture::Decoding::Done) {
    // The decoder hands over the whole picture. Kept while the frame is painted, it serves every copy that the frame
    // asks for without decoding the file again.
    copies.finest = texture.Read();
    copies.finestHalvings = 0;
    // ForgetFramePixels uses this list to free them when the frame is done.
    framePixels_.push_back(&texture);
  }
  const bool isFinerKept = !copies.finest.bytes.empty() && copies.finestHalvings <= halvings;
  Pixels pixels;
  if (isFinerKept) {
    pixels = copies.finestHalvings < halvings ? copies.finest.Halved() : copies.finest;
    // The line above has done the first halving. From kept pixels at 0 to a copy at 2, this loop
    // runs once, with i = 1.
    for (int i = copies.finestHalvings + 1; i < halvings; ++i) pixels = pixels.Halved();
  } else {
    pixels = texture.Read(halvings);
  }
  Copy& copy = copies.byHalvings[halvings];
  // Later versions are written into the same SDL texture, so they must keep its size.
  if (!copy.texture) {
    copy.texture = Own(SDL_CreateTexture(Target(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
                       "make a texture");
  }
  // Halving an odd size may leave a partly filled last texel: if 5 became 3, the picture would
  // fill 5 / 6 of the copy. Rounding down would give more than 1, hence the limit.
  copy.filled = glm::min(texture.Size() / Vec2(pixels.width << halvings, pixels.height << halvings), 1.f);
  // A texture that has changed is not counted as opaque, so it never serves as a front cover.
  copy.isOpaque = texture.Version() == 0 && pixels.IsOpaque();
  SDL_UpdateTexture(copy.texture.get(), nullptr, pixels.bytes.data(), pixels.Pitch());
  if (isLarge && !isFinerKept) {
    // Moved only after the upload has read them. Coarser copies can then be made from these
    // pixels, while a finer one is read anew and takes their place.
    copies.finest = std::move(pixels);
    copies.finestHalvings = halvings;
  }
}
