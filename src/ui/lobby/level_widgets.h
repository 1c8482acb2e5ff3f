#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

/// Which stage a button stands for.
struct UIEventRegister {
  /// The chapter.
  int LevelIndex = 0;
  /// The position in it, from 0.
  int MiniLevelIndex = 0;
};

/// A stage's button, with its stars.
class MiniLevelUI : public Behaviour {
 public:
  static constexpr int kLocked = -1;

  /// `kLocked` shows no stars, and cannot be pressed.
  void SetStarCount(int count);

  std::vector<Ref<Image>> stars;
  Asset<Sprite> image_enable;
  Asset<Sprite> image_disable;
  Ref<Button> btn_select;
  FIELDS(stars, image_enable, image_disable, btn_select)
};

/// One enemy or drop of the selected stage.
class LevelContentInfoUI : public Behaviour {
 public:
  void SetLevelContent(bool showMark, Asset<Sprite> icon, std::string_view text);

  /// The mark of a boss.
  Ref<Image> img_markIcon;
  Ref<Image> img_icon;
  Ref<Text> text_declare;
  FIELDS(img_markIcon, img_icon, text_declare)
};

/// For a horizontal slider of pictures: singles out the one nearest the centre, and snaps to it once it is let go.
class SelectedLevelUI : public Behaviour {
 public:
  /// For the slider's `onScrolled`.
  void SlideLevel();

  std::vector<Ref<Image>> levelImages;
  Ref<SceneObject> center;
  /// The slider's moving content.
  Ref<SceneObject> conent;
  FIELDS(levelImages, center, conent)

 private:
  void OnPhysicsStep() override { StartRoutine(Snap()); }
  Routine Snap();
  float OffsetToCentre(const Image& image) const { return center->Position().x - image.Position().x; }

  Ref<Image> currentImage;
};
