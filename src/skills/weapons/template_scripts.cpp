// The small scripts that the templates of weapons and blasts carry. A pool return strips the behaviours of an entity's
// root, so those that must stay go on a child.

#include "battle/battle_state.h"
#include "battle/pools.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/references.h"
#include "skills/weapons/blow.h"

/// Ends the entity at an event of its child's animation.
class SkillAniFinish final : public Behaviour {
 public:
  void AniPlayFinish() { SkillPoolUtility::Instance().RecoveryPool(*Object().Parent()); }
};
REGISTER_CLASS(SkillAniFinish).Method("AniPlayFinish", &SkillAniFinish::AniPlayFinish);

/// Swaps two objects at one event of its animation, and ends the entity at another.
class AnimationChange final : public Behaviour {
 public:
  void EndEvent() {
    game1->SetActive(false);
    game2->SetActive(true);
  }

  void GameHide() {
    SkillPoolUtility::Instance().RecoveryPool(*Object().Parent());
    Log::Info("所有物体隐藏的");
  }

  /// The callback is only kept: this script ignores contacts.
  void SetCollider(Callback<SceneObject&> callback) { colliderGameAC = std::move(callback); }

  Ref<SceneObject> game1;
  Ref<SceneObject> game2;
  Callback<SceneObject&> colliderGameAC;
  FIELDS(game1, game2)
};
REGISTER_CLASS(AnimationChange)
    .Method("EndEvent", &AnimationChange::EndEvent)
    .Method("GameHide", &AnimationChange::GameHide)
    .Method("SetCollider", &AnimationChange::SetCollider);

/// Ends the animated entity 2 s of real time after its state is left.
class SkillDeath final : public StateBehaviour {
 private:
  static constexpr int kLingerMs = 2000;

  void OnStateExit(Animator&) override { ReturnLater(Object().Get<PoolUse>()); }

  static Task<> ReturnLater(Ref<PoolUse> use) {
    co_await GlobalData::WaitTime(kLingerMs);
    if (use) use->Return();
  }
};
REGISTER_CLASS(SkillDeath);

/// Returns the animated blast to its pool when its state is left.
class PoolDeat final : public StateBehaviour {
 private:
  void OnStateExit(Animator&) override { PoolUtility::Instance().RecoveryPool(Object()); }
};
REGISTER_CLASS(PoolDeat);

/// When its state is entered, the animated object gives way to child 1 of its parent.
class DefaultState final : public StateBehaviour {
 private:
  void OnStateEnter(Animator&) override {
    Log::Info("动画结束的");
    Object().SetActive(false);
    Object().Parent()->Child(1).SetActive(true);
  }
};
REGISTER_CLASS(DefaultState);

/// Sounds whenever its blast is shown.
class Boom final : public Behaviour {
 private:
  void OnEnable() override { PlayOwnSound(Object()); }
};
REGISTER_CLASS(Boom);

/// Keeps a picture flat, with its top pointing where its entity flies. Launches and bounces do not all turn the entity.
class FacesFlight final : public Behaviour {
 private:
  void OnFrame() override {
    const Vec3 velocity = Object().GetInParents<RigidBody>()->Velocity();
    if (IsZero(velocity)) return;
    Object().SetRotation(FromEuler({90, glm::degrees(std::atan2(velocity.x, velocity.z)), 0}));
  }
};
REGISTER_CLASS(FacesFlight);
