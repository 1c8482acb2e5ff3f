/*
 * Runs the spawning of a battle from a per-frame poll: when no wave is running, `StartWave` takes
 * the next one and `RunWave` spreads it over parallel lanes. `OpenCreat` and `isOver_` together
 * steer that poll, and `ClearAiData` resets both. The lanes share `groups_` and wait on the token
 * of `lanes_`, so renewing that source ends them. Each spawned enemy enters `GlobalData::AiPool`,
 * which the victory check and the depth sort both read.
 */
#include "battle/ai_create_manager.h"

#include "battle/ai_basics.h"
#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "battle/field_points.h"
#include "battle/player.h"
#include "battle/pools.h"
#include "battle/wall.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "config/table_readers.h"
#include "config/when_all.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "framework/audio_manager.h"

namespace {

constexpr float kEndlessHealthStep = 0.2f;
constexpr float kBossHeight = -0.57f;
// `UpdateAILayer` numbers the other enemies from 0 and skips bosses, so a boss stays in front of
// up to 1000 of them.
constexpr int kBossSortingOrder = 1000;

}  // namespace

void AICreateManager::OnCreate() {
  ToolKitUtility::SetColliders({colliderOne_, colliderTwo_});
  ToolKitUtility::Terrain = terrainPoint;
  GlobalData::AiCreate = *this;
  GlobalData::IsEndLess = false;
  Log::Info("设置怪物的结束时间:{}", isOver_);
}

void AICreateManager::OnEnable() {
  EventCenter::ListenWhileEnabled<EnterEndlessEvent>(this, &AICreateManager::OnEnterEndless);
  EventCenter::ListenWhileEnabled<GameEndAI>(this, &AICreateManager::GameEnd);
  EventCenter::ListenWhileEnabled<GameStatusEvent>(this, &AICreateManager::GameStart);
}

void AICreateManager::OnFrame() {
  // A stopped time scale holds back the next wave. `StartWave` can set `isOver_`, so the victory
  // check below may already run in the same frame.
  if (GlobalData::PlayerData && !OpenCreat && !isOver_ && Time::Scale() != 0) StartWave();
  if (isOver_) CheckVictory();
  if (isStartSort_) UpdateAILayer();
}

void AICreateManager::ClearAiData() {
  // The lanes end before the enemies go, so that none of them spawns into the emptied field. A
  // cancelled `RunWave` does not get to its own reset of `OpenCreat`, hence the reset here.
  lanes_.Renew();
  OpenCreat = isOver_ = false;
  GlobalData::ClearAI();
  AIPoolUtility::Instance().PoolInit();
}

void AICreateManager::GameEnd() {
  Log::Info("GameEnd-AICreateManager:");
  // With `isOver_` down, `CheckVictory` no longer runs. `isCount_` and `HpUp` undo what an endless
  // run has raised.
  isOver_ = isStartSort_ = isCount_ = false;
  HpUp = 1;
}

void AICreateManager::GameStart() {
  intervalTime_ = GlobalCacheData::GetFloatConstant(GameConstants::kDepthSortSeconds);
  isStartSort_ = true;
  Log::Info("游戏开始了:{}", GlobalData::AiPool.size());
}

void AICreateManager::OnEnterEndless(const EnterEndlessEvent& event) {
  GlobalData::IsEndLess = event.IsEndLess;
  if (!event.IsEndLess) return;
  // The rows are read afresh at each entry, because `RerollEndlessWaves` overwrites them during a
  // run.
  GlobalData::WavePickArray.clear();
  for (const RowText& row : ExcelUtility::GetAllWavePickInExcel(WavePick::kEndlessStage)) {
    GlobalData::WavePickArray.push_back(*ClassFactory::CreateClass<WavePick>(row));
  }
  endLessCount_ = GlobalData::EndLessCount = 0;
  ExcelUtility::GetEndLessDataInExcel(noBossArray_, bossArray_);
}

