/*
 * Plays battles through their screens by taps and events, and checks which screen shows, what it
 * pays and whether the clock moves. The shared steps start a stage without waves, raise level-ups,
 * prize draws, end reports or the fall of the wall, and then answer what comes up. A time scale of
 * 0 is read as a screen holding the battle, any other as the battle going on. Wallet tests write
 * their own reward rows before the stage starts, so sums can be checked exactly. Much of the
 * battle state is static and outlives a test, hence the resets.
 */
#include "battle/battle_screens.h"

#include "battle/ai_create_manager.h"
#include "battle/prize_draw.h"
#include "battle/wall.h"
#include "config/game_control.h"
#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "config/grants.h"
#include "config/progress_cells.h"
#include "config/records/rewards.h"
#include "config/table_readers.h"
#include "config/wallet_row.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "framework/resources.h"
#include "services/init_excel_data.h"
#include "services/providers.h"
#include "skills/offer.h"
#include "support/battle_test.h"
#include "support/save_tools.h"
#include "ui/battle/lv_up_ui.h"
#include "ui/battle/rotate_ui.h"

namespace {

using testing::ElementsAre;

/// A prize that counts how often it is granted.
struct CountedPrize final : CardOf<Skill> {
  CountedPrize() { TexturePath = "Testure/ui/heard/ui_coin"; }
  void SetData(bool) override {
    ++grants;
    // Granting asks for the battle to resume while the wheel may still turn; the wheel tests rely
    // on the clock staying at 0 all the same.
    GlobalData::ResumeBattle();
  }
  UpgradePtr GetAdvancedSkill() override { return nullptr; }

  int grants = 0;
};

class BattleScreensTest : public BattleTest {
 protected:
  static constexpr std::string_view kFirstCard = "Cards/Card[1]";
  // Waited before a tap, because a screen that has just opened or redrawn ignores presses for a
  // moment; the reroll test taps without it to show that.
  static constexpr float kSettleSeconds = 0.7f;
  // Long enough to earn the reward: closing the clip as soon as it can be closed pays nothing,
  // closing it after this wait does.
  static constexpr float kVideoSeconds = 5.5f;

  /// Stage 1 with the starting weapon, but without its waves. The pick count is reset as the end screen would, since
  /// `EndBattle` and a test that ended earlier in this process skip it.
  void StartQuietStage() {
    LvUpUI::Lv = 0;
    StartStage(1);
    GlobalData::AiCreate->OpenCreat = true;
    RunSeconds(2);
  }

  static void LevelUp() { EventCenter::TriggerEvent(LevelUpEvent{.index = 1}); }
  static void Award(std::vector<SkillCard> prizes) {
    EventCenter::TriggerEvent(PrizeDrawEvent{true, std::move(prizes)});
  }
  static void FellWall() { GlobalData::PlayerData->PlayerBeWounded(Wall::Instance().HP); }
  static const GameCurrency& Wallet() { return GameCurrency::Live(); }

  void TapSettled(std::string_view path) {
    RunSeconds(kSettleSeconds);
    Tap(path);
  }

  void WatchVideo(std::string_view button) {
    TapSettled(button);
    hands.WaitFor("CloseVideo");
    RunSeconds(kVideoSeconds);
    if (IsShown("CloseVideo")) Tap("CloseVideo");
    RunSeconds(kSettleSeconds);
  }

  void Win() {
    GlobalData::RaiseEndReport(true);
    RunSeconds(kSettleSeconds);
  }

