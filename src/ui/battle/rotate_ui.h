#pragma once

#include <string>
#include <vector>

#include "battle/prize_draw.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

/// The prize that lies on a cell of the wheel. A decoy's cell has none.
class TakeCard final : public Component {
 public:
  SkillCard skill;
  int id = 0;
  std::string Sname;
};

/// The prize wheel, on the pointer's own object. It grants a boss's prizes at once, and then turns to each of them
/// among decoys, for show. The battle stands meanwhile, so it counts frames. The level-up screen shows the result, and
/// closing that closes the wheel.
class RotateUI final : public Behaviour {
 public:
  Ref<PageGroup> back;
  /// The centre.
  Ref<SceneObject> tr;
  /// The cells. A cell's own image is its highlight, and its child 0 the icon.
  std::vector<Ref<Image>> list;
  /// Hidden when a draw starts.
  Ref<PageGroup> upBack;
  Ref<SceneObject> txt_tip;
  FIELDS(back, tr, list, upBack, txt_tip)

 private:
  void OnEnable() override;
  void OnFrame() override;

  void OnPrizeDraw(const PrizeDrawEvent& event);
  void RemoveImageSprite();
  void SetSpriteInData(const SkillCard& prize);
  void PlaceDecoys(const std::vector<std::string>& decoys);

  void Turn();
  float AngleTo(const Image& cell) const;
  void SetTexture();
  void EndJudgeImageColor();
  void PointAt(const Image& cell);

  void ShowSkillEnd();
  void GameEnd();

  /// The cells of the prizes that the pointer has yet to reach, in order, and of those that it has reached.
  std::vector<Ref<Image>> provisionalData_;
  std::vector<Ref<Image>> current_;
  /// The pointer turns.
  bool open_ = false;
  bool isReported_ = false;
  /// Since the start or the last prize, in fiftieths for each frame.
  float time_ = 0;
  Ref<AudioSource> audioSource_;
};
