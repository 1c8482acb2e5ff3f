/*
 * Shows a prize draw as a turning pointer. OnPrizeDraw places and grants the prizes, then OnFrame
 * turns the pointer and moves each prize's cell from provisionalData_ to current_ as it is
 * reached. The lit cells are reported in a LevelUpEvent, and a RotateEvent later closes the wheel.
 * A cell's TakeCard marks it as taken from the draw until GameEnd, so GameEnd must run between two
 * draws.
 */
#include "ui/battle/rotate_ui.h"

#include "battle/battle_math.h"
#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/game_control.h"
#include "config/global_base_data.h"
#include "engine/core/log.h"
#include "framework/audio_manager.h"
#include "framework/resources.h"
#include "skills/skill_interfaces.h"
#include "ui/battle/flourish.h"

REGISTER_CLASS(TakeCard);
REGISTER_CLASS(RotateUI);

namespace {

// A step is wider than the 20 degrees in which a cell counts as reached, so the pointer can jump
// over it. It comes round at other angles, though: steps of 35 repeat after 72 frames, having
// stopped at every multiple of 5 degrees.
constexpr float kDegreesPerFrame = 35;
// Added to time_ on each frame, so kLeastTime is about 50 frames and kMostTime about 250.
constexpr float kTimePerFrame = 0.02f;
/// The pointer passes a prize until the first, and reports what it has at the second.
constexpr float kLeastTime = 1;
constexpr float kMostTime = 5;
/// Degrees between the pointer and a cell.
constexpr float kLitAngle = 25;
constexpr float kReachedAngle = 10;
/// How far short of a cell the pointer's pivot lies.
constexpr float kPointerGap = 100;

Image& IconOf(const Image& cell) { return cell.Object().Child(0).Require<Image>(); }
TakeCard& CardOn(const Image& cell) { return cell.Object().Require<TakeCard>(); }
// The highlight's alpha doubles as the flag. IsLit can compare it exactly because just 1 and 0 are
// written here.
void SetLit(Image& cell, bool isLit) { cell.color.a = isLit ? 1 : 0; }
bool IsLit(const Image& cell) { return cell.color.a == 1; }

void ShowIcon(const Image& cell, std::string_view path) {
  Image& icon = IconOf(cell);
  icon.sprite = UIObjectUtility::GetSpriteInTexture(path);
  // An icon without a sprite is switched off, not drawn as a blank image.
  icon.SetEnabled(icon.sprite != nullptr);
}

/// The icon of every upgrade that the commander's weapons still have to offer.
std::vector<std::string> DecoyIcons() {
  std::vector<std::string> icons;
  for (const SkillCard& card : GlobalData::PlayerData->SetCanTakeCardAdvance()) icons.push_back(card->GetTexture());
  Log::Info("基础技能xxxxx:{}   total:{}", GlobalData::PlayerData->BaseSkills.size(), icons.size());
  return icons;
}

}  // namespace

void RotateUI::OnEnable() {
  EventCenter::ListenWhileEnabled<PrizeDrawEvent>(this, &RotateUI::OnPrizeDraw);
  EventCenter::ListenWhileEnabled<RotateEvent>(this, &RotateUI::ShowSkillEnd);
  EventCenter::ListenWhileEnabled<GameEndHideRote>(this, &RotateUI::GameEnd);
  audioSource_ = Object().Require<AudioSource>();
  GlobalBaseData::TurntableAngle = kDegreesPerFrame;
}

void RotateUI::OnFrame() {
  if (!open_) return;
  Turn();
  if (time_ > kLeastTime) SetTexture();
  if (time_ > kMostTime && !isReported_) EndJudgeImageColor();
}

void RotateUI::OnPrizeDraw(const PrizeDrawEvent& event) {
  // OpenWheel is asked last, so an empty draw does not take the screen.
  if (!event.IsOn || event.AdvancedSkills.empty() || !BattleScreens::OpenWheel(event.AdvancedSkills)) return;
  // Read before the prizes are granted below, so the decoys are the upgrades on offer when the
  // draw began.
  const std::vector<std::string> decoys = DecoyIcons();
  upBack->Hide();
  txt_tip->SetActive(false);
  RemoveImageSprite();
  for (const SkillCard& prize : event.AdvancedSkills) SetSpriteInData(prize);
  // Without decoys the other cells keep the disabled icons that RemoveImageSprite left, and no
  // index is drawn from an empty list.
  if (!decoys.empty()) PlaceDecoys(decoys);
  open_ = true;
  isReported_ = false;
  time_ = 0;
  audioSource_->SetVolume(GlobalBaseData::Music);
  back->Show();
  Flourish::PopIn(*tr, 0.5f);
}

void RotateUI::RemoveImageSprite() {
  provisionalData_.clear();
  current_.clear();
  for (const Ref<Image>& cell : list) {
    SetLit(*cell, false);
    IconOf(*cell).SetEnabled(false);
  }
}

