/*
 * Fills the page of one star skill and shows its lock while the assistant has too few stars.
 */
#include "ui/lobby/assistant_info_ui_ctrl.h"

#include "framework/resources.h"

REGISTER_CLASS(AssistantInfo_UICtrl)
    .Method("ShowUI", &AssistantInfo_UICtrl::ShowUI)
    .Method("Close", &AssistantInfo_UICtrl::Close);

void AssistantInfo_UICtrl::ShowUI(SkillCopy skill, AssistantPtr assistant, int idx) {
  if (!skill) return;
  const int star = idx + 1;
  // Index 2 belongs to the third star: at two stars it is locked and reads "3星".
  const bool isLocked = assistant->CurrentStar < star;
  setText("txt_name", skill->Name);
  setText("lockval", isLocked ? fmt::format("{}星", star) : "");
  GetObj("lock")->SetActive(isLocked);
  setText("info", skill->Description);
  setImgSprite("skill")->sprite = UIObjectUtility::GetSpriteInTexture(skill->TexturePath);
}
