/*
 * Keeps analytics and rewarded videos on the local machine. An event is printed to JSON where it
 * is sent, and a background lane appends the line to the file. A video load answers a frame later
 * with an object whose showing puts up a screen, and the screen reports back through the notices
 * it was given. Closing takes the screen down before anyone hears of it; releasing the video takes
 * it down in silence.
 */
#include "services/providers.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/storage/folders.h"
#include "engine/tasks/background.h"
#include "engine/video/video_player.h"
#include "framework/audio_manager.h"
#include "framework/ui_ctrl.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kClip = "Testure/MP4/reward";
constexpr int kNoClipCode = 1;

struct AnalyticsLine : AnalyticsEvent {
  std::string time;
  std::string channel;
  FIELDS_AFTER(AnalyticsEvent, time, channel)
};

// Whole seconds with no fraction, zone shift or zone mark: 90061 prints as 1970-01-02T01:01:01.
std::string Timestamp() {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(Time::Calendar()).time_since_epoch();
  return fmt::format("{:%FT%T}", fmt::gmtime(seconds.count()));
}

void AppendLine(const fs::path& file, const std::string& line) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  // A missing file sets the error and counts as not full; the append then creates it. Otherwise
  // the new line must still fit: 524200 bytes plus 100 pass the limit of 524288, so the file is
  // moved aside first.
  const bool isFull = !error && size + line.size() > kAnalyticsFileBytes;
  if (isFull) fs::rename(file, fs::path(file).replace_extension("old.jsonl"), error);
  std::ofstream out(file, isFull ? std::ios::trunc : std::ios::app);
  // Flushing inside the test brings a write error to light here, since the stream's destructor
  // would hide it.
  if (!(out << line << std::flush)) Log::Warning("Analytics: cannot write {}", file.native());
}

class AnalyticsFile final : public AnalyticsProvider {
 public:
  void Start(std::string_view /*applicationKey*/, std::string_view channel) override { channel_ = channel; }
  void SetLogging(bool isOn) override { isLogging_ = isOn; }

  void Send(const AnalyticsEvent& event) override try {
    const std::string line = JsonIo::Print(JsonLayout::Compact, [&](Json& json) {
      Codec<AnalyticsLine>::Write(json, {event, Timestamp(), channel_});
      JsonIo::DropNullMembers(json);
    });
    if (isLogging_) Log::Info("Analytics: {}", line);
    // The job copies the path and the line, so it needs nothing of the provider when it runs.
    Background::RunInLane(file_, [file = file_, line] { AppendLine(file, line + '\n'); });
  } catch (const std::exception& error) {
    Log::Warning("Analytics: {}", error.what());
  }

 private:
  fs::path file_ = Folders::Data() / "analytics.jsonl";
  std::string channel_;
  bool isLogging_ = false;
};

/// The clip in front of everything, with its countdown and close button. It closes by itself at the clip's end.
class VideoScreen final : public Behaviour {
 public:
  void Play(Asset<VideoClip> clip, VideoNotices notices) {
    notices_ = std::move(notices);
    player->onFinished.Add({this, &VideoScreen::Complete});
    player->onFailed.Add({this, [this] { Close(notices_.failed); }});
    player->SetClip(std::move(clip));
    player->SetVolume(GlobalBaseData::Music);
    player->Play();
    ShowCountdown();
    notices_.shown();
  }

  /// Without a notice. It still covers the game for the rest of the frame, so the press that closed it does no more.
  void Dismiss() {
    // Emptied before the player stops, so that nothing it raises from here on reaches the
    // listener.
    notices_ = {};
    player->Stop();
    Object().Destroy();
  }

  Ref<VideoPlayer> player;
  Ref<Text> countdown;
  Ref<Button> close;
  FIELDS(player, countdown, close)

 private:
  void OnEnable() override {
    ClickWhileEnabled(*close, this, [this] { Close(notices_.skipped); });
  }
  void OnFrame() override {
    if (player->IsPlaying()) ShowCountdown();
  }

  void ShowCountdown() {
    // Rounds up, so 0.2 seconds left still show as 1.
    const int seconds = CeilToInt(static_cast<float>(player->Length() - player->Seconds()));
    countdown->SetText(fmt::format("{} 秒后获得奖励", seconds));
  }

  void Complete() {
    Close([notices = notices_] {
      notices.completed();
      notices.rewardArrived(true, 0, "");
    });
  }

  // Takes the reason by value and copies `closed` first, since Dismiss empties the notices they
  // come from.
  void Close(Callback<> reason) {
    const Callback<> closed = notices_.closed;
    Dismiss();
    Guarded(reason);
    closed();
  }

  VideoNotices notices_;
};

class BundledVideo final : public LoadedVideo {
 public:
  ~BundledVideo() override {
    if (screen_) screen_->Dismiss();
  }

  void Show(VideoListeners listeners) override {
    screen_ = Instantiate(layout_)->Require<VideoScreen>();
    screen_->Play(clip_, std::move(listeners.first));
  }
  MediationInfo Mediation() const override { return {.shown = std::string(kClip), .best = std::string(kClip)}; }

 private:
  // Both assets are required on construction, so an Error from a missing one reaches Answer, which
  // reports it as a failed load.
  Asset<VideoClip> clip_ = Assets::Require<VideoClip>(kClip);
  Asset<Template> layout_ = Assets::Require<Template>("Prefab/RewardedVideo");
  Ref<VideoScreen> screen_;
};

class BundledVideoProvider final : public VideoProvider {
 public:
  void Load(const VideoSlot&, VideoLoadNotices notices) override { Answer(std::move(notices)); }

 private:
  // Static, with the notices held by value in the coroutine, so it can outlive the provider. The
  // wait means that no caller is answered from inside its own Load call.
  static Task<> Answer(VideoLoadNotices notices) {
    co_await NextFrame();
    std::shared_ptr<LoadedVideo> video;
    try {
      video = std::make_shared<BundledVideo>();
    } catch (const Error& error) {
      co_return notices.failed(kNoClipCode, error.what());
    }
    notices.cached();
    notices.loaded(video);
  }
};

}  // namespace

REGISTER_CLASS(VideoScreen);

std::unique_ptr<AnalyticsProvider> CreateAnalyticsProvider() { return std::make_unique<AnalyticsFile>(); }

std::unique_ptr<VideoProvider> CreateBundledVideoProvider() { return std::make_unique<BundledVideoProvider>(); }
