#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"

/// Makes the button on its object hide another object.
class CloseObj : public Behaviour {
 public:
  Ref<SceneObject> closeobject;
  FIELDS(closeobject)

 private:
  void OnFirstFrame() override;
};
