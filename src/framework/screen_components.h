#pragma once

#include "engine/scene/template.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "framework/ui_ctrl.h"

/// The toast. It rises and hides in game time, so it stands in a pause, and a second message hides with the first.
class Tip_UICtrl : public UI_ctrl {
 public:
  void ShowUI(std::string mess);
  void ShowMessage();
  void HideMessage() { Object().SetActive(false); }

  /// Seconds until it hides.
  float duration = 3;
  float moveDistance = 200;
  float moveDuration = 0.5f;
  FIELDS(duration, moveDistance, moveDuration)

 private:
  void ScriptsGenerator() override;
  Task<> HideLater();

  Ref<UiRect> rectTransform_;
  Ref<Text> TipText;
  std::string TipString;
};

/// Marks a screen that has the player to itself: while one is active the music is silent, and what reads the pointer or
/// the keys directly must stand back.
class Takeover final : public Component {
 public:
  static bool IsActive() { return count_ > 0; }

 private:
  void OnEnable() override { Count(1); }
  void OnDisable() override { Count(-1); }
  static void Count(int change);

  static inline int count_ = 0;
};

/// `Takeover::IsActive` may have changed.
struct TakeoverEvent {};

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

/// Makes the button on its object hide another object.
class CloseObj : public Behaviour {
 public:
  Ref<SceneObject> closeobject;
  FIELDS(closeobject)

 private:
  void OnFirstFrame() override;
};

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

/// Keeps a rectangle between the left and right edges of the screen's safe area, at full height.
class SafeAreaHelper : public Behaviour {
 public:
  void RefreshSafeArea();

  Ref<UiRect> trans;
  FIELDS(trans)

 private:
  void OnFrame() override { RefreshSafeArea(); }

  Rect lastSafeArea_;
};

/// Fits the width or the height, whichever keeps the whole reference layout on the screen.
class CanvasScalerEx : public CanvasScaler {
 protected:
  void ScaleWithScreenSize() override;
};

/// Types a text out character by character, over and over, while it is enabled.
class UIAnimatorController : public Behaviour {
 public:
  Ref<Text> text;
  FIELDS(text)

 private:
  void OnEnable() override;
  void Show(std::u32string_view characters, float opacity);
};
