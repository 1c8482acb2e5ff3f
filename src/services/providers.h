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

/// One thing that happened, as the analytics service records it: its id, an optional label, and optional attributes
/// of the event, each a name and a text.
struct AnalyticsEvent {
  std::string id;
  std::optional<std::string> label;
  std::optional<OrderedMap<std::string, std::string>> attributes;
  FIELDS(id, label, attributes)
};

/// An analytics service. `AnalyticsData` starts it once, with the game's key and the player's id as the channel, and
/// then hands it every event, which the provider may keep or pass on.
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

/// Where a rewarded video is asked for: the network's code of the slot, the player it is for, and whether the screen
/// stands upright.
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

/// The answer to a replay offer: whether one more video may be watched, and the reward it brings, in the words that the
/// network shows.
struct ReplayTerms {
  bool isAllowed = false;
  std::string rewardName;
  std::string rewardAmount;
};

/// What a screen hears of a loaded video that it shows: the notices of the first showing and of a replay, and who
/// decides whether a replay is offered.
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
