/*
 * Shows a stage's star rewards and pays out the tiers that are reached and unclaimed. `Init` reads
 * the three tiers, draws them and sets the button's look; `receiveBtn` turns the star count into
 * flags for `selreceive`, which sums the rewards, marks the tiers in `Preferences` and passes the
 * total on. `le` holds the stage for all of this: without one nothing can be claimed, and `Draw`,
 * `KeyOf` and `IsClaimed` must not be called.
 */
#include "ui/lobby/over_rewards.h"

#include <algorithm>

#include "config/grants.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(OverRewards);

namespace {

constexpr std::string_view kTitle = "星级奖励";
constexpr std::string_view kUsedUpButton = "Testure/ui/kit/button_disabled";

/// An empty cell reads as a negative amount, which adds nothing.
void Add(int& total, int amount) { total = SaturatingAdd(total, std::max(amount, 0)); }

void Add(Amounts& total, const Amounts& amounts) {
  Add(total.coins, amounts.coins);
  Add(total.diamonds, amounts.diamonds);
  for (const auto& [id, count] : amounts.items) Add(total.items[id], count);
}

Amounts ReadTier(const Level& stage, int stars) {
  const auto [coins, diamonds, firstId, firstCount, secondId, secondCount] =
      ExcelUtility::GetStarrewardsInExcel(ParseInt(stage.DropData), stars);
  Amounts reward{ParseInt(coins), ParseInt(diamonds)};
  // Added rather than assigned, so two cells with the same id sum up: 2 and 3 of one item make 5.
  // The subscript creates an entry even for an amount of 0, so a tier's `items` is not empty even
  // when it grants only coins.
  Add(reward.items[ParseInt(firstId)], ParseInt(firstCount));
  Add(reward.items[ParseInt(secondId)], ParseInt(secondCount));
  return reward;
}

void SetGreyedOut(const SceneObject& parent, bool isGreyedOut) {
  for (const Ref<Image>& image : parent.GetAllInTree<Image>()) image->color = isGreyedOut ? Lobby::kGreyedOut : kWhite;
}

}  // namespace

void OverRewards::Init(const Level& lev) {
  Log::Info("星级数：{} {}", lev.StarCount, lev.DropData);
  // If reading a tier throws, no stage is left set, so a mix of old and new rewards cannot be
  // claimed under the old stage's keys.
  le.reset();
  for (Tier& tier : tiers_) tier.reward = ReadTier(lev, tier.stars);
  le = lev;
  title->SetText(fmt::format("{} · {}", lev.Name, kTitle));
  for (const Tier& tier : tiers_) Draw(tier);
  ShowReceive();
}

void OverRewards::Clear() {
  le.reset();
  title->SetText(kTitle);
  for (const Tier& tier : tiers_) {
    Lobby::ClearChildren(*tier.cells);
    tier.stamp->SetActive(false);
  }
  ShowReceive();
}

void OverRewards::receiveBtn() {
  ShowOrClosePage(*viewUI, false);
  // Two stars give true, true, false.
  if (le) selreceive(le->StarCount > 0, le->StarCount > 1, le->StarCount > 2);
}

void OverRewards::selreceive(bool one, bool two, bool three) {
  if (!le) return;
  const std::array isReached{one, two, three};
  Amounts total;
  for (const Tier& tier : tiers_) {
    if (!isReached[tier.stars - 1] || IsClaimed(tier)) continue;
    Add(total, tier.reward);
    Preferences::SetInt(KeyOf(tier), 1);
  }
  for (const auto& [id, count] : total.items) {
    Log::Info("星级奖励数据：{}  value:{}", id, count);
    SaveRoleStarCount(id, count);
  }
  // A claimed tier brings at least one item entry, so an empty map means that nothing was claimed
  // by this call.
  if (!total.items.empty()) GlobalData::RewardsUI(total.coins, total.diamonds, 0, total.items);
  UserInfoUI::instance->UpdateUserInfo();
}

void OverRewards::SaveRoleStarCount(int id, int count) {
  const auto item = Lobby::FindItem(id);
  // Only fragments are announced here; other items reach the player through the total alone.
  if (item && item->IsFragment()) {
    EventCenter::TriggerEvent(AssistantRisingStarEvent{item->RewardID, count});
  }
}

void OverRewards::OnCreate() {
  GlobalData::OverRewards = *this;
  // `stars` also indexes the flags in `selreceive` and ends the stored key, so it has to run from
  // 1 to 3.
  tiers_ = {{{1, cont_1, cont_4, Img1}, {2, cont_2, cont_5, Img2}, {3, cont_3, cont_6, Img3}}};
  // Kept before `ShowReceive` replaces it, to be put back for a stage with something to claim.
  receiveSprite_ = btn1->Object().Require<Image>().sprite;
}

void OverRewards::OnEnable() { ClickWhileEnabled(*btn1, this, &OverRewards::receiveBtn); }

void OverRewards::Draw(const Tier& tier) const {
  const bool isBeyondReach = tier.stars > le->StarCount;
  Lobby::ShowCells(*tier.cells, Lobby::GoodsOf(tier.reward));
  SetGreyedOut(*tier.rating, isBeyondReach);
  // Comes after `ShowCells`, since it tints only cells that exist. It sets the colour both ways,
  // because reused cells keep the tint of the stage shown before.
  SetGreyedOut(*tier.cells, isBeyondReach || IsClaimed(tier));
  tier.stamp->SetActive(IsClaimed(tier));
}

// Tier 3 of stage 12 is "levelStar123". The tier is a single last digit, so two stages cannot
// share a key. A changed format would make claimed tiers claimable again.
std::string OverRewards::KeyOf(const Tier& tier) const { return fmt::format("levelStar{}{}", le->ID, tier.stars); }

bool OverRewards::IsClaimed(const Tier& tier) const { return Preferences::GetInt(KeyOf(tier)) != 0; }

// `le` is tested first, because both predicates read it. With two stars and tiers 1 and 2 claimed,
// nothing waits and the face is the used-up one, yet the text still offers a claim; it changes
// only once all three tiers are claimed.
void OverRewards::ShowReceive() const {
  const auto isWaiting = [&](const Tier& tier) { return tier.stars <= le->StarCount && !IsClaimed(tier); };
  const bool isAllClaimed = le && std::ranges::all_of(tiers_, [&](const Tier& tier) { return IsClaimed(tier); });
  Image& face = btn1->Object().Require<Image>();
  if (le && std::ranges::any_of(tiers_, isWaiting)) {
    face.sprite = receiveSprite_;
  } else {
    Lobby::SetSprite(face, kUsedUpButton);
  }
  btn1->Object().RequireChild("Text").Require<Text>().SetText(isAllClaimed ? "已领取" : "领取");
}
