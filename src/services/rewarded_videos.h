#pragma once

#include <memory>

#include "engine/core/callback.h"

/// What a video is watched for. The numbers are those of `RewardLoadEvent`.
enum class VideoUse { Double = 1, Lottery, Stamina, Refresh, RandomReward, Revive };

/// A screen's hold on a rewarded video: a member of the screen, by convention `rewardAd`. The rules that keep a video
/// from paying twice or too late are all here, so a screen only calls `LoadReward` at a press and `Drop` when its page
/// or offer closes.
///
/// A use has one request at a time: until that has closed or been dropped, `LoadReward` does nothing and yields false.
/// A failed load raises `RewardLoadEvent`, and is tried again a little later without the screen's help.
class RewardedVideo {
 public:
  RewardedVideo(const RewardedVideo&) = delete;

  /// Whether its video is loading or showing.
  bool IsPending() const;
  /// From now on the request shows nothing and calls nothing. One that has begun to pay runs to its end.
  void Drop();

 protected:
  explicit RewardedVideo(VideoUse use) : use_(use) {}

  /// `rewarded` runs when the video has been watched to its end. `closed` always runs last, and is told whether it was.
  bool Load(Callback<> rewarded, Callback<bool> closed = {});

 private:
  class Request;

  VideoUse use_;
  std::shared_ptr<Request> request_;
};

/// Doubles the rewards of a victory.
class DoubleAd : public RewardedVideo {
 public:
  DoubleAd() : RewardedVideo(VideoUse::Double) {}
  bool LoadReward(Callback<> doubleAndClaim);
};

/// A free chest draw. Raises `LottyEvent{type, tier}` when watched, and `LottyEvent{0, tier}` at every close.
class LotteryAd : public RewardedVideo {
 public:
  LotteryAd() : RewardedVideo(VideoUse::Lottery) {}
  bool LoadReward(int type, int tier);
};

/// A stamina refill. `grant` is given the amount, and `SeeFinish` runs after it.
class PhysicalRecovery : public RewardedVideo {
 public:
  PhysicalRecovery() : RewardedVideo(VideoUse::Stamina) {}
  bool LoadReward(Callback<int> grant, Callback<bool> SeeFinish);
};

/// Re-rolls a level-up offer: when watched, raises a `LevelUpEvent` that leaves no video re-roll.
class RefreshAd : public RewardedVideo {
 public:
  RefreshAd() : RewardedVideo(VideoUse::Refresh) {}
  bool LoadReward();
};

/// Grants random amounts of the three currencies, and then runs `granted`.
class TreasureChestAdvertising : public RewardedVideo {
 public:
  TreasureChestAdvertising() : RewardedVideo(VideoUse::RandomReward) {}
  bool LoadReward(Callback<> granted);
};

/// A revive. `revive` runs only once the watched video has closed, so that the battle never goes on behind it.
class YesReviveAd : public RewardedVideo {
 public:
  YesReviveAd() : RewardedVideo(VideoUse::Revive) {}
  bool LoadReward(Callback<> revive);
};
