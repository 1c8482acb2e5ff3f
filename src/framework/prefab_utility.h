/*
 * Gives names to the resource paths of templates, so that callers need not spell them out. The
 * getters all go through `GetPrefabInPath`, which asks the asset loader for a `Template`. Only the
 * string ties a getter to its resource: when a template is moved or renamed, its path here must
 * follow, or the getter yields null at run time.
 */
#pragma once

#include "engine/scene/template.h"

/// Templates by resource path, for the caller to instantiate. Null when there is none at the path.
namespace PrefabUtility {

inline Asset<Template> GetPrefabInPath(std::string_view path) { return Assets::Load<Template>(path); }
// Takes a full resource path, not a skill's name: no folder is put in front.
inline Asset<Template> GetSkillPrefab(std::string_view path) { return GetPrefabInPath(path); }

inline Asset<Template> GetGemstonePrefab() { return GetPrefabInPath("Prefab/UI/GemBtn"); }
inline Asset<Template> GetGemBonusDescriptionPrefab() { return GetPrefabInPath("Prefab/UI/GemBonusDescription"); }
inline Asset<Template> GetrewardIcon() { return GetPrefabInPath("Prefab/UI/rewardIcon"); }
// Lies in the Mail folder, so a change to that template also reaches the callers of this getter.
inline Asset<Template> GetSignIcon() { return GetPrefabInPath("Prefab/UI/Mail/kuang"); }
inline Asset<Template> GetAIHPPrefab() { return GetPrefabInPath("Prefab/AI/AIHP"); }
inline Asset<Template> GetWallHPPrefab() { return GetPrefabInPath("Prefab/WallHP"); }
// Ends in WallHP like the path above, but under Prefab/AI, so the two getters load different
// resources.
inline Asset<Template> GetWallPrefab() { return GetPrefabInPath("Prefab/AI/WallHP"); }
inline Asset<Template> GetLevelDataPrefab() { return GetPrefabInPath("Prefab/UI/Level/LevelData"); }
inline Asset<Template> GetMiniLevelPrefab() { return GetPrefabInPath("Prefab/UI/Level/levels"); }
inline Asset<Template> GetBoomPrefab() { return GetPrefabInPath("Prefab/Skill/Boom"); }
inline Asset<Template> GetAirshipBoomPrefab() { return GetPrefabInPath("Prefab/Skill/AirshipBoom"); }
// Boom, AirshipBoom and AirBoom are separate templates, and a change to one leaves the others as
// they are.
inline Asset<Template> GetAirBoomPrefab() { return GetPrefabInPath("Prefab/Skill/AirBoom"); }
inline Asset<Template> GetLevelContentInfoPrefab() { return GetPrefabInPath("Prefab/UI/Level/LevelContentInfo"); }
inline Asset<Template> GetUISkillDataPrefab() { return GetPrefabInPath("Prefab/UI/Skill/SkillData"); }
inline Asset<Template> GetUISkillInfoPrefab() { return GetPrefabInPath("Prefab/UI/Skill/SkillInfoUI"); }
inline Asset<Template> GetUIAdvancedSkillData() { return GetPrefabInPath("Prefab/UI/Skill/AdvancedSkillData"); }
inline Asset<Template> GetOverUISkillDamagePrefab() { return GetPrefabInPath("Prefab/UI/OverUI/SkillDamage"); }
inline Asset<Template> GetOverUIAwardPrefab() { return GetPrefabInPath("Prefab/UI/OverUI/Award"); }
inline Asset<Template> GetAssistantUIPrefab() { return GetPrefabInPath("Prefab/UI/Assistant"); }
// Lies under Prefab/UI, unlike the AIHP template, which is under Prefab/AI.
inline Asset<Template> GetBossHPUIPrefab() { return GetPrefabInPath("Prefab/UI/BossHP"); }

}  // namespace PrefabUtility
