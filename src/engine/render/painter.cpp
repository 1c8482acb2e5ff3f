#include "engine/render/painter.h"

#include "engine/core/faults.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/renderers.h"
#include "engine/ui/ui.h"

namespace {

constexpr size_t kCorners = 3;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(TruncateToInt(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ToSdl(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

Sdl<SDL_Renderer> MakeRenderer(SDL_Window& window, Uint32 flags) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Own(SDL_CreateRenderer(&window, -1, flags), "draw");
}

}  // namespace

void DrawGame(DrawList& list) {
  Faults::Guard("drawing the world", [&] { Renderer::DrawWorld(list); });
  Faults::Guard("drawing the interface", [&] { Ui::Draw(list); });
}

Letterbox::Letterbox(Vec2 surfaceSize) {
  const Vec2 scales = glm::max(surfaceSize, 1.f) / kScreenSize;
  scale_ = std::min(scales.x, scales.y);
  origin_ = glm::round((surfaceSize + kScreenSize * Vec2(-scale_, scale_)) / 2.f);
}

SDL_Rect Letterbox::ToSurface(const Rect& area) const {
  const glm::ivec2 bottomLeft = glm::round(ToSurface(area.min));
  const glm::ivec2 topRight = glm::round(ToSurface(area.Max()));
  return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
}

Painter::Painter(SDL_Window& window, Uint32 rendererFlags) : renderer_(MakeRenderer(window, rendererFlags)) {
  PictureDecoder::TurnOn();
  WarmUp();
}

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

void Painter::Paint(Vec2 size, const Picture& picture) {
  const Letterbox box(size);
  // Pictures made for the whole screen show at the window's scale.
  PictureDecoder::SetHalvingLarge(box.Scale() < kSmallestSteadyScale);
  DrawList list(box.Scale());
  picture(list);

  std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
  SDL_SetRenderDrawColor(Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(Target());
  for (const DrawList::Batch& batch : list.Batches()) PaintBatch(batch, box);
  SDL_RenderSetClipRect(Target(), nullptr);
}

int Painter::HalvingsFor(const Texture* texture, std::span<const Vertex> triangle, float scale) {
  // Halving a picture that keeps changing would cost more than it gains.
  if (!texture || texture->Version() > 0) return 0;
  const auto& [first, second, third] = std::tie(triangle[0], triangle[1], triangle[2]);
  const glm::mat2 texels((second.uv - first.uv) * texture->Size(), (third.uv - first.uv) * texture->Size());
  const glm::mat2 pixels((second.position - first.position) * scale, (third.position - first.position) * scale);
  const glm::mat2 pixelsPerTexel = pixels * glm::inverse(texels);
  const float across = glm::length(pixelsPerTexel[0]);
  const float up = glm::length(pixelsPerTexel[1]);
  // The parts of a sliced picture are stretched one way only, and should all come from the same copy.
  float shown = std::max(std::min(across, up), std::min(scale, std::max(across, up)));
  int halvings = 0;
  for (; halvings < kMostHalvings && shown < kSmallestSteadyScale; shown *= 2) ++halvings;
  return halvings;
}

void Painter::PaintBatch(const DrawList::Batch& batch, const Letterbox& box) {
  const SDL_Rect clip = box.ToSurface(batch.clip);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(Target(), &clip);
  for (std::span<const Vertex> rest = batch.vertices; rest.size() >= kCorners;) {
    const auto halvingsAt = [&](size_t i) { return HalvingsFor(batch.texture.get(), rest.subspan(i), box.Scale()); };
    const int halvings = halvingsAt(0);
    size_t count = kCorners;
    while (count + kCorners <= rest.size() && halvingsAt(count) == halvings) count += kCorners;
    PaintTriangles(batch, rest.first(count), halvings, box);
    rest = rest.subspan(count);
  }
}

void Painter::PaintTriangles(const DrawList::Batch& batch, std::span<const Vertex> vertices, int halvings,
                             const Letterbox& box) {
  static const Copy kPlainColor;
  const Copy& copy = batch.texture ? CopyOf(batch.texture, halvings) : kPlainColor;
  if (batch.texture && !copy.texture) return;
  vertices_.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 position = box.ToSurface(vertex.position);
    const Vec2 uv = glm::clamp(Vec2(vertex.uv.x, 1 - vertex.uv.y), 0.f, 1.f) * copy.filled;
    vertices_.push_back({{position.x, position.y}, ToSdl(vertex.color), {uv.x, uv.y}});
  }
  SDL_SetRenderDrawBlendMode(Target(), ToSdl(batch.blend));
  if (copy.texture) SDL_SetTextureBlendMode(copy.texture.get(), ToSdl(batch.blend));
  SDL_RenderGeometry(Target(), copy.texture.get(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

const Painter::Copy& Painter::CopyOf(const Asset<Texture>& texture, int halvings) {
  Copies& copies = copies_[texture.get()];
  copies.original = texture;
  Copy& copy = copies.byHalvings[halvings];
  if (std::exchange(copy.version, texture->Version()) != texture->Version()) {
    Faults::Guard("loading a texture", [&] { Upload(copies, *texture, halvings); });
  }
  return copy;
}

void Painter::Upload(Copies& copies, const Texture& texture, int halvings) {
  // Decoding one of these costs several frames; keeping its pixels costs no more than the copy itself.
  const bool isLarge = texture.Version() == 0 && texture.Width() * texture.Height() >= PictureDecoder::kLargePixels;
  if (!isLarge) copies.finest = {};
  const bool isFinerKept = !copies.finest.bytes.empty() && copies.finestHalvings < halvings;
  Pixels pixels;
  if (isFinerKept) {
    pixels = copies.finest.Halved();
    for (int i = copies.finestHalvings + 1; i < halvings; ++i) pixels = pixels.Halved();
  } else {
    pixels = texture.Read(halvings);
  }
  Copy& copy = copies.byHalvings[halvings];
  if (!copy.texture) {
    copy.texture = Own(SDL_CreateTexture(Target(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
                       "make a texture");
  }
  copy.filled = glm::min(texture.Size() / Vec2(pixels.width << halvings, pixels.height << halvings), 1.f);
  SDL_UpdateTexture(copy.texture.get(), nullptr, pixels.bytes.data(), pixels.Pitch());
  if (isLarge && !isFinerKept) {
    copies.finest = std::move(pixels);
    copies.finestHalvings = halvings;
  }
}