void AICreateManager::StartWave() {
  Log::Info("AI更新的:{}", GlobalData::IsEndLess);
  OpenCreat = true;
  const auto wave = GlobalData::IsEndLess ? TakeEndlessWave() : GlobalData::GetCurrentWavePick();
  // An endless run yields a wave each time, so this ends only a normal stage. `OpenCreat` then
  // stays true, as no `RunWave` lowers it, and keeps `OnFrame` from asking for more waves after
  // the victory.
  isOver_ = !wave;
  if (wave) RunWave(*wave);
}

WavePick AICreateManager::TakeEndlessWave() {
  // This is a copy, since the reroll below may overwrite the row. An empty array makes `at` throw.
  const WavePick wave = GlobalData::WavePickArray.at(endLessCount_);
  Log::Error("对应波数的数据：{}", wave.AdaptiveLevel);
  ++GlobalData::EndLessCount;
  if (++endLessCount_ == GlobalData::WavePickArray.size()) RerollEndlessWaves();
  // The reroll sets `isCount_` before this test, so the step already applies to the last row of
  // the first pass. With ten rows and a start at 1, the tenth wave has 1.2 and the eleventh 1.4.
  if (isCount_) HpUp += kEndlessHealthStep;
  return wave;
}

/// Every row becomes the last one with other monsters, and only the last keeps a boss.
void AICreateManager::RerollEndlessWaves() {
  isCount_ = true;
  endLessCount_ = 0;
  // A copy, because the loop overwrites the last row too, and its boss is still needed afterwards.
  const WavePick last = GlobalData::WavePickArray.back();
  for (WavePick& wave : GlobalData::WavePickArray) {
    wave = last;
    wave.StageMonstersOne = ParseInt(PickRandom(noBossArray_));
    wave.StageMonstersTwo = ParseInt(PickRandom(noBossArray_));
    wave.StageMonstersThree = ParseInt(PickRandom(noBossArray_));
    // `CreateAiInLot` spawns a boss only for an id above 0, so -1 means none.
    wave.Boss = -1;
  }
  if (last.Boss > 0) GlobalData::WavePickArray.back().Boss = ParseInt(PickRandom(bossArray_));
}

Task<> AICreateManager::RunWave(WavePick wavePick) {
  co_await EndsWith(lanes_.Token());
  Log::Error("取得波次数据了");
  const int laneCount = wavePick.NumberCount;
  // Splits a group's total over the lanes. A total of 10 over 4 lanes gives an average of 2 and 2
  // extra, so the lanes spawn 3, 3, 2 and 2. Without lanes the empty group avoids a division by
  // zero.
  const auto share = [laneCount](int aiID, int total, int interval) {
    return laneCount > 0 ? Group{aiID, total / laneCount, total % laneCount, interval} : Group{};
  };
  groups_ = {share(wavePick.StageMonstersOne, wavePick.TotalityOne, wavePick.StageIntervalOne),
             share(wavePick.StageMonstersTwo, wavePick.TotalityTwo, wavePick.StageIntervalTwo),
             share(wavePick.StageMonstersThree, wavePick.TotalityThree, wavePick.StageIntervalThree)};

  std::vector<Task<>> lanes;
  // A negative count would turn into a huge size here, hence the floor of 0.
  lanes.reserve(std::max(laneCount, 0));
  // Only the last lane gets the boss id. With no lanes the boss does not come either.
  for (int x = 0; x < laneCount; ++x) lanes.push_back(CreateAiInLot(x == laneCount - 1 ? wavePick.Boss : 0));
  try {
    co_await WhenAll(std::move(lanes),
                     [](const std::exception& error) { Faults::Report("a spawn lane", error.what()); });
  } catch (const std::exception&) {
    // Each lane that failed is a fault of its own, and the wave ends all the same.
  }
  OpenCreat = false;
}

Task<> AICreateManager::CreateAiInLot(int boss) {
  for (Group& group : groups_) {
    // An id of 0 or less marks an unused group, which costs neither enemies nor a wait.
    if (group.aiID <= 0) continue;
    // The remainder goes to the lanes that get here first.
    const bool takesExtra = group.extraMonsters > 0;
    // Taken off before the wait below, so that the other lanes see the lowered remainder and none
    // of it is spawned twice.
    group.extraMonsters -= takesExtra;
    co_await CreateAi(group.aiID, group.averageMonsterPerSpawnPoint + takesExtra, group.interval);
  }
  if (boss > 0) co_await CreateBoss(boss);
}

