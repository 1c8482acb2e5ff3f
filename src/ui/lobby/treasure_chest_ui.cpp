/*
 * Sells draws from one kind of chest and plays the show of what came out. A paid press goes
 * straight to `DrawCards`, while a free one first asks for a video and gets there through
 * `LottyCallback`. `DrawCards` rolls the prizes, trades them for the price in the wallet, delivers
 * chips and fragments, and starts the reveal last. `drawsSaving_` and `reveal_` together make the
 * draw buttons do nothing while a draw is being saved or shown. `type` must be set before `Show`,
 * which loads the prices and the free state of both tiers for it.
 */
#include "ui/lobby/treasure_chest_ui.h"

#include <numeric>

#include "config/game_currency.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "services/analytics_data.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/tavern_ui.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(TreasureChestUI)
    .Method("OnMaskClick", &TreasureChestUI::OnMaskClick)
    .Method("OnEffectClick", &TreasureChestUI::OnEffectClick)
    .Method("DrawCardNormalOne", &TreasureChestUI::DrawCardNormalOne)
    .Method("DrawCardNormalTen", &TreasureChestUI::DrawCardNormalTen)
    .Method("DrawCardPremiumOne", &TreasureChestUI::DrawCardPremiumOne)
    .Method("DrawCardPremiumTen", &TreasureChestUI::DrawCardPremiumTen);

namespace {

using Type = TreasureChestUI::Type;
using Tier = TreasureChestUI::Tier;
using Prize = TreasureChestUI::Prize;

constexpr std::array kTiers = {Tier::Normal, Tier::Premium};
constexpr int kTenDraws = 10;
constexpr int kFreeDrawsADay = 1;
// Below 0, so that `HasFreeDraw`, which wants more than 0, says no once this is stored for the
// day.
constexpr int kUsedUp = -1;
constexpr float kSecondsBeforeChipNotice = 1.5f;
constexpr char kNotSavedPaid[] = "保存失败，钻石已退还";
constexpr char kNotSavedFree[] = "保存失败，免费次数已保留";

// The reveal: the chest opens, and the prizes rise out of it, grow and spread into rows.
constexpr float kOpeningSeconds = 1.5f;
constexpr float kSecondsBeforeClosing = 1;
constexpr float kRiseDistance = 250;
constexpr float kRiseSeconds = 0.35f;
constexpr float kPrizeScale = 1.5f;
constexpr float kGrowSeconds = 0.6f;
constexpr int kColumns = 5;
constexpr float kCellSize = 120;
constexpr float kSecondsPerCell = 0.1f;

// These names are storage keys of the free draws, so they must stay as spelled, "Cout" included: a
// changed one would find no stored use and give today's draw again.
std::string_view CounterOf(Type type, Tier tier) {
  if (type == Type::Equipment) return tier == Tier::Normal ? "EquipmentOrdinaryCout" : "EquipmentSeniorCount";
  return tier == Tier::Normal ? "DeputyOrdinaryCount" : "DeputySeniorCount";
}

Prize NoPrize(std::string_view reason) {
  Log::Error("{}", reason);
  return {};
}

// The rolls are independent, so an item can come twice and then stays two entries. Rolls that gave
// nothing are left out, so the list can be shorter than `count`.
std::vector<Prize> DrawPrizes(const TreasureChest& chest, int count) {
  std::vector<Prize> prizes;
  for (int draw = 0; draw < count; ++draw) {
    const Prize prize = TreasureChestUI::RandomPoolItem(chest);
    if (prize.item != 0 && prize.count != 0) prizes.push_back(prize);
  }
  return prizes;
}

// Merges repeated items: 3 and then 2 of the same item become one entry of 5. The saturating sum
// stops at the limit instead of overflowing.
Amounts SumOf(const std::vector<Prize>& prizes) {
  Amounts goods;
  for (const auto& [item, count] : prizes) goods.items[item] = SaturatingAdd(goods.items.ValueOr(item), count);
  return goods;
}

Routine AnnounceChips() {
  co_await RealSeconds(kSecondsBeforeChipNotice);
  EventCenter::TriggerEvent<EquipMentEvent>();
}

}  // namespace

bool TreasureChestUI::HasFreeDraw(Type type, Tier tier) {
  return GameCurrency::GetCount(CounterOf(type, tier), kFreeDrawsADay) > 0;
}

