#include "engine/core/log.h"
#include "skills/advanced/splitting.h"

/// The gel ball into which a gel bomb or a glue mine splits. It strikes every enemy that it enters with its upgrade's
/// `FissionInjury`, and flies on until the edge of the field or for 3 s.
class GelSplittingEntiy final : public SplitEntity {
 public:
  GelSplittingEntiy() : SplitEntity(PieceRules(Contacts::EveryEntry), JustOver(3)) {}

 private:
  void OnObstacle(SceneObject& other) override { LeaveIfEdge(other); }
  void OnLifeEnd() override {
    Log::Info("凝胶球分裂隐藏的:{}", Object().Name());
    Leave();
  }
};
REGISTER_CLASS(GelSplittingEntiy);
