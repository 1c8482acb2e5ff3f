#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

class AdvancedSkill;
class BasicsSkill;

/// The cell texts of one workbook row; entry 0 is column 1. A reader that finds no row may leave every entry absent.
struct RowText {
  std::vector<std::optional<std::string>> cells;
  /// Where the row stands, for error messages.
  std::string file;
  int row = 0;
};

/// What an empty cell reads as. Users of a record take it as the absence of a value.
inline constexpr int kEmptyCell = -100;
inline constexpr std::string_view kEmptyCellText = "-100";

namespace ScriptsFactory {

/// Cell i goes to field i. Surplus cells are ignored, and fields beyond the last cell keep their values. A cell that
/// does not fit is logged with its file, row and column, and throws a `DataError` with the same text.
void MapRow(const RowText& data, const FieldList& fields);
/// Runs `init`, and treats a `DataError` that leaves it like a bad cell of that row.
void InitFromRow(const RowText& data, const std::function<void()>& init);

/// A new record from a row. Its `Init()`, if it has one, runs last.
template <Record T>
std::shared_ptr<T> InitializeObject(const RowText& data) {
  auto record = std::make_shared<T>();
  MapRow(data, record->Fields());
  if constexpr (requires { record->Init(); }) InitFromRow(data, [&] { record->Init(); });
  return record;
}

}  // namespace ScriptsFactory

/// Makes records from workbook rows: a record's `FIELDS` are its workbook's columns, in order. Usable from any thread.
namespace ClassFactory {

template <Record T>
std::shared_ptr<T> CreateClass(const RowText& str) {
  return ScriptsFactory::InitializeObject<T>(str);
}

/// For a reader that may yield no row at all, which is a `DataError`.
template <Record T>
std::shared_ptr<T> CreateClass(const std::optional<RowText>& str) {
  if (!str) throw DataError("there is no row to make a record from");
  return CreateClass<T>(*str);
}

/// The battle's records from a row. They are templates so that only a caller needs the complete class.
template <class T = BasicsSkill>
std::shared_ptr<T> CrateSkill(const RowText& str, bool /*isFirst*/) {
  return CreateClass<T>(str);
}
template <class T = AdvancedSkill>
std::shared_ptr<T> CrateAdvancedSkill(const RowText& str, bool /*isFirst*/) {
  return CreateClass<T>(str);
}

}  // namespace ClassFactory