// Walks the weights until a random part of their sum is used up. With 10, 30 and 60 and a random
// 0.25, `left` goes from 25 to 15 to -15, which picks index 1. An empty list gives -1 too.
int TreasureChestUI::GetRandomIndex(std::span<const int> weights) {
  float left = std::accumulate(weights.begin(), weights.end(), 0.0f) * Random::Float();
  for (int index = 0; index < std::ssize(weights); ++index) {
    left -= static_cast<float>(weights[index]);
    if (left <= 0) return index;
  }
  return -1;
}

// Rolls twice: first for one of the five libraries, then for a row in it. A failure is logged and
// gives an empty prize, which `DrawPrizes` drops, so the other draws go on.
Prize TreasureChestUI::RandomPoolItem(const TreasureChest& chest) {
  const std::array libraries = {chest.RandomLibrary1, chest.RandomLibrary2, chest.RandomLibrary3, chest.RandomLibrary4,
                                chest.RandomLibrary5};
  // The weights must stand in the order of `libraries`, since the index rolled here is used there.
  const int library = GetRandomIndex(std::array{chest.WeightedValue1, chest.WeightedValue2, chest.WeightedValue3,
                                                chest.WeightedValue4, chest.WeightedValue5});
  if (library < 0) return NoPrize("抽卡表随机权重失败");
  const int id = libraries[library];
  const RecordList<TreasureChestPool>* rows = GlobalCacheData::GetTreasureChestRandomLibrary(id);
  if (!rows || rows->empty()) return NoPrize(fmt::format("抽卡奖池表，无法随机到物品，奖池id={}", id));
  std::vector<int> weights;
  for (const auto& row : *rows) weights.push_back(row->Weight);
  const int row = GetRandomIndex(weights);
  if (row < 0) return NoPrize(fmt::format("抽卡奖池表，根据权重无法随机到物品，奖池id={}", id));
  return {(*rows)[row]->Item, (*rows)[row]->Num};
}

void TreasureChestUI::OnLoaded() {
  // The values follow the order of `Offer`'s fields. The config stays null until `Init`, so no
  // draw may start before `Show`.
  normal_ = {nullptr, btnNormalOne, btnNormalTen, normaltext1, normalCostOne, normalCostTen, Icon1, effectSpine1};
  premium_ = {nullptr, btnPremiumOne, btnPremiumTen, premiumtext1, premiumCostOne, premiumCostTen, Icon2, effectSpine2};
}

void TreasureChestUI::OnEnable() {
  ClickWhileEnabled(*Close_btnTeam, this, &TreasureChestUI::Hide);
  EventCenter::ListenWhileEnabled<LottyEvent>(this, &TreasureChestUI::LottyCallback);
}

void TreasureChestUI::Show() {
  Object().SetActive(true);
  for (const Tier tier : kTiers) Init(tier);
  OnEffectClick();
  canvasGroup->Show();
}

void TreasureChestUI::Hide() {
  rewardAd.Drop();
  OnEffectClick();
  canvasGroup->Hide();
}

void TreasureChestUI::OnEffectClick() {
  // The routine stops before the clean-up, or it could go on to add prizes to the emptied root.
  // `Show`, `Hide` and `DrawCards` also come here when no reveal is running.
  reveal_.Stop();
  effectRoot->SetActive(false);
  Tween::KillAll(*iconRoot);
  Lobby::ClearChildren(*iconRoot);
}

void TreasureChestUI::Init(Tier tier) {
  Offer& offer = OfferOf(tier);
  offer.config = GlobalCacheData::GetTreasureChest(type, static_cast<int>(tier));
  offer.costOne->SetText(std::to_string(offer.config->Price1));
  offer.costTen->SetText(std::to_string(offer.config->Price2));
  offer.one->SetInteractable(true);
  enableInit(tier, HasFreeDraw(Type{type}, tier));
}

void TreasureChestUI::enableInit(Tier tier, bool isFree) {
  Offer& offer = OfferOf(tier);
  offer.isFree = isFree;
  offer.diamond->SetActive(!isFree);
  offer.costOne->Object().SetActive(!isFree);
  offer.label->SetText(isFree ? kFreeLabel : "单抽");
}

void TreasureChestUI::DrawOne(Tier tier) {
  if (IsDrawing()) return;
  if (!OfferOf(tier).isFree) {
    DrawCards(tier, 1, true);
  } else if (rewardAd.LoadReward(type, static_cast<int>(tier))) {
    // Nothing is drawn yet. The button stays locked until `LottyCallback` or `DrawCards` frees it;
    // when `LoadReward` returns false, the free offer is left as it was.
    OfferOf(tier).one->SetInteractable(false);
    enableInit(tier, false);
  }
}

