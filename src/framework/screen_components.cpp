/*
 * Drives small interface parts: a rising message, pages that close on a press beside their panel,
 * a stack of tips, fitting to the screen, and text that types itself in a loop. Page changes go
 * through `ShowOrClosePage`, for single pages and tips alike. While a takeover is active, presses
 * beside a panel are ignored.
 */
#include "framework/screen_components.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/ui/ui.h"
#include "framework/event_center.h"

REGISTER_CLASS(Tip_UICtrl).Method("ShowUI", &Tip_UICtrl::ShowUI);
REGISTER_CLASS(Takeover);
REGISTER_CLASS(CloseUI);
REGISTER_CLASS(CloseObj);
REGISTER_CLASS(TipsUI);
REGISTER_CLASS(SafeAreaHelper);
REGISTER_CLASS(CanvasScalerEx);
REGISTER_CLASS(UIAnimatorController);

namespace {

constexpr float kSecondsPerCharacter = 0.1f;

}  // namespace

void Tip_UICtrl::ShowUI(std::string mess) {
  TipString = std::move(mess);
  ShowMessage();
}

void Tip_UICtrl::ShowMessage() {
  // Back to the origin first, or a repeated message would start from where the last one had risen
  // to.
  Object().SetLocalPosition({});
  TipText->SetText(TipString);
  Object().SetActive(true);
  const float top = rectTransform_->AnchoredPosition().y + moveDistance;
  Tween::MoveLocal(Object(), Axis::Y, top, moveDuration).SetEase(Ease::Linear);
  HideLater();
}

void Tip_UICtrl::ScriptsGenerator() {
  rectTransform_ = UiRect::Of(Object());
  TipText = Object().RequireChild("Text").Require<Text>();
}

Task<> Tip_UICtrl::HideLater() {
  // Ties the wait to this component, so that nothing is hidden once it is gone.
  co_await EndsWith(*this);
  co_await Seconds(duration);
  HideMessage();
}

void Takeover::Count(int change) {
  count_ += change;
  // Raised after the change, so listeners see the new count.
  EventCenter::TriggerEvent<TakeoverEvent>();
}

void ShowPageWith(PageGroup& page, bool isOn, SceneObject* companion) {
  page.SetShown(isOn);
  if (companion) companion->SetActive(isOn);
}

bool WasPressedBeside(const PageGroup& page, const Ref<SceneObject>& panel) {
  if (!page.interactable || !Input::WasPointerPressed() || Takeover::IsActive()) return false;
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(Input::PointerPosition());
  // Hits on a button and the panel give false, and a hit on the backdrop alone gives true. A press
  // that hits nothing does not count as beside.
  return !hits.empty() && std::ranges::count(hits, panel) == 0;
}

void CloseUI::ShowOrClosePage(PageGroup& page, bool isOn) {
  Log::Info("name:{}   name:{}", Object().Name(), local1 ? local1->Name() : "");
  ShowPageWith(page, isOn, local1.Get());
  // The mark is hidden when a page opens as well as when it closes.
  if (const Ref<SceneObject> mark = SceneObject::Find("LayerMark")) mark->SetActive(false);
}

void CloseUI::OnFrame() {
  if (!WasPressedBeside(*back, local)) return;
  ShowOrClosePage(*back, false);
  EventCenter::TriggerEvent<PageDismissedEvent>();
}

void CloseObj::OnFirstFrame() {
  Object().Require<Button>().onClick.Add({this, [this] { closeobject->SetActive(false); }});
}

Ref<SceneObject> TipsUI::AddTipsPage(const Asset<Template>& source) {
  const Ref<SceneObject> page = Instantiate(source, Object());
  pages_.push_back(page);
  ShowOrClosePage(*tipsPage, true);
  return page;
}

// Takes the reference by value, because `CloseTopPage` passes an element of `pages_` that the
// erase removes.
void TipsUI::RemoveTips(Ref<SceneObject> page) {
  if (std::erase(pages_, page) == 0) return;
  // The page may have been destroyed elsewhere; its entry is dropped all the same.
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

void SafeAreaHelper::RefreshSafeArea() {
  const Rect area = Ui::SafeArea();
  if (area == lastSafeArea_) return;
  lastSafeArea_ = area;
  // On a screen 1000 wide, an area from 50 to 950 gives the anchors 0.05 and 0.95.
  trans->SetAnchors({{area.min.x / kScreenSize.x, 0}, {(area.min.x + area.size.x) / kScreenSize.x, 1}});
}

void CanvasScalerEx::ScaleWithScreenSize() {
  const Vec2 ratio = kScreenSize / referenceResolution;
  // The axis with the smaller ratio decides. Ratios of 1 and 0.8 give 1, and equal ratios give 1
  // too. This is set before the base class does its scaling.
  matchWidthOrHeight = ratio.x < ratio.y ? 0 : 1;
  CanvasScaler::ScaleWithScreenSize();
}

void UIAnimatorController::OnEnable() {
  // Decoded into code points, so that typing does not cut a multi-byte character in half.
  const std::u32string full = DecodeUtf8(text->GetText());
  if (full.empty()) return;
  // Read before the text is made transparent, since disabling has to restore it.
  const float opacity = text->GetColor().a;
  Show({}, 0);
  const Tween typing = Tween::Sequence(Object()).SetLoops(Tween::kForever);
  typing.AppendCall({this, [this] { Show({}, 0); }});
  // "abc" takes three steps of 0.1 seconds, then the loop starts again from empty text. The first
  // character fades in from 0; after it the opacity is already 1, so the later fades only pace the
  // typing.
  for (size_t count = 1; count <= full.size(); ++count) {
    typing.AppendCall({this, [this, typed = full.substr(0, count)] { Show(typed, text->GetColor().a); }});
    typing.Append(Tween::Fade(*text, 1, kSecondsPerCharacter));
  }
  AtDisable([this, typing, full, opacity] {
    typing.Kill();
    // The next `OnEnable` reads its full text from this control, so a half-typed text must not
    // stay behind.
    if (text) Show(full, opacity);
  });
}

void UIAnimatorController::Show(std::u32string_view characters, float opacity) {
  text->SetText(EncodeUtf8(characters));
  text->SetColor(text->GetColor().WithAlpha(opacity));
}
