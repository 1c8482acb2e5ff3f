#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

/// A stack of tip pages, which is shown while it holds any. Its button closes the top one.
class TipsUI : public Behaviour {
 public:
  /// The one that was enabled last.
  static inline Ref<TipsUI> instance;

  Ref<SceneObject> AddTipsPage(const Asset<Template>& source);
  /// Ignores a page that is not on the stack.
  void RemoveTips(Ref<SceneObject> page);
  static void ShowOrClosePage(PageGroup& page, bool isOn) { page.SetShown(isOn); }

  Ref<Button> btn_closeTips;
  Ref<PageGroup> tipsPage;
  FIELDS(btn_closeTips, tipsPage)

 private:
  void OnEnable() override;
  void CloseTopPage();

  std::vector<Ref<SceneObject>> pages_;
};
