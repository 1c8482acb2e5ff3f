/*
 * Reads the stream figures of media files through libav and decodes them to stereo float samples
 * or RGBA pictures. A `Decoder` pulls frames from the codec and feeds it packets whenever it asks
 * for more. `DecodeSound` runs one to the end, while `FrameReader` keeps one between calls and
 * starts afresh to go back. Libav's error codes go through `Check`, which turns them into a
 * `FileError`.
 */
#include "engine/video/media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/core/errors.h"
#include "engine/render/pixels.h"

namespace Media {
namespace {

struct Release {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

int Check(int result, const std::filesystem::path& file) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw FileError("cannot play {}: {}", file.native(), av_make_error_string(reason, sizeof reason, result));
}

Owned<AVFormatContext> OpenFile(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* format = nullptr;
  // An absolute path keeps a name with a colon from being read as a protocol prefix. On failure
  // libav frees the context itself, so ownership is taken only after the check.
  Check(avformat_open_input(&format, std::filesystem::absolute(file).c_str(), nullptr, nullptr), file);
  return Owned<AVFormatContext>(format);
}

const AVStream* FindStream(const AVFormatContext& format, AVMediaType type) {
  for (const AVStream* stream : std::span(format.streams, format.nb_streams)) {
    if (stream->codecpar->codec_type == type) return stream;
  }
  return nullptr;
}

double SecondsOf(const AVStream& stream) {
  // An unknown duration is a large negative number in libav, and counts as 0. A duration of 441000
  // at a time base of 1/44100 is 10 seconds.
  return static_cast<double>(std::max<std::int64_t>(stream.duration, 0)) * av_q2d(stream.time_base);
}

/// The frames of one stream, from its start.
class Decoder {
 public:
  Decoder(const std::filesystem::path& file, AVMediaType type)
      : file_(file), format_(OpenFile(file)), stream_(FindStream(*format_, type)) {
    if (!stream_) Check(AVERROR_STREAM_NOT_FOUND, file_);
    codec_.reset(avcodec_alloc_context3(avcodec_find_decoder(stream_->codecpar->codec_id)));
    Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar), file_);
    codec_->pkt_timebase = stream_->time_base;
    // libav trims too much off the end of a very short Vorbis stream, so `DecodeSound` does the trimming.
    if (codec_->codec_id == AV_CODEC_ID_VORBIS) codec_->flags2 |= AV_CODEC_FLAG2_SKIP_MANUAL;
    Check(avcodec_open2(codec_.get(), nullptr, nullptr), file_);
  }

  /// Yields false at the end.
  bool Advance() {
    // EAGAIN means that the codec needs more input. A packet may give no frame, or belong to
    // another stream, so feeding goes on until a frame or the end comes out.
    int result = 0;
    while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) Feed();
    return result != AVERROR_EOF && Check(result, file_) == 0;
  }

  double Seconds() const { return SecondsOf(*stream_); }
  const AVFrame& Frame() const { return *frame_; }

 private:
  void Feed() {
    const Owned<AVPacket> packet(av_packet_alloc());
    const int result = av_read_frame(format_.get(), packet.get());
    if (result == AVERROR_EOF) {
      // The null packet starts the draining: the codec hands out the frames it still holds and
      // then reports the end, which ends the loop in `Advance`.
      Check(avcodec_send_packet(codec_.get(), nullptr), file_);
    } else if (Check(result, file_); packet->stream_index == stream_->index) {
      Check(avcodec_send_packet(codec_.get(), packet.get()), file_);
    }
  }

  std::filesystem::path file_;
  // Declared before `stream_`, which points into it, because the file must be open before the
  // stream is looked up.
  Owned<AVFormatContext> format_;
  const AVStream* stream_;
  Owned<AVCodecContext> codec_;
  Owned<AVFrame> frame_{av_frame_alloc()};
};

void AppendAsStereo(const AVFrame& frame, std::vector<float>& samples) {
  const auto* left = reinterpret_cast<const float*>(frame.data[0]);
  // Each channel has its own plane. Mono gives its one plane to both sides, and channels past the
  // second are left out.
  const auto* right = frame.ch_layout.nb_channels > 1 ? reinterpret_cast<const float*>(frame.data[1]) : left;
  for (int i = 0; i < frame.nb_samples; ++i) {
    samples.push_back(left[i]);
    samples.push_back(right[i]);
  }
}

}  // namespace

Info Probe(const std::filesystem::path& file) {
  const auto format = OpenFile(file);
  Info info;
  if (const AVStream* sound = FindStream(*format, AVMEDIA_TYPE_AUDIO)) info.soundSeconds = SecondsOf(*sound);
  if (const AVStream* video = FindStream(*format, AVMEDIA_TYPE_VIDEO)) {
    info.videoSeconds = SecondsOf(*video);
    info.frameCount = static_cast<int>(video->nb_frames);
    info.width = video->codecpar->width;
    info.height = video->codecpar->height;
  }
  return info;
}

std::vector<float> DecodeSound(const std::filesystem::path& file) {
  std::vector<float> samples;
  Decoder decoder(file, AVMEDIA_TYPE_AUDIO);
  while (decoder.Advance()) {
    const AVFrame& frame = decoder.Frame();
    if (frame.format != AV_SAMPLE_FMT_FLTP || frame.sample_rate != kSampleRate) {
      throw FileError("cannot play {}: it is not Vorbis or AAC at {} Hz", file.native(), kSampleRate);
    }
    AppendAsStereo(frame, samples);
  }
  // Cuts what lies past the header's duration, and never pads. Rounding before the channels are
  // multiplied in keeps the pairs whole: 1.5 seconds is 66150 pairs, or 132300 floats.
  samples.resize(std::min<size_t>(samples.size(), std::lround(decoder.Seconds() * kSampleRate) * kChannels));
  return samples;
}

struct FrameReader::State {
  Decoder decoder;
  int index = -1;
  Owned<SwsContext> scaler;
};

FrameReader::FrameReader(std::filesystem::path file) : file_(std::move(file)) {}

FrameReader::~FrameReader() = default;

void FrameReader::Read(int index, Pixels& pixels) {
  // Decoding only runs forwards. After frame 8, a request for 10 decodes two more, one for 8
  // decodes none, and one for 5 starts again and decodes six.
  if (!state_ || index < state_->index) state_.reset(new State{{file_, AVMEDIA_TYPE_VIDEO}});
  for (; state_->index < index; ++state_->index) {
    if (!state_->decoder.Advance()) Check(AVERROR_EOF, file_);
  }
  const AVFrame& frame = state_->decoder.Frame();
  // The call takes over the old scaler. It returns the same one or, when a size or format differs,
  // frees it and makes another, hence the release before the reset.
  state_->scaler.reset(sws_getCachedContext(state_->scaler.release(), frame.width, frame.height,
                                            static_cast<AVPixelFormat>(frame.format), pixels.width, pixels.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!state_->scaler) Check(AVERROR_INVALIDDATA, file_);
  // The scaler works in blocks, and needs the padded rows of a frame of its own making.
  const Owned<AVFrame> padded(av_frame_alloc());
  Check(sws_scale_frame(state_->scaler.get(), padded.get(), &frame), file_);
  av_image_copy_plane(pixels.At(0, 0), pixels.Pitch(), padded->data[0], padded->linesize[0], pixels.Pitch(),
                      pixels.height);
}

}  // namespace Media
