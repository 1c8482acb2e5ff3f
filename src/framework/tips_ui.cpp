/*
 * The button and outside callers both remove a page through `RemoveTips`, so the stack, the page
 * and the group change together.
 */
#include "framework/tips_ui.h"

#include "framework/ui_ctrl.h"

REGISTER_CLASS(TipsUI);

Ref<SceneObject> TipsUI::AddTipsPage(const Asset<Template>& source) {
  Ref<SceneObject> page = Instantiate(source, Object());
  pages_.push_back(page);
  ShowOrClosePage(*tipsPage, true);
  return page;
}

// `page` is a copy because `CloseTopPage` passes an element of `pages_`, which the erase would
// destroy under a reference.
void TipsUI::RemoveTips(Ref<SceneObject> page) {
  if (std::erase(pages_, page) == 0) return;
  if (page) page->Destroy();
  if (pages_.empty()) ShowOrClosePage(*tipsPage, false);
}

void TipsUI::OnEnable() {
  instance = *this;
  ClickWhileEnabled(*btn_closeTips, this, &TipsUI::CloseTopPage);
}

void TipsUI::CloseTopPage() {
  if (!pages_.empty()) RemoveTips(pages_.back());
}
