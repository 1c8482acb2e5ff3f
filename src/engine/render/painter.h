#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sdl.h"

using Picture = std::function<void(DrawList&)>;

/// The world, and the interface in front of it.
void DrawGame(DrawList& list);

/// Where the virtual screen lies on a surface of any shape: whole, centred, and as large as it can be.
class Letterbox {
 public:
  explicit Letterbox(Vec2 surfaceSize);

  /// Surface units to a virtual pixel.
  float Scale() const { return scale_; }
  /// Surface points are measured from the top left.
  Vec2 ToSurface(Vec2 screenPoint) const { return origin_ + screenPoint * Vec2(scale_, -scale_); }
  Vec2 ToScreen(Vec2 surfacePoint) const { return (surfacePoint - origin_) / Vec2(scale_, -scale_); }
  SDL_Rect ToSurface(const Rect& area) const;

 private:
  float scale_;
  Vec2 origin_;
};

/// Paints draw lists with an SDL renderer, and keeps the renderer's copies of the textures.
///
/// SDL has no mipmaps, and a picture shown at half its size or less shimmers as it moves. So each triangle is drawn
/// from a copy that has been halved as often as suits it. Only the copies in use are ever made. A large picture keeps
/// the pixels of its finest copy, so that a zoom which calls for a smaller copy halves those instead of decoding the
/// file again.
class Painter {
 public:
  /// Takes the best renderer that works, down to SDL's software one.
  Painter(SDL_Window& window, Uint32 rendererFlags);

  SDL_Renderer* Target() const { return renderer_.get(); }
  /// SDL's name for the renderer, such as "opengl" or "software".
  std::string_view Name() const { return name_; }
  /// Fills the renderer's present target, which has this size in pixels. What lies behind a picture that is known to
  /// hide the whole screen is not drawn; its textures are only made ready, a few at each frame and once their pixels
  /// have been decoded ahead, so that a screen that opens behind another decodes nothing in a frame.
  ///
  /// As a window that opens does, `mayHold` leaves the target as it is and returns false while it shows no picture yet
  /// and one of this picture's is still being decoded ahead: the first frames show nothing a moment longer, rather
  /// than stalling on that decoding or showing a screen with parts missing.
  ///
  /// The renderer may still be drawing when this returns: it is sent each part of the frame as that is painted, and
  /// the rest at the end. `show`, when given, shows what the target holds (a window presents it, a screenshot reads it
  /// back). A renderer on OpenGL draws on while the game goes on, so a frame is shown only once the next one's list is
  /// made, and before any of that is sent: the renderer draws one frame while the game works out the next. A frame
  /// painted at another size than the next is never shown, and the next is shown at once in its place, as it is when
  /// `showAtOnce` (for a window that then waits) or when the renderer has drawn everything by the time this returns.
  bool Paint(Vec2 size, const Picture& picture, bool mayHold = false, const std::function<void()>& show = {},
             bool showAtOnce = false);
  /// The frame painted but not shown yet, if any, will not be: it shows a moment that has passed.
  void ForgetUnshown() { unshownSize_.reset(); }

 private:
  /// Any more, and the sprites of an atlas would run into each other.
  static constexpr int kMostHalvings = 2;
  /// A picture shown smaller than this is drawn from a halved copy, which looks steadier as it moves.
  static constexpr float kSmallestSteadyScale = 0.6f;

  struct Copy {
    /// Null for a picture that cannot be read.
    Sdl<SDL_Texture> texture;
    /// Halving rounds an odd size up, so the picture may not quite fill its copy.
    Vec2 filled{1};
    std::optional<int> version;
    /// Whether every pixel of it is opaque, for a picture that does not change.
    bool isOpaque = false;
  };
  struct Copies {
    std::weak_ptr<const Texture> original;
    std::array<Copy, kMostHalvings + 1> byHalvings;
    /// The pixels of the finest copy made, for a large picture; for a small one, only while the frame that took its
    /// decoded pixels is painted.
    Pixels finest;
    int finestHalvings = 0;
  };

  /// Draws each kind of triangle once, out of sight, so that the renderer prepares its ways of drawing them before the
  /// first frame that needs one.
  void WarmUp();
  void WarmUpTarget(SDL_Texture& picture);
  static int HalvingsFor(const Texture* texture, std::span<const Vertex> triangle, float scale);
  /// The front batch that is known to hide all those before it, or 0.
  size_t FrontCover(const std::vector<DrawList::Batch>& batches, const Letterbox& box) const;
  bool HidesScreen(const DrawList::Batch& batch, std::span<const Vertex> quad, const Letterbox& box) const;
  /// Paints the batch, or only makes its textures ready when it is hidden.
  void PaintBatch(const DrawList::Batch& batch, const Letterbox& box, bool isHidden);
  /// Whether a copy can be made without decoding: of that many halvings, when there is none of it yet, or of any.
  bool CanCopyAtOnce(const Texture* texture, std::optional<int> halvings) const;
  void ForgetFramePixels();
  /// Sends what SDL has queued to the renderer, and has it start drawing that.
  void SendQueued();
  void PaintTriangles(const DrawList::Batch& batch, std::span<const Vertex> vertices, int halvings,
                      const Letterbox& box);
  const Copy& CopyOf(const Asset<Texture>& texture, int halvings);
  void Upload(Copies& copies, const Texture& texture, int halvings);

  Sdl<SDL_Renderer> renderer_;
  std::string name_;
  /// A renderer on OpenGL starts on what it was sent only when flushed, or when it must show or read the result.
  void (*flushGl_)() = nullptr;
  /// OpenGL without a graphics processor rasterises on threads of its own, but only what has been flushed to it. The
  /// first few thousand corners of a frame are sent at once, so that it starts on those while the rest is painted, and
  /// each later part is twice the one before: all its threads finish one part before any starts the next.
  static constexpr size_t kFirstSending = 3000;
  size_t cornersUnsent_ = 0;
  /// The size of the frame painted and sent to the renderer but not shown yet, if there is one.
  std::optional<Vec2> unshownSize_;
  size_t nextSending_ = kFirstSending;
  std::unordered_map<const Texture*, Copies> copies_;
  std::vector<SDL_Vertex> vertices_;
  /// Whether any picture painted so far had a texture in it.
  bool isShowingPicture_ = false;
  /// Of the copies that a frame makes for hidden pictures, which are not needed yet: about a millisecond's uploading.
  static constexpr int kHiddenPixelsPerFrame = 512 * 1024;
  int hiddenPixelsLeft_ = 0;
  /// Those whose `finest` pixels are kept for this frame alone.
  std::vector<const Texture*> framePixels_;
};