void TreasureChestUI::DrawTen(Tier tier) {
  if (!IsDrawing()) DrawCards(tier, kTenDraws, true);
}

void TreasureChestUI::LottyCallback(const LottyEvent& event) {
  Log::Info("看广告回调:{}   this_OneNum:{}", event.this_type, event.this_OneNum);
  const Tier tier = Tier{event.this_OneNum} == Tier::Normal ? Tier::Normal : Tier::Premium;
  if (event.this_type == 0) {
    // Closed early: the free draw is still there.
    OfferOf(tier).one->SetInteractable(true);
    enableInit(tier, HasFreeDraw(Type{type}, tier));
  }
  // An event for another kind of chest draws nothing. `IsDrawing` is not asked here, so a watched
  // video gets its draw even while a paid one is being saved.
  if (event.this_type == type) DrawCards(tier, 1, false);
}

Task<> TreasureChestUI::DrawCards(Tier tier, int count, bool isNeed) {
  co_await EndsWith(*this);
  const TreasureChest& chest = *OfferOf(tier).config;
  const int cost = count == kTenDraws ? chest.Price2 : chest.Price1;
  Log::Info("抽宝箱扣钻石：{}  抽宝箱扣钻石111：{}", count, cost);
  GameCurrency& wallet = GameCurrency::Live();
  // Rolled before paying, so that the price and the prizes can go into the same trade. A free draw
  // takes the same path with a price of 0.
  const std::vector<Prize> prizes = DrawPrizes(chest, count);
  const auto payment = wallet.TryPay({.diamonds = isNeed ? cost : 0}, SumOf(prizes));
  if (!payment) {
    Log::Info("钻石不足");
    UserInfoUI::instance->ShowTips("钻石不足");
    co_return;
  }
  const bool isSaved = co_await AwaitSave(*payment);
  // A free draw's button waits for its video, and is given back here however the draw ends.
  if (!isNeed) OfferOf(tier).one->SetInteractable(true);
  if (!isSaved) {
    // The payment and the prizes were both taken back, and an unused free draw is still there.
    if (!isNeed) enableInit(tier, HasFreeDraw(Type{type}, tier));
    co_return UserInfoUI::instance->ShowTips(isNeed ? kNotSavedPaid : kNotSavedFree);
  }
  // This is a second save, made when the first has already stored the trade, so a failure here has
  // to be undone by a trade in the other direction.
  if (!co_await AwaitSave(Deliver(prizes))) {
    // The chips were taken back, and so are the payment and the other prizes; a free draw is still unused.
    co_await IgnoringFailure(wallet.Grant({.diamonds = isNeed ? cost : 0}, SumOf(prizes)));
    if (!isNeed) enableInit(tier, HasFreeDraw(Type{type}, tier));
    co_return UserInfoUI::instance->ShowTips(isNeed ? kNotSavedPaid : kNotSavedFree);
  }
  // Marked as used only after both saves, so that a failed one leaves the free draw for another
  // try.
  if (!isNeed) UseFreeDraw(tier);
  RecordDrawCard(count);
  EventCenter::TriggerEvent(SkillUprageEvent{&wallet});
  OnEffectClick();
  // When the page has stopped taking input during the saves, the show is skipped; the prizes are
  // already delivered.
  if (canvasGroup->interactable) reveal_ = StartRoutine(Reveal(tier, prizes));
}

/// The draw buttons are ignored meanwhile, and work again however the save ends.
Task<bool> TreasureChestUI::AwaitSave(Task<> save) {
  // A count and not a flag, because a video's draw can be saving beside a paid one, and the
  // buttons must wait for both.
  ++drawsSaving_;
  const bool isSaved = co_await Lobby::AwaitSaved(std::move(save), "抽宝箱保存失败:");
  --drawsSaving_;
  co_return isSaved;
}

void TreasureChestUI::UseFreeDraw(Tier tier) {
  Preferences::SetInt(GameCurrency::DailyKey(CounterOf(Type{type}, tier)), kUsedUp);
  enableInit(tier, false);
  tavernUI->InitIcon();
}