  /// Answers every screen until the battle goes on, which it must not do before, and names them in order.
  std::vector<std::string> AnswerScreens() {
    std::vector<std::string> seen;
    while (true) {
      RunUntil([] { return IsShown("Cards") || Time::Scale() != 0; });
      if (Time::Scale() != 0) return seen;
      EXPECT_TRUE(GlobalData::IsSelectSkill);
      // Exactly one of the two must show: `Wheel` marks a prize draw and `Refresh` a level-up
      // offer, which tells them apart for the list.
      EXPECT_NE(IsShown("Wheel"), IsShown("Refresh"));
      seen.push_back(IsShown("Wheel") ? "wheel" : "offer");
      TapSettled(kFirstCard);
    }
  }
};

// The first draw opens at once and four requests queue behind it: level-up, draw, draw, level-up.
// Served by kind rather than by arrival, they give three wheels and then two offers.
TEST_F(BattleScreensTest, WhatArrivesUnderAScreenWaitsAndPrizesComeFirst) {
  StartQuietStage();
  Tap("multiple");
  const auto first = std::make_shared<CountedPrize>(), second = std::make_shared<CountedPrize>();
  Award({first, first});
  LevelUp();
  Award({second});
  GlobalData::StartPrizeDraw();
  LevelUp();
  // A request to give up is refused under a screen: no pause page opens now, nor does one follow
  // later, as the clock runs at the end.
  EventCenter::TriggerEvent<SetGiveUpEvent>();
  EXPECT_FALSE(IsShown("PausePage"));

  EXPECT_THAT(AnswerScreens(), ElementsAre("wheel", "wheel", "wheel", "offer", "offer"));
  EXPECT_EQ(first->grants, 2);
  EXPECT_EQ(second->grants, 1);
  EXPECT_EQ(LvUpUI::Lv, 2);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.8f);
}

TEST_F(BattleScreensTest, ContinueServesWhatWaitedAndOnlyAnOfferResetsTheExperience) {
  StartQuietStage();
  GlobalData::PlayerData->SetCurrentExp(1);
  Tap("btn_give");
  Award({std::make_shared<CountedPrize>()});
  Tap("Continue");
  EXPECT_THAT(AnswerScreens(), ElementsAre("wheel"));
  EXPECT_EQ(GlobalData::PlayerData->CurrentExp, 1);

  // With nothing to offer, a level-up ends like a pick.
  Disarm();
  GlobalData::GlobalSkill.clear();
  // More than a level needs. The empty pool leaves no card to show, so the experience returns to 0
  // with no screen, and `Lv` stays 0 because nothing was picked.
  GlobalData::PlayerData->SetCurrentExp(1'000'000);
  EXPECT_THAT(AnswerScreens(), ElementsAre());
  EXPECT_EQ(GlobalData::PlayerData->CurrentExp, 0);
  EXPECT_EQ(LvUpUI::Lv, 0);
}

TEST_F(BattleScreensTest, TheFirstEndReportClosesTheOthersAndNothingReachesTheNextBattle) {
  StartQuietStage();
  const auto late = std::make_shared<CountedPrize>();
  Award({std::make_shared<CountedPrize>()});
  LevelUp();
  Win();
  // Comes after the end report, so it is dropped: its count is still 0 after the next battle has
  // begun.
  Award({late});
  GlobalData::RaiseEndReport(false);
  RunSeconds(4);
  EXPECT_TRUE(IsShown("Victory"));
  for (const auto* path : {"Wheel", "Cards", "Defeat", "Revive", "btn_give"}) EXPECT_FALSE(IsShown(path)) << path;
  EXPECT_EQ(Time::Scale(), 0);

  EndBattle();
  StartQuietStage();
  LevelUp();
  // One offer, for the level-up raised just now. A queue kept from the first battle would add a
  // second offer or a wheel.
  EXPECT_THAT(AnswerScreens(), ElementsAre("offer"));
  EXPECT_EQ(late->grants, 0);
}

TEST_F(BattleScreensTest, OneRerollCostsAVideoAndLaterOnesDiamondsOnce) {
  Await(GameCurrency::Live().SetDiamond(40));
  StartQuietStage();
  LevelUp();
  WatchVideo("Refresh");
  EXPECT_EQ(Wallet().Diamond, 40);
  // This reroll takes 20 of the 40 diamonds and redraws the cards. The two taps that follow at
  // once are ignored: no second 20 is taken and no card is picked, so `Lv` stays 0.
  TapSettled("Refresh");
  Tap("Refresh");
  Tap(kFirstCard);
  EXPECT_EQ(Wallet().Diamond, 20);
  EXPECT_EQ(LvUpUI::Lv, 0);

  TapSettled("Refresh");
  // The tap before spent the last 20. This one finds 0, takes nothing and leaves the offer open,
  // to be answered as usual.
  TapSettled("Refresh");
  EXPECT_EQ(Wallet().Diamond, 0);
  EXPECT_THAT(AnswerScreens(), ElementsAre("offer"));
}

