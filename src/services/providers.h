#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/fields.h"

// What the game asks of an analytics service and of an advertising network. The providers that ship work on this
// computer alone.

struct AnalyticsEvent {
  std::string id;
  std::optional<std::string> label;
  std::optional<OrderedMap<std::string, std::string>> attributes;
  FIELDS(id, label, attributes)
};

class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void Start(std::string_view applicationKey, std::string_view channel) = 0;
  virtual void SetLogging(bool isOn) = 0;
  /// Never waits and never throws.
  virtual void Send(const AnalyticsEvent& event) = 0;
};

/// Appends each event as a line of JSON to "analytics.jsonl" in the data folder. A file that is full replaces
/// "analytics.old.jsonl", so the two never hold more than twice `kAnalyticsFileBytes`.
std::unique_ptr<AnalyticsProvider> CreateAnalyticsProvider();
inline constexpr size_t kAnalyticsFileBytes = 512 * 1024;

struct VideoSlot {
  std::string code;
  std::string userId;
  bool isVertical = true;
};

/// The life of a video on the screen. It completes at most once, and `closed` always comes last.
struct VideoNotices {
  Callback<> shown;
  Callback<> barClicked;
  Callback<> skipped;
  Callback<> failed;
  Callback<> completed;
  /// Whether the reward is valid, its type, and what else the network has to say.
  Callback<bool, int, std::string> rewardArrived;
  Callback<> closed;
};

struct ReplayTerms {
  bool isAllowed = false;
  std::string rewardName;
  std::string rewardAmount;
};

struct VideoListeners {
  VideoNotices first;
  VideoNotices replay;
  /// Asked before a replay is offered, with its number and where to answer.
  Callback<int, Callback<ReplayTerms>> replayTerms;
};

/// How the network came to choose a video; only for the log.
struct MediationInfo {
  std::string shown;
  std::string best;
  std::vector<std::string> bids;
  std::vector<std::string> cached;
  std::vector<std::string> loads;
};

/// Releasing it takes the video off the screen, without any further notice.
class LoadedVideo {
 public:
  virtual ~LoadedVideo() = default;
  virtual void Show(VideoListeners listeners) = 0;
  virtual MediationInfo Mediation() const = 0;
};

/// Exactly one of `failed` and `loaded` comes, in a later frame.
struct VideoLoadNotices {
  /// With a code and the reason.
  Callback<int, std::string> failed;
  Callback<std::shared_ptr<LoadedVideo>> loaded;
  Callback<> cached;
};

/// Serves one load, which goes on without it.
class VideoProvider {
 public:
  virtual ~VideoProvider() = default;
  virtual void Load(const VideoSlot& slot, VideoLoadNotices notices) = 0;
};

/// Plays the bundled clip over the game, and offers no replay.
std::unique_ptr<VideoProvider> CreateBundledVideoProvider();
/// Makes the provider for each load.
inline std::function<std::unique_ptr<VideoProvider>()> createVideoProvider = CreateBundledVideoProvider;
