/*
 * Carries a rewarded video from the press to the payout. Each kind of ad wraps its screen's
 * callbacks and hands them to a common load, which refuses while a request of the same use is
 * pending, whichever screen holds it. The request starts a configured number of loads at once,
 * shows the first video to arrive, and tries again after a failure. Its flags only turn from false
 * to true, which keeps the reward and the close to one call each.
 */
#include "services/rewarded_videos.h"

#include <fmt/ranges.h>

#include <map>

#include "config/game_control.h"
#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/settings.h"
#include "framework/events/lobby_events.h"
#include "services/providers.h"

namespace {

constexpr float kSecondsBeforeRetry = 0.25f;
constexpr int kMostRandomCoins = 9999;
constexpr int kMostRandomDiamonds = 100;
constexpr int kMostRandomStamina = 2;

void AnswerReplayOffer(int number, const Callback<ReplayTerms>& answer) {
  answer({.isAllowed = true, .rewardName = "金币", .rewardAmount = fmt::format("{}个", number)});
}

// Both bounds can come up: Draw(0, 2) asks for a number below 3 and yields 0, 1 or 2.
int Draw(int least, int most) {
  const int amount = Random::Int(least, most + 1);
  Log::Info("抽取了{}", amount);
  return amount;
}

}  // namespace

/// One press, from its first load to its close. The provider's notices hold it weakly, so letting go of it drops it.
class RewardedVideo::Request : public std::enable_shared_from_this<Request> {
 public:
  /// The latest of each use.
  static inline std::map<VideoUse, std::weak_ptr<Request>> latest;

  Request(VideoUse use, Callback<> rewarded, Callback<bool> closed)
      : use_(use), rewarded_(std::move(rewarded)), closed_(std::move(closed)) {}
  ~Request() { retry_.Cancel(); }

  bool IsPending() const { return !isClosed_; }
  bool IsWatched() const { return isWatched_; }

  void Load() {
    Log::Info("加载中");
    for (int load = 0; load < GlobalBaseData::RequestRewardNum; ++load) {
      createVideoProvider()->Load(slot_, {.failed = {this, &Request::OnFailed}, .loaded = {this, &Request::OnLoaded}});
    }
  }

 private:
  static Task<> Retry(Callback<> load, CancelToken isWanted) {
    co_await EndsWith(isWanted);
    co_await RealSeconds(kSecondsBeforeRetry);
    load();
  }

  void OnFailed(int code, const std::string& reason) {
    if (hasLoaded_) return;
    if (!std::exchange(hasFailed_, true)) Log::Warning("Rewarded video: {} ({})", reason, code);
    // Calls off a retry already waiting, so that loads failing together lead to one new batch.
    // Otherwise, with two loads a batch, two failures would start four loads, and those eight.
    retry_.Renew();
    Retry({this, &Request::Load}, retry_.Token());
    EventCenter::TriggerEvent(RewardLoadEvent{static_cast<int>(use_)});
  }

  void OnLoaded(std::shared_ptr<LoadedVideo> video) {
    if (std::exchange(hasLoaded_, true)) return;
    Log::Info("加载完成");
    retry_.Cancel();
    // Kept before showing, because letting go of the video takes it off the screen, and the
    // `shown` notice reads it.
    video_ = std::move(video);
    ShowReward();
  }

  void ShowReward() {
    Log::Info("开始展示");
    video_->Show({.first = {.shown = {this, &Request::LogMediationInfo},
                            .completed = {this, &Request::OnCompleted},
                            .closed = {this, &Request::OnClosed}},
                  .replay = {.closed = [] { Log::Info("重播已关闭"); }},
                  .replayTerms = AnswerReplayOffer});
  }

  void LogMediationInfo() const {
    if (!video_) return;
    const MediationInfo info = video_->Mediation();
    Log::Info("Rewarded video: shown {}, best {}, bids {}, cached {}, loads {}", info.shown, info.best, info.bids,
              info.cached, info.loads);
  }

  void OnCompleted() {
    // Marked before the reward runs: a second completion pays nothing, and a `Drop` made by the
    // reward's own code leaves the request alive for its close.
    if (isClosed_ || std::exchange(isWatched_, true)) return;
    Log::Info("播放完成");
    rewarded_();
  }

  void OnClosed() {
    // Marked before `closed_` runs, so the use is already free for another load by then.
    if (std::exchange(isClosed_, true)) return;
    video_.reset();
    closed_(isWatched_);
  }

  VideoUse use_;
  Callback<> rewarded_;
  Callback<bool> closed_;
  VideoSlot slot_{.code = Settings::Load().videoSlot, .userId = GlobalBaseData::UID};
  std::shared_ptr<LoadedVideo> video_;
  CancelSource retry_;
  bool hasFailed_ = false;
  bool hasLoaded_ = false;
  bool isWatched_ = false;
  bool isClosed_ = false;
};

bool RewardedVideo::IsPending() const { return request_ && request_->IsPending(); }

void RewardedVideo::Drop() {
  // The screen's pointer keeps the request alive, so resetting it also cancels the retry and
  // releases the video. A watched one stays, since its close may still be to come.
  if (request_ && !request_->IsWatched()) request_.reset();
}

bool RewardedVideo::Load(Callback<> rewarded, Callback<bool> closed) {
  // Asks the latest request of this use, not just this screen's own. The map holds it weakly, so a
  // dropped request frees the use with no cleanup.
  if (const auto other = Request::latest[use_].lock(); other && other->IsPending()) return false;
  request_ = std::make_shared<Request>(use_, std::move(rewarded), std::move(closed));
  Request::latest[use_] = request_;
  request_->Load();
  return true;
}

bool DoubleAd::LoadReward(Callback<> doubleAndClaim) {
  return Load([doubleAndClaim] {
    doubleAndClaim();
    Log::Info("奖励翻倍已执行");
  });
}

bool LotteryAd::LoadReward(int type, int tier) {
  const auto announce = [tier](std::string_view note, int drawnType) {
    Log::Info("{}", note);
    EventCenter::TriggerEvent(LottyEvent{drawnType, tier});
  };
  return Load([=] { announce("抽宝箱播放完成", type); }, [=] { announce("抽宝箱看广告中途关闭的", 0); });
}

bool PhysicalRecovery::LoadReward(Callback<int> grant, Callback<bool> SeeFinish) {
  return Load([grant, SeeFinish] {
    const int stamina = std::max(GlobalCacheData::GetIntConstant(GameConstants::kVideoStamina), 0);
    grant(stamina);
    Log::Info("抽取了{}", stamina);
    SeeFinish(true);
  });
}

bool RefreshAd::LoadReward() {
  return Load([] {
    Log::Info("经验升级-播放完成");
    EventCenter::TriggerEvent(LevelUpEvent{.index = 0});
  });
}

bool TreasureChestAdvertising::LoadReward(Callback<> granted) {
  // The draws run in the written order, since braces evaluate left to right. Stamina alone can
  // come out as 0.
  return Load([granted] {
    Log::Info("展示完成");
    // The wallet keeps a grant whose save fails, for its next save.
    IgnoringFailure(GameCurrency::Live().Grant({.coins = Draw(1, kMostRandomCoins),
                                                .diamonds = Draw(1, kMostRandomDiamonds),
                                                .stamina = Draw(0, kMostRandomStamina)}));
    granted();
  });
}

bool YesReviveAd::LoadReward(Callback<> revive) {
  // Pays at the close instead of at the completion. It depends on `Drop` sparing a watched
  // request: a page closed in between would otherwise lose the revive.
  return Load({}, [revive](bool isWatched) {
    if (isWatched) revive();
  });
}
