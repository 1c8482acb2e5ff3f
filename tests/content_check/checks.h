#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content_check/tables.h"

/// One field of one row, with all the tables to look things up in.
struct Cell {
  const std::string& Text() const { return row.Text(field); }

  const ContentTables& tables;
  const ContentRows& table;
  const ContentRow& row;
  const std::string& field;
};

/// What a cell must be, and the words that say so after "must be".
struct Check {
  std::string wanted;
  std::function<bool(const Cell&)> holds;
};

using RowFilter = std::function<bool(const ContentRow&)>;

/// Each of `fields` (separated by spaces) passes `check`, in the rows of `table` that `when` lets through.
struct Rule {
  std::string table;
  std::string fields;
  Check check;
  RowFilter when = nullptr;
};

/// One line for each cell that breaks a rule, naming its file, row and field.
std::vector<std::string> FindBrokenRules(const ContentTables& tables, const std::vector<Rule>& rules);

// Filters.
RowFilter Where(std::string field, int low, int high);
RowFilter Where(std::string field, int value);
RowFilter WhereText(std::string field, std::string text);
RowFilter Not(RowFilter filter);
RowFilter Both(RowFilter first, RowFilter second);
/// Rows whose `field` is one of `texts`.
RowFilter WhereAny(std::string field, std::vector<std::string> texts);

// Checks. Those of ids take a list separated by commas too.
constexpr int kNoLimit = 2'000'000'000;

Check Is(std::string text);
Check Between(float low, float high);
Check Positive();
Check SameAs(std::string field);
Check Unique();
/// Among the rows that have the same `group`.
Check UniqueWithin(std::string group);
/// 1 in the first row, 2 in the second, and so on.
Check Counting();
/// The `key` of a row of `table` that `filter` lets through.
Check IdOf(std::string table, RowFilter filter = nullptr, std::string key = "ID");
Check SpritePath();
Check TemplatePath();
Check ClassName();

/// Or none: empty, 0 or -100.
Check Optional(Check check);
/// Or an empty workbook cell, where the game takes 0 for an id.
Check EmptyOr(Check check);
Check Either(Check first, Check second);
/// What `check` refuses.
Check Never(Check check);
