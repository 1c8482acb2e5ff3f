/*
 * Turns stored rows into game state and back. A won stage becomes a star rating that is saved and
 * announced, and the team cell becomes numbered places and later text again. A reward row becomes
 * one random outcome, which the record keeps in `propDic` for later calls.
 */
#include "config/progress_cells.h"
#include "config/records/battle_assistant.h"
#include "config/records/level.h"
#include "config/records/rewards.h"
#include "config/records/skill.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/string_tools.h"
#include "framework/class_factory.h"
#include "framework/events/battle_events.h"

namespace {

constexpr int kMaxStars = 3;

// `Random::Int` excludes its upper bound. "3,6" calls Int(3, 5) and gives 3 or 4; a lone "5"
// arrives as 5 and 5, calls Int(5, 6) and gives 5.
int DrawCount(int low, int high) {
  return high > low ? Random::Int(low, high - 1) : Random::Int(high, SaturatingAdd(low, 1));
}

}  // namespace

std::string QueryTypeName::GetDamageAtfloattribute(int id) {
  constexpr std::array kNames = {"枪弹系", "爆破系", "化反系", "电磁系", "器械系", "飞空系"};
  return id >= 1 && id <= std::ssize(kNames) ? kNames[id - 1] : "";
}

int Level::Rate(int playerHP) const {
  if (playerHP >= HealthConditionThree) return kMaxStars;
  // The last comparison becomes 1 or 0. With conditions 30, 60 and 90, a health of 70 fails the
  // third, meets the second and yields 2.
  return playerHP >= HealthConditionTwo ? 2 : playerHP >= HealthConditionOne;
}

Task<> Level::GiveLevelStart(int playerHP) const {
  const Completion<> nothingToSave;
  nothingToSave.Succeed();
  Log::Info("GiveLevelStart:{}  playerHP:{}   HealthConditionThree:{}", StarCount, playerHP, HealthConditionThree);
  const int rating = StarCount == kMaxStars ? kMaxStars : Rate(playerHP);
  // A negative `StarCount`, as from an empty cell, counts as 0, so a rating of 0 is not saved over
  // it. A stage with three stars passes this exit and still raises the event.
  if (rating < kMaxStars && rating <= std::max(StarCount, 0)) return nothingToSave.GetTask();
  GlobalData::CurrStarLevel = rating;
  Task<> save = rating != StarCount ? ExcelUtility::SaveLevelStarDataByIdInExcel(ID, std::to_string(rating))
                                    : nothingToSave.GetTask();
  EventCenter::TriggerEvent<GameEndStar>();
  return save;
}

void BasicRewards::Init() {
  for (int* amount : {&EXP, &GoldCoin, &Diamond}) *amount = std::max(*amount, 0);
  // A second call starts from an empty map, so it draws anew instead of adding to the first
  // outcome.
  propDic.emplace();
  ReadingAt("columns 7 and 8", [&] { LoadPropInfo(ItemOne, ItemOneCount); });
  ReadingAt("columns 9 and 10", [&] { LoadPropInfo(ItemTwo, ItemTwoCount); });
  ReadingAt("columns 11 and 12", [&] { LoadPropInfo(ItemThree, ItemThreeCount); });
}

void BasicRewards::LoadPropInfo(std::string_view idStr, std::string_view countStr) {
  const std::vector<std::string> ids = Split(idStr, ','), counts = Split(countStr, ',');
  const int id = ParseInt(ids[Random::Int(0, static_cast<int>(ids.size()))]);
  const int count = DrawCount(ParseInt(counts.front()), ParseInt(counts.back()));
  if (!propDic) propDic.emplace();
  (*propDic)[id] = SaturatingAdd(propDic->ValueOr(id), count);
}

const OrderedMap<int, int>& BasicRewards::GetPropDic() {
  if (!propDic) Init();
  return *propDic;
}

void BattleAssistant::Init() {
  assistants.Clear();
  if (CurrentTeam == kEmptyCellText) return;
  for (int place = 0; const std::string& id : Split(CurrentTeam, ',')) assistants[place++] = ParseInt(id);
}

Task<> BattleAssistant::Save() const {
  std::string ids;
  // The places are not written: `Init` numbers the ids from 0 again, in the order saved here.
  for (const auto& [place, id] : assistants) ids += fmt::format("{}{}", ids.empty() ? "" : ",", id);
  return ExcelUtility::SaveRowColumnExcelData(std::string(ExcelUtility::kTeamWorkbook), 2, 1, ids);
}
