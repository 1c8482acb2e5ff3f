#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct Pixels;

/// Reads the sound and video files of the asset folder through libav. Everything here throws a `FileError` that names
/// the file when it is damaged.
namespace Media {

/// The asset build makes every sound at this rate.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// What a file's header says. A stream that the file lacks leaves its figures at 0.
struct Info {
  double soundSeconds = 0;
  double videoSeconds = 0;
  int frameCount = 0;
  int width = 0;
  int height = 0;
};

Info Probe(const std::filesystem::path& file);
/// Left and right samples in turn.
std::vector<float> DecodeSound(const std::filesystem::path& file);

/// Decodes the frames of one video, which is quick as long as they are asked for in rising order.
class FrameReader {
 public:
  explicit FrameReader(std::filesystem::path file);
  ~FrameReader();

  /// Scales the frame to the size of `pixels`.
  void Read(int index, Pixels& pixels);

 private:
  struct State;

  std::filesystem::path file_;
  std::unique_ptr<State> state_;
};

}  // namespace Media
