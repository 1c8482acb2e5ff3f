#include "driver/pilot.h"

#include "app/game_states.h"
#include "battle/battle_state.h"
#include "battle/wall.h"
#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "driver/screen.h"
#include "engine/core/game_time.h"

namespace Pilot {
namespace {

bool IsShown(std::string_view path) { return !Screen::FindAll(path).empty(); }

bool IsEntered() { return SceneObject::Find("Canvas") && !SceneObject::Find("LoginCanvas"); }

}  // namespace

void Enter(Hands& hands) {
  hands.WaitUntil("the first screen shows", [] { return IsShown("Consent") || IsShown("Intro"); });
  if (IsShown("Consent")) hands.TapWhenReady("btn_agree");
  hands.WaitFor("Intro");
  hands.Wait(0.1f);
  hands.TapAt(kScreenSize / 2.f);
  hands.TapWhenReady("StartButton");
  hands.WaitUntil("the game has been entered", IsEntered);
}

State ReadState() {
  State now{.timeScale = Time::Scale(), .objects = SceneObject::Count(), .faults = Faults::Count()};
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
