#pragma once

#include <optional>

#include "battle/ai.h"
#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/nav_agent.h"

class Animator;
class SpriteRenderer;

/// An enemy on the field: it walks to the wall, strikes or shoots at it, and is the one way in for all damage.
///
/// The pool attaches a new one at each spawn and strips it at the return, so it stands for one life: see `Enemy`.
class AiBasics final : public Behaviour {
 public:
  explicit AiBasics(std::shared_ptr<AI> record) : ai(std::move(record)) {}

  /// The enemy on that object, if it is one and on the enemies' layer.
  static Enemy Of(const SceneObject& object);

  /// Deals damage, also to a dying enemy, and books it to the weapon. `criticalHit` only colours the number.
  void RecycleObj(int attack, BasicsSkill& basicsSkill, bool criticalHit);
  bool GetLocalDeath() const { return ai->IsDeath; }
  /// Pushes it up the field by `repel`, over `repelLevel`; a boss half as far. Nothing for 0 or less.
  void KnockBack(float repel);
  /// Moves it up the field by that much, within the field's depth.
  void PushBy(float distance);

  void StopSeekWay() { SetWalking(false); }
  /// One that stands at the wall stays standing.
  void StartSeekWay() { SetWalking(!IsAtWall()); }
  /// It has reached the wall, and from now on strikes it from wherever it is pushed.
  void SetStop();
  void StartMove();
  /// After a second, a body that was pushed comes to rest.
  Routine SetRig();

  /// These run with the enemy when its death animation starts.
  void SetHitAction(Callback<AiBasics&> action) { hitListAc_.Add(std::move(action)); }
  void RemoveHit(const Callback<AiBasics&>& action) { hitListAc_.Remove(action); }
  void EnableEffect() { hitListAc_.Run(*this); }

  void SetTrigger(std::string_view name) const;
  /// The picture on its first child, if there is one.
  Ref<SpriteRenderer> Picture() const;

  const std::shared_ptr<AI> ai;
  /// The status effect that was put on it last, even one that has ended.
  EffectPtr basicseffect;
  /// Extra damage on every hit.
  float reflushHp = 0;
  bool Move = true;
  /// The player has tapped it.
  bool isAiming = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTriggerEnter(SceneObject& other) override;
  void OnTriggerExit(SceneObject& other) override;

  bool IsAtWall() const { return wallZ_ && Position().z <= *wallZ_; }
  void SetWalking(bool isWalking);
  void Walk();
  void FaceWall();
  /// Whether the timer has reached the time between two attacks, which restarts it.
  bool IsAttackDue(float& timer) const;
  void AIAttack();
  void TriggerSkil(const BasicsSkill& cause);
  void EnterZone(SceneObject& zone);
  Task<> ExecuteSequentially(SkillPtr skill);

  Ref<Animator> animator_;
  /// Where it met the wall; it never walks further.
  std::optional<float> wallZ_;
  float meleeTime_ = 0;
  float shotTime_ = 0;
  bool playerPassed_ = false;
  bool isExitDamage_ = false;
  Tween turn_;
  CallbackList<AiBasics&> hitListAc_;
};

/// Whether the enemy is on the field and not dying.
inline bool IsLive(const Enemy& enemy) { return enemy && !enemy->GetLocalDeath(); }
