#pragma once

#include "battle/records.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

class Text;
class UiRect;

/// The number that rises from an enemy at each hit. An enemy has one, from its spawn until shortly after its death, so
/// a quick second hit replaces the first one's figure.
class AIHPUI final : public Behaviour {
 public:
  /// Also flashes the enemy red.
  void SetText(AiBasics& ai, int hp, bool criticalHit, bool isDeath);

  float moveDistance = 200;
  float moveDuration = 0.5f;
  FIELDS(moveDistance, moveDuration)

 private:
  void OnEnable() override { count_ = 0; }
  /// The figure, found at the first hit.
  Text& Figure();
  /// Consecutive hits take five places on a flat ellipse around the point. `width` is the figure's.
  void SetObjPos(Vec3 point, float width);
  Routine Rise(std::shared_ptr<AI> record, bool isDeath);

  Ref<Text> text_;
  Ref<UiRect> rectTransform_;
  int count_ = 0;
};

/// The health bar that follows a boss, and goes when that dies.
class BossHPUI final : public Behaviour {
 public:
  void Init(AiBasics& local);

 private:
  void OnFrame() override;

  Enemy local_;
};

/// The number that rises from the wall at each hit.
class WallHUP final : public Behaviour {
 public:
  void SetText(int attack);
};

/// Tints the picture red for a moment.
Routine FlashRed(Ref<class SpriteRenderer> picture);
/// Where the battle's camera shows a point of the field.
Vec3 ScreenPointOf(Vec3 point);
