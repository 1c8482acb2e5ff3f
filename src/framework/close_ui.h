#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"

/// A press outside a page has closed it, which ends any selection made for that page.
struct PageDismissedEvent {};

/// Shows or hides `page`, and with it `companion` where there is one: the body of every screen's `ShowOrClosePage`.
void ShowPageWith(PageGroup& page, bool isOn, SceneObject* companion = nullptr);
/// Whether this frame's press fell on the interface but outside `panel`, while `page` takes input and no screen has
/// taken the player over. Such a press closes a pop-up.
bool WasPressedBeside(const PageGroup& page, const Ref<SceneObject>& panel);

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
