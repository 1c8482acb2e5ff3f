/*
 * Finds its way through the game's screens: from the first one to level select, into a stage or
 * the endless run, through the fight, and back by the end page. Global flags and interface objects
 * tell it when to act and what to report, while every action goes through `Hands`, whose waits run
 * the frames that move the game on. `Play` chains `Start`, `Fight` and `LeaveEndScreen`, and takes
 * the result between the last two, since leaving the page also clears the battle's data. `Enter`
 * has to come before the first `Start`, while `ReadState` also answers before that.
 */
#include "driver/pilot.h"

#include "app/game_states.h"
#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "battle/wall.h"
#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/table_readers.h"
#include "driver/screen.h"
#include "engine/core/game_time.h"
#include "framework/resources.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/lv_up_ui.h"
#include "ui/battle/over_pages.h"
#include "ui/lobby/level_ui.h"

namespace Pilot {
namespace {

bool IsShown(std::string_view path) { return !Screen::FindAll(path).empty(); }

// Both conditions count: while the login canvas still exists, the game is not yet entered, even if
// `Canvas` is there.
bool IsEntered() { return SceneObject::Find("Canvas") && !SceneObject::Find("LoginCanvas"); }

constexpr std::string_view kStageButton = "Stages/levels(Clone)";
constexpr std::string_view kSignInClose = "SignIn/Panel/Close";
constexpr size_t kWantedWeapons = 4;
constexpr int kWeaponCount = 15;
constexpr size_t kCrowd = 10;
/// Seconds for which a battle may go on without a decision, and for which cards and pages move.
constexpr float kBattlePatience = 3600;
constexpr float kSettleSeconds = 0.5f;

/// The chapter of the stage, and its place in that from 1.
std::pair<int, int> PlaceOf(int stage) {
  for (const auto& [chapter, rows] : ExcelUtility::GetAllLevelDatas()) {
    // A row is only text, so each is made into a `Level` to compare its ID. A match in the third
    // row gives place 3, which `StartStage` turns back into child index 2.
    const auto row =
        std::ranges::find(rows, stage, [](const RowText& each) { return ClassFactory::CreateClass<Level>(each)->ID; });
    if (row != rows.end()) return {chapter, row - rows.begin() + 1};
  }
  throw Error("there is no stage {}", stage);
}

void StartStage(Hands& hands, int stage) {
  const auto [chapter, place] = PlaceOf(stage);
  const LevelUI& levels = *SceneObject::FindComponent<LevelUI>();
  hands.WaitFor(kStageButton);
  // The chapter is read afresh after each tap, and the arrow is chosen by whether the shown one is
  // too low or too high.
  while (levels.ShownChapter() != chapter) {
    const int before = levels.ShownChapter();
    hands.Tap((before < chapter ? levels.right : levels.left)->Object());
    hands.WaitFor(kStageButton);
    // Without this, an arrow that does nothing would be tapped for ever.
    if (levels.ShownChapter() == before) throw Error("the chapter does not turn");
  }
  hands.Tap(levels.miniContent->Child(place - 1).Require<MiniLevelUI>().btn_select->Object());
  hands.Tap(levels.SetOut->Object());
}

void StartEndless(Hands& hands) {
  hands.Tap("ExploreTab");
  hands.TapWhenReady("Endless");
}

/// The first card of the kind that it wants, or else the first; with dice, any.
void PickCard(Hands& hands, std::mt19937* dice) {
  const auto cards = Screen::FindAll("Cards/Card");
  // The caller must have cards on show: this line and the fallback below both take one from the
  // list without asking whether it is empty.
  if (dice) return hands.Tap(*cards[(*dice)() % cards.size()]);
  // With three skills in `BaseSkills` the card sought has an active `New` child; with four it is
  // one whose `New` child is inactive. The flag is compared with that child's state directly.
  const bool wantsWeapon = GlobalData::PlayerData->BaseSkills.size() < kWantedWeapons;
  const auto wanted =
      std::ranges::find(cards, wantsWeapon, [](const auto& card) { return card->RequireChild("New").IsActive(); });
  hands.Tap(wanted == cards.end() ? *cards.front() : **wanted);
}

/// Answers the offer or the wheel that has stopped the battle, if it comes to show any cards.
void AnswerScreen(Hands& hands, const PageGroup& cards, std::mt19937* dice) {
  // The wait also ends when the screen closes or the battle is over, as then no cards will come.
  // In that case nothing is tapped, and the loop in `Fight` looks at the flags again.
  hands.WaitUntil("cards are shown",
                  [&] { return cards.interactable || !BattleScreens::IsOpen() || !GlobalData::GameStatus; });
  if (!cards.interactable) return;
  hands.Wait(kSettleSeconds);
  // Read after the settling wait, whose frames may have changed the flags. Where no skill is on
  // offer, a tap in the middle of the screen answers instead, if the battle still runs.
  if (GlobalData::isInThereSkill) return PickCard(hands, dice);
  if (GlobalData::GameStatus) hands.TapAt(kScreenSize / 2.f);
}

/// Searching the screen is slow, so between decisions it only watches flags.
void Fight(Hands& hands, std::mt19937* dice) {
  const PageGroup& cards = *SceneObject::FindComponent<LvUpUI>()->backpage;
  const SceneObject& ultimate = SceneObject::FindComponent<BattleUI>()->masterStroke->Object();
  const auto isUltimateDue = [&] {
    // Ten entries in `AiPool`, or a single one in `AiCityWall`, are enough. The button must also
    // be active, with its `Cooldown` child hidden, or the tap would be wasted.
    const bool isPressed = GlobalData::AiPool.size() >= kCrowd || !GlobalData::AiCityWall.empty();
    return isPressed && ultimate.IsActive() && !ultimate.RequireChild("Cooldown").IsActive();
  };
  while (GlobalData::GameStatus) {
    // The condition does not look at `GameStatus`, so an open screen is what tells of the battle's
    // end. `AnswerScreen` then returns without picking a card once the flag is cleared, and the
    // loop stops.
    hands.WaitUntil(
        "the battle ends", [&] { return BattleScreens::IsOpen() || isUltimateDue(); }, kBattlePatience);
    // When both hold, the open screen goes first.
    BattleScreens::IsOpen() ? AnswerScreen(hands, cards, dice) : hands.Tap(ultimate);
  }
}

/// The weapon whose icon this is.
int WeaponOfIcon(const Asset<Sprite>& icon) {
  for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
    const auto skill = GlobalCacheData::GetCurrentSkill(weapon);
    // The page holds no weapon number, so the sprite is compared with each weapon's own. An empty
    // icon is ruled out first, lest it equal a texture that gave no sprite.
    if (icon && skill && UIObjectUtility::GetSpriteInTexture(skill->TexturePath) == icon) return weapon;
  }
  throw Error("a damage row shows no weapon's icon");
}

/// The rows of the end page that shows.
std::vector<WeaponDamage> ReadDamage(bool isWin) {
  // The cast gives both branches of the conditional one common type, the base of the two pages.
  const OverPage& page = isWin ? static_cast<const OverPage&>(*SceneObject::FindComponent<OverWinUI>())
                               : *SceneObject::FindComponent<OverLoseUI>();
  std::vector<WeaponDamage> rows;
  for (const Ref<SceneObject>& row : page.damageListContainer->Children()) {
    const auto& shown = row->Require<OverWinUISkillDamage>();
    rows.push_back({WeaponOfIcon(shown.img_SkillIcon->sprite), ParseInt(shown.text_TotalDamage->GetText())});
  }
  return rows;
}

/// Declines the revive, reads the damage off the end page and leaves it.
std::vector<WeaponDamage> LeaveEndScreen(Hands& hands, bool isWin) {
  hands.Wait(kSettleSeconds);
  // The offer to revive does not always show, so its absence is no error.
  if (Screen::FindTappable("Revive/Panel/Body/Decline")) hands.Tap("Revive/Panel/Body/Decline");
  const std::string_view leave = isWin ? "Victory/Claim" : "Defeat/Return";
  hands.WaitFor(leave);
  // Read after the page has shown and before the tap that leaves it.
  std::vector<WeaponDamage> damage = ReadDamage(isWin);
  hands.TapWhenReady(leave);
  // `PlayerData` becomes null when the battle is taken down, which is also how `ReadState` tells
  // whether there is a wall to ask.
  hands.WaitUntil("the battle has been left", [] { return !GlobalData::PlayerData; });
  hands.Wait(BattleUI::kBarSlideSeconds);
  return damage;
}

}  // namespace