Task<> AICreateManager::CreateAi(int aiID, int count, int time) {
  co_await EndsWith(lanes_.Token());
  co_await GlobalData::WaitWhilePaused();
  // Measured after the pause has ended, so that paused time does not shorten the interval.
  const double start = Time::RealNow();
  // The lane's whole share appears in one go. A share of 0 spawns nothing but still waits out the
  // interval, which keeps that lane in step with the others.
  for (int i = 0; i < count; ++i) Spawn(aiID, ToolKitUtility::GetPositionRanage(*Point, true));
  if (time > 0) co_await Seconds(time - (Time::RealNow() - start));
}

Task<> AICreateManager::CreateBoss(int aiID) {
  co_await EndsWith(lanes_.Token());
  co_await GlobalData::WaitWhilePaused();
  const Enemy boss = Spawn(aiID, ToolKitUtility::GetBossPositionRanage(*BoosPoint, kBossHeight));
  if (!boss) co_return;
  if (const auto picture = boss->Picture()) picture->sortingOrder = kBossSortingOrder;
  // It is handed out at one point of the boss area and then stands at a second one, drawn after the hand-out.
  boss->Object().SetPosition(ToolKitUtility::GetBossPositionRanage(*BoosPoint, kBossHeight));
  AudioManager::Instance()->PlaySound("baosilaixi", 100);
  EventCenter::TriggerEvent(BoosAniEvent{true});
}

Enemy AICreateManager::Spawn(int aiID, Vec3 point) const {
  const auto record = GlobalCacheData::GetAIData(aiID, true);
  if (!record) return nullptr;
  // The health factor goes into the record before the pool builds the enemy from it. A later
  // change of `HpUp` does not reach enemies already on the field.
  record->SetHpUp(HpUp);
  AiBasics& enemy = AIPoolUtility::Instance().GetPrefabInID(record, point);
  GlobalData::SetAiPool(enemy);
  return enemy;
}

// `AiPoolIsNull` is false without `PlayerData`, so the second test can dereference it. The order
// of the two matters.
void AICreateManager::CheckVictory() {
  // A battle already lost reports no victory: its defeat was the first end report.
  if (!GlobalData::AiPoolIsNull() || GlobalData::PlayerData->isDeath) return;
  const Wall& wall = Wall::Instance();
  Log::Info("获得怪物血量-胜利的：{}  numbera:{}   HP:{}  MaxHP:{}", wall.Percent(),
            static_cast<float>(wall.HP) / wall.MaxHP, wall.HP, wall.MaxHP);
  // Lowered before the report, so that the victory is raised once and not again in the next frame.
  isOver_ = false;
  GlobalData::RaiseEndReport(true);
}

/// Now and then, so that nearer enemies are drawn over farther ones. Bosses stay in front.
void AICreateManager::UpdateAILayer() {
  time_ += Time::Delta();
  if (time_ < intervalTime_) return;
  time_ = 0;
  // Each enemy's depth and picture are read once, not at every comparison of the sort.
  struct Drawn {
    float depth;
    SpriteRenderer* picture;
  };
  std::vector<Drawn> drawn;
  drawn.reserve(GlobalData::AiPool.size());
  for (const Enemy& enemy : GlobalData::AiPool) {
    if (!enemy || enemy->ai->IsBoss) continue;
    if (const Ref<SpriteRenderer> picture = enemy->Picture()) drawn.push_back({enemy->Position().z, picture.Get()});
  }
  // The farthest comes first and gets the lowest order: depths 8, 5 and 2 get 0, 1 and 2. The
  // stable sort leaves enemies of equal depth in spawn order, so they do not swap places from one
  // pass to the next.
  std::ranges::stable_sort(drawn, std::greater(), &Drawn::depth);
  for (int order = 0; const Drawn& enemy : drawn) enemy.picture->sortingOrder = order++;
}

REGISTER_CLASS(AICreateManager);
