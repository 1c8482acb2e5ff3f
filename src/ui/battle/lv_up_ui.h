#pragma once

#include <vector>

#include "battle/records.h"
#include "config/game_control.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "services/rewarded_videos.h"

/// The face of one card. Its child 0 holds the description.
class SkillDescriptionUI final : public Behaviour {
 public:
  void SetData(const ISkillUp& card);
  void RemoveText();

  Ref<Image> image;
  /// Marks a new weapon.
  Ref<SceneObject> redpoint;
  Ref<Text> name;
  /// The card's frame, for a weapon and for an upgrade.
  Asset<Sprite> weaponFrame;
  Asset<Sprite> upgradeFrame;
  FIELDS(image, redpoint, name, weaponFrame, upgradeFrame)

 private:
  Text& Description() const { return Object().Child(0).Require<Text>(); }
};

/// The level-up screen. It offers three cards, of which the player must pick one and which a video or diamonds re-roll;
/// and it shows on the same three places what the prize wheel has granted.
class LvUpUI final : public Behaviour {
 public:
  /// The cards picked in this battle.
  static inline int Lv = 0;

  /// Its children are the three card places.
  Ref<PageGroup> backpage;
  Ref<Button> refresh;
  Ref<Text> text_Lv;
  /// The backdrop, and the part of it that only an offer has.
  Ref<SceneObject> back;
  Ref<SceneObject> offerBack;
  Ref<Button> btn_back;
  /// What the re-roll costs: a video, or diamonds.
  Ref<SceneObject> obj_gk;
  Ref<SceneObject> obj_dis;
  /// Where the cards stand in an offer, and where under the wheel.
  Vec2 offerAt;
  Vec2 prizesAt;
  FIELDS(backpage, refresh, text_Lv, back, offerBack, btn_back, obj_gk, obj_dis, offerAt, prizesAt)

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnLevelUpEvent(const LevelUpEvent& event);
  Task<> DrawOffer(int videoCount);
  void StartAddUp(std::vector<SkillCard> cards);
  void SetText(int place);
  void EndOffer();
  void ClosePage();
  void Hide();

  void OnRefresh();
  Task<> PayForOffer();

  std::vector<SkillCard> currskills_;
  /// The video re-rolls that this offer still has.
  int SeeAdvertisementCount_ = 0;
  /// Prizes are on show.
  bool isRewak_ = false;
  /// An offer's cards are on show, and no re-roll is under way.
  bool isNeedClick_ = false;
  /// Ends the draw or payment that an offer waits for.
  CancelSource pending_;
  RefreshAd rewardAd_;
};
