#pragma once

#include <memory>
#include <vector>

#include "config/records/level.h"
#include "engine/animation/tween.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/canvas.h"
#include "framework/events/state_events.h"
#include "ui/lobby/level_widgets.h"

/// The two tabs of a stage's information.
enum class SearchType { monster, drop };

/// Level select: one chapter at a time, what awaits in the selected stage, and the buttons that start or sweep it. Its
/// routines may run on another component, so a rebuild does not stop an earlier one but makes it obsolete.
class LevelUI : public Behaviour {
 public:
  /// Reads the stages anew, and builds the covers, the buttons and the information.
  Routine OnLevelUIInit();
  /// Makes the next builds show the chapter of the furthest stage reached.
  void SetPageStatus() { isUseCache = true; }
  /// Destroys the covers, and waits a frame.
  Routine clearObj();
  /// Rebuilds the shown chapter's buttons, and selects its last open stage.
  Routine SetMiniPrefab();
  void UpdateLevelInfo(int levelIndex, int MiniIndex, SearchType searchType);

  void ShowMonster() { ShowTab(SearchType::monster); }
  void ShowDrop() { ShowTab(SearchType::drop); }
  void LeftLevel() { TurnChapter(-1); }
  void RightLevel() { TurnChapter(1); }
  int ShownChapter() const { return currentIndex; }

  void SetGameOut();
  /// Readies the waves and the ground of stage `id`.
  void SetWavePicks(int id);
  void Sweeping();
  void rewardsLevel();
  void SerachAward();
  void OpenSetUI();

  Ref<PageGroup> levelBack;
  /// The star-reward page.
  Ref<PageGroup> completerew;
  /// The parent of the covers, and where the shown one stands.
  Ref<SceneObject> content, center;
  Ref<Button> left, right, SetOut;
  Ref<Text> levelText, stageText;
  /// The parent of the stage buttons, and the marker over the selected one.
  Ref<SceneObject> miniContent, ga;
  Ref<Button> btn_showMonster, btn_showDrop;
  Ref<Text> btn_showMonsterText, btn_showDropText;
  Ref<SceneObject> levelInfoContent;
  /// The stamina that the selected stage costs.
  Ref<Text> Ap;
  Ref<Button> btn_QuickClearLevel, btn_Award, btn_Set, btn_Mail;
  FIELDS(levelBack, completerew, content, center, left, right, SetOut, levelText, stageText, miniContent, ga,
         btn_showMonster, btn_showDrop, btn_showMonsterText, btn_showDropText, levelInfoContent, Ap,
         btn_QuickClearLevel, btn_Award, btn_Set, btn_Mail)

 private:
  void OnEnable() override;
  void OnOpenLevelUI(const OpenLevelUIEvent& event);

  const Level& StageAt(UIEventRegister place) const { return *list.At(place.LevelIndex).at(place.MiniLevelIndex); }
  const Level& SelectedStage() const { return StageAt({selectedLevelIndex, selectedMiniLevelIndex}); }
  bool IsUnlocked(UIEventRegister place) const;

  void BuildChapters();
  void BuildStageButtons();
  void AddStageButton(UIEventRegister place);
  void Select(UIEventRegister place);
  void PlaceMarker();
  void HideMarker();
  Routine ShowMarkerLater();

  void ShowSelectedInfo();
  void ShowTab(SearchType searchType);
  void TurnChapter(int step);
  void SetContentPosition();
  void SetText();

  void SweepingReward(const Level& stage);
  Routine delayHide();

  /// By chapter: its cover, and its stages.
  OrderedMap<int, Ref<SceneObject>> levelsDir;
  OrderedMap<int, std::vector<std::shared_ptr<Level>>> list;
  /// The chapter shown, and its buttons. A chapter without an open stage leaves the selection in another.
  int currentIndex = 1;
  std::vector<Ref<SceneObject>> currentLevelIndex;
  int selectedLevelIndex = 1;
  int selectedMiniLevelIndex = 0;
  SearchType selectedSearchType = SearchType::monster;
  bool isUseCache = false;
  /// The sweep's lock.
  bool clickStatus = false;
  /// The selected stage's field, loaded as the stage is picked.
  Asset<Sprite> selectedField_;

  int latestBuild_ = 0;
  RoutineHandle marking_;
  Tween slide_;
};