void Enter(Hands& hands) {
  // Consent may or may not be asked for, so either screen will do here; once it is given, the
  // intro has to follow.
  hands.WaitUntil("the first screen shows", [] { return IsShown("Consent") || IsShown("Intro"); });
  if (IsShown("Consent")) hands.TapWhenReady("btn_agree");
  hands.WaitFor("Intro");
  hands.Wait(0.1f);
  hands.TapAt(kScreenSize / 2.f);
  hands.TapWhenReady("StartButton");
  hands.WaitUntil("the game has been entered", IsEntered);
  // The sign-in week shows itself at every start.
  hands.Wait(kSettleSeconds);
  if (const auto close = Screen::FindTappable(kSignInClose)) hands.Tap(*close);
}

void Start(Hands& hands, int stage) {
  stage == WavePick::kEndlessStage ? StartEndless(hands) : StartStage(hands, stage);
  // `Fight` loops only while this flag is set, so returning earlier would make it end before the
  // battle began.
  hands.WaitUntil("the battle starts", [] { return GlobalData::GameStatus; });
}

Outcome Play(Hands& hands, int stage, std::mt19937* dice) {
  Start(hands, stage);
  Fight(hands, dice);
  // Taken now, because `LeaveEndScreen` returns only once `PlayerData` is null.
  const bool isWin = !GlobalData::PlayerData->isDeath;
  // The last hit may take the wall below zero; its gauge shows zero.
  Outcome outcome{stage, isWin ? "win" : "loss", TruncateToInt(GlobalData::GlobalTime),
                  std::max(Wall::Instance().HP, 0)};
  outcome.damage = LeaveEndScreen(hands, isWin);
  if (const auto confirm = Screen::FindTappable("Rewards/Panel/Body/Confirm")) hands.Tap(*confirm);
  return outcome;
}

State ReadState() {
  State now{.timeScale = Time::Scale(), .objects = SceneObject::Count(), .faults = Faults::Count()};
  // Before the game is entered only the clock's scale and the two counts are filled in; the rest
  // keeps its defaults.
  if (!IsEntered()) return now;
  now.state = SceneObject::FindComponent<GlobalState>()->StateName();
  const GameCurrency& wallet = GameCurrency::Live();
  now.coins = wallet.Coin;
  now.diamonds = wallet.Diamond;
  now.stamina = wallet.Ap;
  now.level = GlobalBaseData::RoleLevel;
  now.wall = GlobalData::PlayerData ? Wall::Instance().HP : 0;
  now.enemies = static_cast<int>(GlobalData::AiPool.size());
  return now;
}

}  // namespace Pilot
