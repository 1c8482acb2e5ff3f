/*
 * Computes the paths of the shipped workbooks and progress lists from fixed tables, and maps a
 * shipped path to the player's copy by carrying its place under the assets folder over to the data
 * folder.
 */
#include "config/excel_data_utility.h"

#include "engine/storage/folders.h"
#include "framework/parse_load_json.h"

namespace fs = std::filesystem;

namespace ExcelDataUtility {
namespace {

// Row i belongs to the folder `DataNames[i]`, so the rows must keep that order: "Diamond" in row 5
// becomes ExcelFiles/GoldCoin/Diamond.xlsx.
const std::array<std::vector<std::string_view>, DataNames.size()> kWorkbooks = {{
    {"Global", "EndLessData", "CardDrawChart", "RandomLibrary", "SignIn", "GameConstants", "Time", "Mail"},
    {"EquipmentMatchingGem", "SkillUpgrading", "SkillValidation"},
    {"PlayGemstone", "RoleCulture", "RoleUpgrading", "BattleAssistant", "Sign"},
    {"Effect"},
    {"LevelData", "WavePick"},
    {"Diamond", "Rewards", "RedeemCode", "Property"},
}};

}  // namespace

fs::path RootPath() { return Folders::Assets() / kRootName; }

fs::path JsonRootPath() { return Folders::Assets(); }

std::vector<std::vector<fs::path>> Datas() {
  std::vector<std::vector<fs::path>> groups(DataNames.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    for (const std::string_view name : kWorkbooks[i])
      groups[i].push_back((RootPath() / DataNames[i] / name) += ".xlsx");
  }
  return groups;
}

fs::path CopyJson(int index) {
  const auto& lists = ParseLoadJson::kProgressLists;
  if (index < 0 || index >= std::ssize(lists)) return {};
  return (JsonRootPath() / lists[index]) += ".json";
}

fs::path WritableCopy(const fs::path& shipped) {
  // Worked out from the text of the paths alone, so neither file has to exist.
  return Folders::Data() / shipped.lexically_relative(Folders::Assets());
}

}  // namespace ExcelDataUtility
