/*
 * Reads the game's tables from the asset folder and flattens each record into a row of texts keyed
 * by field name. Load builds the whole set at once: lists go through the strict JSON reader and
 * workbooks through Sheet and ClassFactory, and both end in MakeRow, which walks the record's own
 * field list. A cell therefore holds the value as the record keeps it, printed again, and not the
 * characters of the file. For a workbook record the order in FIELDS matters, since CheckHeadings
 * compares it with row 1 before any row is read.
 */
#include "content_check/tables.h"

#include "config/excel_data_utility.h"
#include "config/excel_utility.h"
#include "config/global_cache_data.h"
#include "config/records/level.h"
#include "config/records/mail.h"
#include "config/records/upgrading.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace {

struct SignInDay {
  int ID = 0, Week = 0, Day = 0;
  std::string Name;
  int RewardID = 0;
  FIELDS(ID, Week, Day, Name, RewardID)
};

struct TrainingPicture {
  int ID = 0;
  std::string TexturePath, Name;
  FIELDS(ID, TexturePath, Name)
};

/// The wallet's columns, without the one live wallet.
struct FirstWallet {
  int Coin = 0, Diamond = 0, Ap = 0;
  std::string Name, VipTexture, PlayerTexture;
  int MaxAp = 0;
  std::string PropsID, PropsCount;
  FIELDS(Coin, Diamond, Ap, Name, VipTexture, PlayerTexture, MaxAp, PropsID, PropsCount)
};

// A string is taken out directly, because the JSON writer would put it in quotes and escape it,
// and comparisons with plain text would fail. Other types but float are printed as compact JSON.
std::string TextOf(const Field& field) {
  if (field.type == &kFieldType<std::string>) return *static_cast<const std::string*>(field.value);
  if (field.type == &kFieldType<float>) return fmt::to_string(*static_cast<const float*>(field.value));
  return JsonIo::Print(JsonLayout::Compact, [&](Json& json) { field.type->write(json, field.value); });
}

ContentRow MakeRow(std::string place, const FieldList& fields) {
  ContentRow row{.place = std::move(place), .cells = {}};
  for (const Field& field : fields) row.cells[std::string(field.name)] = TextOf(field);
  return row;
}

template <class T>
std::pair<std::string, ContentRows> List(const std::string& name) {
  ContentRows rows;
  for (T& record : FromJsonFile<std::vector<T>>(Folders::Assets() / (name + ".json"), {.strict = true})) {
    // The count is read before the row is added, so the first record is called row 1.
    rows.push_back(MakeRow(fmt::format("{}.json: row {} (ID {})", name, rows.size() + 1, record.ID), record.Fields()));
  }
  return {name, rows};
}

void CheckHeadings(const RowText& headings, const FieldList& fields) {
  const auto isNameOf = [](const auto& heading, const Field& field) { return heading == field.name; };
  // Unequal lengths fail here too, so a missing or an extra heading is caught as well as a renamed
  // or moved one.
  if (std::ranges::equal(headings.cells, fields, isNameOf)) return;
  throw DataError("{}: row 1 must name the record's {} fields, in order", headings.file, fields.size());
}

template <class T>
std::pair<std::string, ContentRows> Table(std::string_view path, int firstRow = 2) {
  // The key is what follows the first slash: "Levels/LevelData" becomes "LevelData". A path
  // without a slash would stay whole, as npos + 1 is 0.
  const std::string name(path.substr(path.find('/') + 1));
  const Sheet sheet(name + ".xlsx", std::make_shared<Workbook>(ShippedWorkbook(path)));
  CheckHeadings(sheet.Row(1), T().Fields());
  ContentRows rows;
  // Data starts at row 2 unless the caller says otherwise; two of the workbooks start at row 4.
  for (const RowText& row : sheet.Rows(firstRow)) {
    rows.push_back(MakeRow(fmt::format("{}: row {}", row.file, row.row), ClassFactory::CreateClass<T>(row)->Fields()));
  }
  return {name, rows};
}

}  // namespace

int ContentRow::Int(const std::string& field) const { return ParseInt(Text(field)); }

ContentTables ContentTables::Load() {
  return {{
      List<Skill>("Skill"),
      List<AdvanceSkillBase>("AdvancedSkill"),
      List<EffectBase>("Effect"),
      List<AIBase>("AI"),
      List<PlayerBase>("PlayData"),
      List<AssistantRisingStar>("AssistantRisingStar"),
      List<GameConstants>("GameConstants"),
      List<Equipmentattributes>("Equipment"),
      List<TreasureChest>("TreasureChest"),
      List<TreasureChestPool>("TreasureChestPool"),
      List<PrimaryCannonUpgrade>("PrimaryCannonUpgrade"),
      Table<Level>("Levels/LevelData"),
      Table<WavePick>("Levels/WavePick"),
      Table<BasicRewards>("GoldCoin/Rewards"),
      Table<BasicsProperty>("GoldCoin/Property"),
      Table<FirstWallet>("GoldCoin/Diamond"),
      Table<SkillUpgrading>("EquipmentLocker/SkillUpgrading"),
      Table<RoleUpgrading>("Play/RoleUpgrading"),
      Table<TrainingPicture>("Play/RoleCulture", 4),
      Table<SignInDay>("Globals/SignIn"),
      Table<MailUp>("Globals/Mail", 4),
  }};
}

const ContentRow* ContentTables::Find(const std::string& table, const std::string& field,
                                      std::string_view value) const {
  const ContentRows& all = rows.At(table);
  // Texts are compared, not numbers, so "01" does not find "1". With duplicates the earliest row
  // wins.
  const auto match = std::ranges::find_if(all, [&](const ContentRow& row) { return row.Text(field) == value; });
  return match == all.end() ? nullptr : &*match;
}

Workbook ShippedWorkbook(std::string_view path) {
  return Workbook::Decode(ReadFile(ExcelDataUtility::RootPath() / fmt::format("{}.xlsx", path)));
}
