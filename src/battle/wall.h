#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "framework/singleton.h"

class Slider;
class SpriteRenderer;

/// The city wall's health and picture, and the battle's background. The commander's record takes the hits and decides
/// the defeat.
class Wall : public Singleton<Wall> {
 public:
  void InitHp();
  /// Shows a hit that has been taken off `HP`. A repair does not come here, so the picture follows only at hits.
  void JudgeHpChange(int num);
  void RefreshPicture();
  void SetMapBg(std::string_view path);
  /// Truncated, and below 0 when the health is.
  int Percent() const { return TruncateToInt(static_cast<float>(HP) / MaxHP * 100); }

  int HP = 0;
  int MaxHP = 0;

 private:
  Ref<SpriteRenderer> wallImage_;
  Ref<SpriteRenderer> mapBg_;
};

/// Keeps the wall's health figure and bar up to date. It is on "CityWall" from a battle's start to its teardown.
class CityWallCollider final : public Behaviour {
 public:
  void Init();
  void UpdateHp();

 private:
  void OnFrame() override { UpdateHp(); }
  void OnDestroy() override;

  Ref<SceneObject> text_;
  Ref<Slider> wallHp_;
};