void RotateUI::SetSpriteInData(const SkillCard& prize) {
  std::vector<Ref<Image>> freeCells = list;
  // Taken cells are struck from a copy, so two prizes cannot share one. At least one cell must be
  // free for each prize.
  std::erase_if(freeCells, [](const Ref<Image>& cell) { return CardOn(*cell).skill != nullptr; });
  const Ref<Image> cell = PickRandom(freeCells);
  TakeCard& card = CardOn(*cell);
  card.skill = prize;
  card.id = prize->GetID();
  card.Sname = prize->GetName();
  ShowIcon(*cell, prize->GetTextPath());
  Log::Info("设置转盘中的技能sprite:{}  gameName:{}", prize->GetTextPath(), cell->Object().Name());
  // Prizes are queued in the event's order, which is the order in which the pointer takes them.
  provisionalData_.push_back(cell);
  // A prize that fails must not leave the battle standing.
  Guarded([&] { prize->SetData(false); });
}

void RotateUI::PlaceDecoys(const std::vector<std::string>& decoys) {
  for (const Ref<Image>& cell : list) {
    if (CardOn(*cell).skill) continue;
    const int index = GlobalData::GetRandomValue(0, decoys.size());
    Log::Info("设置转盘中的技能sprite220: {}  random:{}", decoys.size(), index);
    ShowIcon(*cell, decoys[index]);
  }
}

void RotateUI::Turn() {
  if (!audioSource_->IsPlaying()) audioSource_->Play();
  time_ += kTimePerFrame;
  // Moves the pointer's object around the centre and turns it as well, so its up direction keeps
  // pointing outwards.
  Object().RotateAround(tr->Position(), -kForward, GlobalBaseData::TurntableAngle);
  for (const Ref<Image>& cell : list)
    SetLit(*cell, AngleTo(*cell) <= kLitAngle || std::ranges::count(current_, cell) > 0);
}

float RotateUI::AngleTo(const Image& cell) const {
  // The angle is 0 when the pointer aims straight at the cell and grows equally to either side.
  return AngleBetween(Object().Up(), cell.Position() - tr->Position());
}

/// Takes the next prize, when the pointer is on it.
void RotateUI::SetTexture() {
  // The queue is not empty here: a draw has at least one prize, and open_ goes false when the last
  // is taken.
  const Ref<Image> cell = provisionalData_.front();
  if (AngleTo(*cell) > kReachedAngle) return;
  provisionalData_.erase(provisionalData_.begin());
  current_.push_back(cell);
  Flourish::PopIn(cell->Object(), 1.6f);
  // The next prize gets its own wait, and the limit for an early report starts over.
  time_ = 0;
  if (!provisionalData_.empty()) return;
  open_ = false;
  Log::Info("设置转盘的信息-kkkkk：{}", open_);
  // The pointer may have stopped up to 10 degrees off, so it is set exactly on the last cell.
  PointAt(*cell);
  audioSource_->Stop();
  txt_tip->SetActive(true);
  // Sent even if an early report went out, as that one may have lacked prizes.
  EndJudgeImageColor();
}

/// Has the level-up screen show the prizes of the lit cells, in the order of their cells: every prize once the last is
/// reached, and those under the pointer when a spin is reported early.
void RotateUI::EndJudgeImageColor() {
  isReported_ = true;
  LevelUpEvent result;
  for (const Ref<Image>& cell : list) {
    const TakeCard& card = CardOn(*cell);
    // A decoy under the pointer is lit too, but has no skill to report.
    if (!card.skill || !IsLit(*cell)) continue;
    Log::Info("指针停在格子EndJudgeImageColor：{}  id:{}  name:{}", cell->Object().Name(), card.id, card.Sname);
    result.skills.push_back(card.skill);
  }
  Log::Info("设置转盘的信息-mmmmmmm：{}", open_);
  EventCenter::TriggerEvent(result);
}

void RotateUI::PointAt(const Image& cell) {
  const Vec3 way = cell.Position() - tr->Position();
  // The angle is measured from straight up, counterclockwise: a cell directly above gives 0, one
  // directly to the right -90.
  Object().SetRotation(FromEuler({0, 0, glm::degrees(std::atan2(-way.x, way.y))}));
  // Uses the new up direction, so the rotation must be set first.
  Object().SetPosition(cell.Position() - Object().Up() * kPointerGap);
}

void RotateUI::ShowSkillEnd() {
  Log::Info("装盘事件结束的");
  // The wheel is put away before LotteryEvent goes out and the screen is released.
  GameEnd();
  EventCenter::TriggerEvent<LotteryEvent>();
  BattleScreens::Close();
}

void RotateUI::GameEnd() {
  open_ = false;
  audioSource_->Stop();
  back->Hide();
  txt_tip->SetActive(false);
  // Frees the cells; otherwise the next draw would take them for occupied.
  for (const Ref<Image>& cell : list) CardOn(*cell).skill = nullptr;
}
