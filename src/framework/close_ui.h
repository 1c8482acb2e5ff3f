#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"

/// A press outside a page has closed it, which ends any selection made for that page.
struct PageDismissedEvent {};

/// Closes a page when the player presses on any other part of the interface.
class CloseUI : public Behaviour {
 public:
  void ShowOrClosePage(PageGroup& page, bool isOn);

  Ref<PageGroup> back;
  /// The page's own panel: a press that hits it closes nothing.
  Ref<SceneObject> local;
  /// Shown and hidden with the page; may be empty.
  Ref<SceneObject> local1;
  FIELDS(back, local, local1)

 private:
  void OnFrame() override;
};