TEST_F(BattleScreensTest, TheDeathOfAnEnemyTappedEarlierLeavesTheMark) {
  StartArena();
  const Enemy first = SpawnDummy(-3, 4, 1), second = SpawnDummy(3, 4);
  RunSeconds(2);
  // Both are tapped in turn, so the mark moves to the second. The first then dies without being
  // the marked one, and must not clear the mark.
  for (const Enemy& enemy : {first, second}) TapAt(Vec2(Camera::Main()->WorldToScreen(enemy->Position())));
  Hit(first, 1);
  RunUntil([&] { return !first; });
  EXPECT_EQ(GlobalBaseData::ClickAIObj.Get(), &second->Object());
  EXPECT_TRUE(GlobalBaseData::ClickAimingObj->IsActive());
}

TEST_F(BattleScreensTest, TheDefeatWaitsForTheReviveToBeDeclinedAndGivingUpOffersNone) {
  StartQuietStage();
  FellWall();
  EXPECT_TRUE(IsShown("Revive"));
  EXPECT_EQ(GlobalData::PlayerData->BaseSkills.size(), 1);
  TapSettled("Decline");
  EXPECT_TRUE(GlobalData::PlayerData->BaseSkills.empty());
  EXPECT_EQ(TextOf("SkillDamage(Clone)/Share"), "0.0%");
  TapSettled("Defeat/Return");

  StartQuietStage();
  EXPECT_EQ(GlobalData::PlayerData->BaseSkills.size(), 1);
  Tap("btn_give");
  Tap("Leave");
  EXPECT_EQ(StateName(), "LevelState");
  EXPECT_FALSE(IsShown("EndScreen") || IsShown("PausePage"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleScreensTest, OneReviveRestoresTheBattleAndTheOfferThatTheFallClosed) {
  // Chosen before the stage starts; without an id that has a record the battle shows no
  // `MasterStroke` button to press.
  Preferences::SetInt("GreateSkillId", 1001);
  StartQuietStage();
  Tap("multiple");
  Tap("MasterStroke");
  LevelUp();
  // The fall closes the open offer without an answer. After the revive an offer is due again, the
  // speed is 1.8 as before, and the ultimate is still cooling down.
  FellWall();
  WatchVideo("Accept");
  EXPECT_EQ(Wall::Instance().Percent(), 50);
  EXPECT_THAT(AnswerScreens(), ElementsAre("offer"));
  EXPECT_FLOAT_EQ(Time::Scale(), 1.8f);
  EXPECT_TRUE(IsShown("btn_give") && IsShown("MasterStroke/Cooldown"));

  FellWall();
  EXPECT_TRUE(IsShown("Defeat"));
}

TEST_F(BattleScreensTest, ARevivedBattleCanBeWonAndEachBattleOffersOneRevive) {
  StartWaves({{.NumberCount = 1, .StageMonstersOne = kMeleeEnemy, .TotalityOne = 1, .StageIntervalOne = 1}});
  Disarm();
  RunUntil([] { return GlobalData::AiPool.size() == 1; });
  RunSeconds(2);
  // The last enemy leaves the field in the frame in which the wall falls, so the victory is due while it is down.
  Hit(GlobalData::AiPool.front(), 1'000'000);
  RunUntil([] { return GlobalData::AiPool.empty(); });
  // No frame runs between the empty pool and this call, so victory and fall meet. The revive
  // question holds the victory back, which shows only after the video has been watched.
  FellWall();
  ASSERT_TRUE(IsShown("Revive"));
  RunSeconds(kSettleSeconds);
  EXPECT_FALSE(IsShown("Victory"));
  WatchVideo("Accept");
  RunUntil([] { return IsShown("Victory"); });
  EXPECT_FALSE(IsShown("Defeat"));
  EndBattle();

  GlobalData::ReviveCount = 0;
  StartQuietStage();
  FellWall();
  EXPECT_TRUE(IsShown("Revive")) << "each battle offers one, whatever the daily count";
}

TEST_F(BattleScreensTest, AnEndlessRunPreviewsNoDrop) {
  StartQuietStage();
  // The finished stage comes first, so a drop preview left over from it would show in the endless
  // run.
  EndBattle();
  StartEndless();
  FellWall();
  TapSettled("Decline");
  RunSeconds(1);
  EXPECT_FALSE(IsShown("Awards/Award(Clone)"));
}

TEST_F(BattleScreensTest, TheHeaderCapsTheWaveAndShowsMinutesAndSecondsWithinAnHour) {
  StartQuietStage();
  const int total = GlobalData::GetTotalWave();
  struct Case {
    int wave;
    float seconds;
    std::string waveText;
    std::string clock;
  };
  // A wave beyond the last shows as the last. The clock cuts off fractions, so 3599.5 is 59:59,
  // and drops whole hours: 3725 seconds are one hour, 2 minutes and 5 seconds, shown as 02:05.
  for (const Case& shown : {Case{1, 0, fmt::format("1/{}", total), "00:00"},
                            {total + 2, 65.5f, fmt::format("{0}/{0}", total), "01:05"},
                            {total, 3599.5f, fmt::format("{0}/{0}", total), "59:59"},
                            {total, 3725, fmt::format("{0}/{0}", total), "02:05"}}) {
    GlobalData::waveNumber = shown.wave;
    GlobalData::GlobalTime = shown.seconds;
    RunFrames();
    EXPECT_EQ(TextOf("Plate/Wave/Text"), shown.waveText) << shown.wave;
    EXPECT_EQ(TextOf("Plate/Clock/Text"), shown.clock) << shown.seconds;
  }
  EXPECT_EQ(TextOf("Plate/StageName"), "1." + GlobalData::name);

  EndBattle();
  StartEndless();
  GlobalData::AiCreate->OpenCreat = true;
  GlobalData::EndLessCount = 12;
  RunFrames();
  EXPECT_EQ(TextOf("Plate/Wave/Text"), "12");
  EXPECT_EQ(TextOf("Plate/StageName"), "第?关");
}

TEST_F(BattleScreensTest, TheUltimateNeedsARecordAndIgnoresPressesWhileCoolingOrUnderAScreen) {
  // Of these ids only 1001 has a record, so only it gives the button; as the last one it also
  // stays set for the battle below.
  for (const auto& [id, isShown] : {std::pair{-1, false}, {0, false}, {999, false}, {1001, true}}) {
    Preferences::SetInt("GreateSkillId", id);
    StartQuietStage();
    EXPECT_EQ(IsShown("MasterStroke"), isShown) << id;
    EndBattle();
  }
  StartQuietStage();
  Tap("MasterStroke");
  EXPECT_TRUE(GlobalData::IsRepleaseMasteron);
  RunUntil([] { return !GlobalData::IsRepleaseMasteron; });
  ASSERT_TRUE(IsShown("MasterStroke/Cooldown"));
  Tap("MasterStroke");
  EXPECT_FALSE(GlobalData::IsRepleaseMasteron);

  RunUntil([] { return !IsShown("MasterStroke/Cooldown"); });
  Tap("btn_give");
  EXPECT_FALSE(Screen::FindTappable("MasterStroke"));
  // Runs the handler directly, past the page that covers the button, so the handler's own check
  // must refuse the press.
  Screen::Require("MasterStroke").Require<Button>().onClick.Run();
  EXPECT_FALSE(GlobalData::IsRepleaseMasteron);
  Tap("Continue");

  EventCenter::TriggerEvent(GameEndUI{false});
  EXPECT_FALSE(IsShown("MasterStroke"));
  EventCenter::TriggerEvent(GameEndUI{true});
  EXPECT_TRUE(IsShown("MasterStroke"));
}

TEST_F(BattleScreensTest, TheWheelGrantsBeforeItTurnsLeavesCellsBlankWithoutDecoysAndHidesAnOldTip) {
  StartQuietStage();
  Disarm();
  RotateUI& wheel = *SceneObject::FindComponent<RotateUI>();
  // Stands for a tip left over from an earlier spin; the next draw must hide it until its own spin
  // ends.
  wheel.txt_tip->SetActive(true);
  const auto twice = std::make_shared<CountedPrize>(), once = std::make_shared<CountedPrize>();
  Award({twice, once, twice});
  // Checked before a frame has run: the prizes are granted as the draw opens, and answering the
  // wheel later adds none.
  EXPECT_EQ(twice->grants, 2);
  EXPECT_EQ(once->grants, 1);
  EXPECT_FALSE(wheel.txt_tip->IsActive());
  int icons = 0;
  // Adds 1 for each enabled icon. Disarmed, the player leaves no decoys to fill the other cells,
  // so the count is that of the three prizes.
  for (const Ref<Image>& cell : wheel.list) icons += cell->Object().Child(0).Require<Image>().IsEnabled();
  EXPECT_EQ(icons, 3);

  RunUntil([&] { return wheel.txt_tip->IsActive(); });
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(AnswerScreens(), ElementsAre("wheel"));
  EXPECT_EQ(twice->grants, 2);
}

TEST_F(BattleScreensTest, ASpinReportedEarlyShowsOnlyThePrizesUnderThePointer) {
  StartQuietStage();
  Disarm();
  RotateUI& wheel = *SceneObject::FindComponent<RotateUI>();
  std::vector<SkillCard> prizes;
  for (size_t i = 0; i < wheel.list.size(); ++i) prizes.push_back(std::make_shared<CountedPrize>());
  std::vector<LevelUpEvent> reports;
  EventCenter::StartListenToEvent<LevelUpEvent>([&](const LevelUpEvent& event) { reports.push_back(event); });
  Award(prizes);
  // A whole turn a frame leaves the pointer where it is, so it reaches at most one prize before the report.
  GlobalBaseData::TurntableAngle = 360;
  RunUntil([&] { return !reports.empty(); });

  size_t lit = 0;
  for (const Ref<Image>& cell : wheel.list) lit += cell->color.a == 1;
  ASSERT_EQ(reports.size(), 1);
  EXPECT_GT(lit, 0);
  EXPECT_LT(lit, prizes.size());
  EXPECT_EQ(reports[0].skills.size(), lit);
  // The angle is static, so whole turns would carry over into later tests.
  GlobalBaseData::TurntableAngle = 35;
}

TEST_F(BattleScreensTest, TheSpeedToggleGoesBackToOneAndEveryBattleStartsAtOne) {
  const auto pictureIs = [](std::string_view path) {
    return Screen::Require("multiple").Require<Image>().sprite == UIObjectUtility::GetSpriteInTexture(path);
  };
  StartQuietStage();
  Tap("multiple");
  EXPECT_FLOAT_EQ(Time::Scale(), 1.8f);
  EXPECT_TRUE(pictureIs("Testure/ui/lobby/x2"));
  Tap("multiple");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(pictureIs("Testure/ui/lobby/x1"));

  Tap("multiple");
  EndBattle();
  StartQuietStage();
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(GlobalBaseData::EngineSpeed, 1);
  EXPECT_TRUE(pictureIs("Testure/ui/lobby/x1"));
}

class VictoryTest : public BattleScreensTest {
 protected:
  static constexpr int kMaterial = 51;
  static constexpr int kAssistant = 102;

  /// From `EXP` on. Row 0 is stage 1's drop, and row 3 its three-star tier.
  void SetRewards(int row, const std::vector<std::string>& cells) {
    // The cells go to columns 4 onwards of sheet row `row + 2`, so row 0 lands in sheet row 2 and
    // row 3 in sheet row 5.
    for (int column = 4; const std::string& cell : cells)
      Await(ExcelUtility::SaveDataInExcel("Rewards.xlsx", cell, row + 2, column++));
  }

  void SetUp() override {
    BattleScreensTest::SetUp();
    Await(GameCurrency::Live().SetPlayerData(0, 0, 30));
    // Drop: 100 coins and 4 of item 51. Tier: 7 coins, 5 diamonds and 3 shards. A cell of -100
    // pays nothing, as the untouched diamonds of the drop show.
    SetRewards(0, {"10", "100", "-100", "51", "4", "-100", "-100", "-100", "-100"});
    SetRewards(3, {"0", "7", "5", "-100", "-100", "2", "3", "-100", "-100"});
    StartQuietStage();
  }

  void AwaitLobby() {
    RunUntil([] { return StateName() == "LevelState"; });
  }
};

TEST_F(VictoryTest, TheTierIsPaidAtOnceAndTheDropOnceAtTheClaim) {
  Win();
  EXPECT_EQ(Wallet().Coin, 7);
  EXPECT_EQ(GameControl::GetAssistantStar(kAssistant)->CurrDebrisCount, 3);
  EXPECT_EQ(Screen::FindAll("Awards/Award(Clone)").size(), 2);

  Tap("Claim");
  // Both buttons go dead with the first press, so the drop cannot be claimed and then doubled as
  // well.
  EXPECT_FALSE(Screen::FindTappable("Claim") || Screen::FindTappable("Double"));
  AwaitLobby();
  EXPECT_EQ(Wallet().Coin, 107);
  EXPECT_EQ(Wallet().Diamond, 5);
  EXPECT_EQ(Wallet().GetPropCount(kMaterial), 4);
  EXPECT_EQ(Preferences::GetInt("currLevel", 1), 2);
}

TEST_F(VictoryTest, AVideoDoublesTheDropButNotTheTier) {
  Win();
  WatchVideo("Double");
  AwaitLobby();
  // 7 + 2 × 100 coins and 2 × 4 materials; the tier's 5 diamonds stay as they are.
  EXPECT_EQ(Wallet().Coin, 207);
  EXPECT_EQ(Wallet().Diamond, 5);
  EXPECT_EQ(Wallet().GetPropCount(kMaterial), 8);
}

TEST_F(VictoryTest, ATierThatNamesAnAssistantRaisesItAndStillPays) {
  constexpr int kOtherAssistant = 101;
  SetRewards(3, {"0", "7", "5", "-100", "-100", "101", "3", "-100", "-100"});
  Win();
  EXPECT_EQ(GameControl::GetAssistantStar(kOtherAssistant)->CurrDebrisCount, 3);
  EXPECT_EQ(Wallet().Coin, 7);
  EXPECT_EQ(Wallet().Diamond, 5);
}

TEST_F(VictoryTest, AnItemWithoutARowIsCreditedUnseenAndTheStarsAreKept) {
  constexpr int kUnknownItem = 9999;
  // Item 9999 has no record to take a name or icon from, so it gets no tile, yet its 2 pieces
  // reach the wallet at the claim.
  SetRewards(0, {"10", "100", "-100", "9999", "2", "51", "4", "-100", "-100"});
  Win();
  EXPECT_EQ(ClassFactory::CreateClass<Level>(ExcelUtility::GetLevelDataByID(1))->StarCount, 3);
  std::vector<std::string> names;
  for (const auto& award : Screen::FindAll("Awards/Award(Clone)"))
    names.push_back(TextOf(Screen::PathOf(*award) + "/Name"));
  EXPECT_THAT(names, ElementsAre("金币", "武器图纸"));

  Tap("Claim");
  AwaitLobby();
  EXPECT_EQ(Wallet().GetPropCount(kMaterial), 4);
  EXPECT_EQ(Wallet().GetPropCount(kUnknownItem), 2);
}

TEST_F(VictoryTest, AStageWithoutADropRecordsItsStarsAndPaysNothing) {
  constexpr int kDropColumn = 17;
  // The stage from `SetUp` is won first, which brings the wallet to 107 coins; stage 2 has its
  // drop blanked and must leave that sum alone.
  Win();
  Tap("Claim");
  AwaitLobby();
  Await(ExcelUtility::SaveDataInExcel("LevelData.xlsx", "-100", 3, kDropColumn));
  StartStage(2);
  Win();
  Tap("Claim");
  AwaitLobby();
  EXPECT_EQ(Wallet().Coin, 107);
  EXPECT_EQ(ClassFactory::CreateClass<Level>(ExcelUtility::GetLevelDataByID(2))->StarCount, 3);
}

TEST_F(VictoryTest, StarsOrADroppedChipWhoseSaveFailsAreTakenBackAndTheToastSaysSo) {
  const auto stars = [] { return ClassFactory::CreateClass<Level>(ExcelUtility::GetLevelDataByID(1))->StarCount; };
  const auto chips = [] { return ExcelUtility::GetPlayGemstoneInExcel().size(); };
  SetRewards(0, {"10", "100", "-100", "10101", "1", "-100", "-100", "-100", "-100"});
  const int starsBefore = stars();
  const size_t chipsBefore = chips();
  {
    const FullDisk disk("LevelData.xlsx");
    // Raised directly instead of by `Win`, so the toast is awaited while the disk is still full.
    GlobalData::RaiseEndReport(true);
    hands.WaitFor("Tip/Text");
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，星级未记录");
  EXPECT_EQ(stars(), starsBefore);
  RunSeconds(kSettleSeconds);
  {
    const FullDisk disk("PlayGemstone.xlsx");
    Tap("Claim");
    RunUntil([] { return IsShown("Tip/Text") && TextOf("Tip/Text") != "保存失败，星级未记录"; });
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，芯片未获得");
  AwaitLobby();
  EXPECT_EQ(chips(), chipsBefore);
  EXPECT_EQ(Wallet().Coin, 107) << "the rest of the drop and the tier are paid";
}

/// A page with a video button: what the video pays, and the page's other way on.
struct VideoOffer {
  std::string_view name;
  void (*open)();
  std::string_view button;
  bool (*isPaid)();
  std::string_view other;
  bool (*isOver)();
};

/// Closed early, or with no clip to show.
class BattleVideoTest : public VictoryTest, public testing::WithParamInterface<std::tuple<VideoOffer, bool>> {
 public:
  // Static and public because the suite below needs the list before a fixture exists. The lambdas
  // capture nothing, so they convert to the plain function pointers of `VideoOffer`.
  static std::vector<VideoOffer> Offers() {
    return {
        {"Reroll", [] { EventCenter::TriggerEvent(LevelUpEvent{.index = 1}); }, "Refresh",
         [] { return IsShown("Cards") && !IsShown("ByVideo"); }, "Cards/Card[1]",
         [] { return Time::Scale() != 0 && !IsShown("Cards"); }},
        {"Double", [] { GlobalData::RaiseEndReport(true); }, "Double", [] { return Wallet().Coin == 207; }, "Claim",
         [] { return StateName() == "LevelState" && Wallet().Coin == 107; }},
        {"Revive", [] { FellWall(); }, "Accept", [] { return Wall::Instance().HP > 0 && Time::Scale() != 0; },
         "Decline", [] { return IsShown("Defeat"); }},
    };
  }

 protected:
  // Puts the provider factory back even when an assertion ends the test early, as the factory is
  // global.
  ~BattleVideoTest() override { createVideoProvider = CreateBundledVideoProvider; }
};

TEST_P(BattleVideoTest, PaysOnlyWhenWatchedAndNeverStopsThePage) {
  struct NoVideos : VideoProvider {
    void Load(const VideoSlot&, VideoLoadNotices notices) override { notices.failed(1, "none"); }
  };
  const auto& [offer, isClipMissing] = GetParam();
  if (isClipMissing) createVideoProvider = [] { return std::make_unique<NoVideos>(); };
  offer.open();
  TapSettled(offer.button);
  if (!isClipMissing) hands.TapWhenReady("CloseVideo");
  RunSeconds(kVideoSeconds);
  EXPECT_FALSE(offer.isPaid());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsShown("CloseVideo"));

  if (isClipMissing) {
    TapSettled(offer.other);
    RunUntil(offer.isOver);
    // Videos work again while the page is closed: a request that had merely been kept waiting
    // would now show its clip.
    createVideoProvider = CreateBundledVideoProvider;
    RunSeconds(kVideoSeconds);
    EXPECT_FALSE(IsShown("CloseVideo")) << "the dropped request shows nothing";
    EXPECT_TRUE(offer.isOver());
  } else {
    WatchVideo(offer.button);
    RunUntil(offer.isPaid);
  }
}

INSTANTIATE_TEST_SUITE_P(, BattleVideoTest,
                         testing::Combine(testing::ValuesIn(BattleVideoTest::Offers()), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}{}", std::get<0>(info.param).name,
                                              std::get<1>(info.param) ? "WithoutAClip" : "ClosedEarly");
                         });

}  // namespace
