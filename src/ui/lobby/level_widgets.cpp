/*
 * Shows a stage button's stars, fills a row of stage information, and runs a picture slider.
 * `SlideLevel` enlarges the picture at the centre and notes it in `currentImage`; `Snap`, started
 * on each physics step, brings that picture to the centre once the pointer is let go.
 */
#include "ui/lobby/level_widgets.h"

#include "engine/device/input.h"
#include "engine/ui/canvas.h"

REGISTER_CLASS(MiniLevelUI);
REGISTER_CLASS(LevelContentInfoUI);
REGISTER_CLASS(SelectedLevelUI).Method("SlideLevel", &SelectedLevelUI::SlideLevel);

namespace {

constexpr float kGrowthAtCentre = 0.2f;
constexpr int kFrontOrder = 10;
constexpr float kSnapDistance = 50;

void Enlarge(Image& image, float scale) {
  image.color = kBlack;
  image.Object().SetLocalScale(Vec3(scale));
  // Runs on each scroll step, so the check keeps one picture from gathering several canvases.
  if (!image.Object().Get<Canvas>()) image.Object().Add<Canvas>(kFrontOrder);
}

void Restore(Image& image) {
  image.color = kWhite;
  image.Object().SetLocalScale(Vec3(1));
  image.Object().RemoveAll<Canvas>();
}

}  // namespace

void MiniLevelUI::SetStarCount(int count) {
  btn_select->SetInteractable(count != kLocked);
  for (int position = 0; const Ref<Image>& star : stars) {
    star->Object().SetActive(count != kLocked);
    // A count of 2 lights positions 0 and 1, and the later stars get the disabled picture.
    star->sprite = position++ < count ? image_enable : image_disable;
  }
}

void LevelContentInfoUI::SetLevelContent(bool showMark, Asset<Sprite> icon, std::string_view text) {
  img_markIcon->Object().SetActive(showMark);
  img_icon->sprite = std::move(icon);
  text_declare->SetText(text);
}

void SelectedLevelUI::SlideLevel() {
  for (const Ref<Image>& image : levelImages) {
    const float half = image->GetRect().Size().x / 2;
    const float offset = OffsetToCentre(*image);
    // A positive offset puts the picture left of the centre, so the last one stays enlarged when
    // scrolled too far.
    const bool isPastTheEnd = image == levelImages.back() && offset > 0 && image->Object().Get<Canvas>();
    if (std::abs(offset) <= half) {
      // With a half width of 100 the scale is 1 at offset 100, 1.1 at 50 and 1.2 at 0.
      Enlarge(*image, 1 + kGrowthAtCentre / half * (half - std::abs(offset)));
      currentImage = image;
    } else if (!isPastTheEnd) {
      Restore(*image);
    }
  }
}

Routine SelectedLevelUI::Snap() {
  co_await NextFrame();
  if (!currentImage || Input::IsPointerHeld()) co_return;
  const float offset = OffsetToCentre(*currentImage);
  if (std::abs(offset) > kSnapDistance) conent->SetPosition(conent->Position() + Vec3(offset, 0, 0));
}