// `prizes` is this coroutine's own copy, so it is still there after the wait in the middle. Items
// that are neither chips nor fragments need nothing here, as the wallet's trade has covered them.
Task<> TreasureChestUI::Deliver(std::vector<Prize> prizes) {
  std::vector<int> chips;
  for (const Prize& prize : prizes) {
    const auto item = Lobby::FindItem(prize.item);
    if (item && item->IsChip()) chips.push_back(item->RewardID);
  }
  // The fragments follow the chips, so that a failed save of the chips takes back the whole draw.
  const bool hasChips = !chips.empty();
  // The move leaves `chips` unspecified, which is why `hasChips` is read before it.
  co_await GlobalData::GiveChips(std::move(chips));
  for (const Prize& prize : prizes) {
    const auto item = Lobby::FindItem(prize.item);
    if (!item) continue;
    Log::Info("获得道具id:{}", item->RewardID);
    if (item->IsFragment()) EventCenter::TriggerEvent(AssistantRisingStarEvent{item->RewardID, prize.count});
  }
  if (hasChips) StartRoutine(AnnounceChips());
}

// Ten draws from an equipment chest give "EquipmentOrdinaryCout" and a single one
// "EquipmentSeniorCount", in either tier.
void TreasureChestUI::RecordDrawCard(int count) const {
  // The label is a counter's name, but tells the number of draws and not the tier.
  const std::string_view label = CounterOf(Type{type}, count == kTenDraws ? Tier::Normal : Tier::Premium);
  AnalyticsData::Instance().GetEventData("DrawCard", label);
}

Routine TreasureChestUI::Reveal(Tier tier, std::vector<Prize> prizes) {
  // A free draw is granted while its video still covers the screen.
  while (rewardAd.IsPending() && !OfferOf(tier).one->IsInteractable()) co_await NextFrame();
  // The reveal's button stays off for 2.5 seconds: 1.5 for the opening and 1 more from the moment
  // the prizes start to rise.
  AllowClosing(false);
  OpenChest(tier);
  co_await RealSeconds(kOpeningSeconds);
  ShowPrizes(prizes);
  co_await RealSeconds(kSecondsBeforeClosing);
  AllowClosing(true);
}

void TreasureChestUI::AllowClosing(bool isAllowed) const {
  effectRoot->Require<Button>().SetInteractable(isAllowed);
  closeHint->SetActive(isAllowed);
}

void TreasureChestUI::OpenChest(Tier tier) {
  BoxMu->Play();
  effectRoot->SetActive(true);
  for (const Tier each : kTiers) OfferOf(each).chest->Object().SetActive(each == tier);
  SkeletonPlayer& chest = *OfferOf(tier).chest;
  chest.Reset();
  // "show" and "open" run once each, and "loop" then repeats behind the prizes.
  chest.SetClip("show", false);
  chest.QueueClip("open", false);
  chest.QueueClip("loop", true);
}

void TreasureChestUI::ShowPrizes(const std::vector<Prize>& prizes) {
  // Start values for the two tweens below. At size 0 the icons can be created without being seen.
  iconRoot->SetLocalPosition({0, -kRiseDistance, 0});
  iconRoot->SetLocalScale(Vec3(0));
  for (const Prize& prize : prizes) CreatePropObject(prize);
  Tween::MoveLocal(*iconRoot, Axis::Y, kRiseDistance, kRiseSeconds).SetEase(Ease::OutSine);
  // Growing takes 0.6 seconds and rising 0.35, so the prizes spread only when both are over.
  Tween::Scale(*iconRoot, Vec3(kPrizeScale), kGrowSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete({this, &TreasureChestUI::SpreadPrizes});
}

void TreasureChestUI::CreatePropObject(const Prize& prize) const {
  const auto goods = Lobby::GoodsOfItem(prize.item, prize.count);
  // An item without goods to show gets no icon, which is why `SpreadPrizes` counts the children
  // and not the prizes.
  if (goods) Lobby::FillCell(*Instantiate(iconPrefab, *iconRoot), *goods);
}

void TreasureChestUI::SpreadPrizes() const {
  // A single prize stays where it is, in the middle.
  if (iconRoot->ChildCount() < 2) return;
  for (int index = 0; index < iconRoot->ChildCount(); ++index) {
    SceneObject& icon = iconRoot->Child(index);
    const int row = index / kColumns;
    // Columns 0 to 4 become -2 to 2. The tenth icon, index 9, is in row 1 and column 4: it slides
    // 120 down in 0.1 seconds, and then 240 sideways in 0.2.
    const int fromMiddle = index % kColumns - kColumns / 2;
    const auto slide = [&](Axis axis, int cells) {
      const auto steps = static_cast<float>(cells);
      return Tween::MoveLocal(icon, axis, steps * kCellSize, std::abs(steps) * kSecondsPerCell);
    };
    Tween::Sequence(icon).Append(slide(Axis::Y, -row).SetEase(Ease::OutSine)).Append(slide(Axis::X, fromMiddle));
  }
}
