/*
 * Finds cells in the content tables that break a list of rules and describes each in one line. A
 * rule names a table, its fields, an optional row filter and a check; a check pairs the words for
 * what is wanted with a test on one cell. The functions below build filters and checks that can be
 * nested, and FindBrokenRules runs them over the rows. The wording is combined along with the
 * tests, so a finding explains a nested check too.
 */
#include "content_check/checks.h"

#include "engine/core/string_tools.h"
#include "engine/scene/template.h"
#include "framework/class_factory.h"
#include "framework/resources.h"

namespace {

// Turns a test on text into a check on a cell. The cast lets a test return a pointer or an
// optional, where having a value means that it holds.
template <class Test>
Check OfText(std::string wanted, Test test) {
  return {std::move(wanted), [test](const Cell& cell) { return static_cast<bool>(test(cell.Text())); }};
}

/// `fields` of no other row are all the same.
bool IsAlone(const Cell& cell, const std::vector<std::string>& fields) {
  return std::ranges::count_if(cell.table, [&](const ContentRow& other) {
           return std::ranges::all_of(fields,
                                      [&](const auto& field) { return other.Text(field) == cell.row.Text(field); });
         }) == 1;
}

}  // namespace

// Findings come in the order of rules, then rows, then fields. A rule with no filter covers each
// row of its table, and its fields are parted by single spaces.
std::vector<std::string> FindBrokenRules(const ContentTables& tables, const std::vector<Rule>& rules) {
  std::vector<std::string> findings;
  for (const Rule& rule : rules) {
    const ContentRows& table = tables.rows.At(rule.table);
    for (const ContentRow& row : table) {
      if (rule.when && !rule.when(row)) continue;
      for (const std::string& field : Split(rule.fields, ' ')) {
        if (rule.check.holds({tables, table, row, field})) continue;
        findings.push_back(
            fmt::format("{}: {} is \"{}\" but must be {}", row.place, field, row.Text(field), rule.check.wanted));
      }
    }
  }
  return findings;
}

// Both ends are included, so low and high may be equal, which is how the one-value form below
// works.
RowFilter Where(std::string field, int low, int high) {
  return [=](const ContentRow& row) { return row.Int(field) >= low && row.Int(field) <= high; };
}

RowFilter Where(std::string field, int value) { return Where(std::move(field), value, value); }

RowFilter WhereText(std::string field, std::string text) {
  return [=](const ContentRow& row) { return row.Text(field) == text; };
}

RowFilter Not(RowFilter filter) { return std::not_fn(std::move(filter)); }

// The second filter runs only on rows that the first lets through, so it may rely on what the
// first has ensured.
RowFilter Both(RowFilter first, RowFilter second) {
  return [=](const ContentRow& row) { return first(row) && second(row); };
}

RowFilter WhereAny(std::string field, std::vector<std::string> texts) {
  return [=](const ContentRow& row) { return std::ranges::count(texts, row.Text(field)) > 0; };
}

Check Is(std::string text) {
  return OfText(fmt::format("\"{}\"", text), [text](const std::string& found) { return found == text; });
}

// Both ends count as inside, and text that is no number fails. kNoLimit changes only the wording;
// the comparison with high is still made.
Check Between(float low, float high) {
  return OfText(high == kNoLimit ? fmt::format("at least {}", low) : fmt::format("from {} to {}", low, high),
                [=](const std::string& text) {
                  const std::optional<float> number = TryParseFloat(text);
                  return number && *number >= low && *number <= high;
                });
}

// Text that is no number is taken as 0 and so fails.
Check Positive() {
  return OfText("above 0", [](const std::string& text) { return TryParseFloat(text).value_or(0) > 0; });
}

// Compares texts, not values: "1" and "1.0" are different.
Check SameAs(std::string field) {
  return {"the same as " + field, [field](const Cell& cell) { return cell.Text() == cell.row.Text(field); }};
}

Check Unique() {
  return {"unique", [](const Cell& cell) { return IsAlone(cell, {cell.field}); }};
}

// For rows A 1, A 2 and B 1 each pair is unique, though 1 occurs twice in the column; a second A 1
// would fail both of its rows.
Check UniqueWithin(std::string group) {
  return {"unique for its " + group, [group](const Cell& cell) { return IsAlone(cell, {cell.field, group}); }};
}

Check Counting() {
  return {"the row's number, counted from 1",
          [](const Cell& cell) { return cell.Text() == std::to_string(&cell.row - cell.table.data() + 1); }};
}

// The cell may list several ids parted by commas, with spaces around them. Each has to be found
// and, if there is a filter, its row has to pass it: "3, 4" fails if only 3 exists.
Check IdOf(std::string table, RowFilter filter, std::string key) {
  return {fmt::format("the {} of a {}row of {}", key, filter ? "fitting " : "", table), [=](const Cell& cell) {
            return std::ranges::all_of(Split(cell.Text(), ','), [&](const std::string& id) {
              const ContentRow* row = cell.tables.Find(table, key, Trim(id));
              return row && (!filter || filter(*row));
            });
          }};
}

// This check and the next two hand the cell's text to the engine's own lookup, so a name passes
// exactly when the lookup finds something.
Check SpritePath() { return OfText("a picture", UIObjectUtility::GetSpriteInTexture); }
Check TemplatePath() { return OfText("a template", Assets::Load<Template>); }
Check ClassName() { return OfText("a class", Classes::Find); }

// Accepts an empty text, "0" and kEmptyCellText as none, before the given check is asked.
Check Optional(Check check) {
  const auto isNone = [](const std::string& text) { return text.empty() || text == "0" || text == kEmptyCellText; };
  return Either(OfText("none", isNone), std::move(check));
}

// Stricter than Optional: only kEmptyCellText counts, and "0" must pass the given check. Just the
// test of Is is used, so that findings say "empty" and do not quote the marker.
Check EmptyOr(Check check) { return Either({"empty", Is(std::string(kEmptyCellText)).holds}, std::move(check)); }

Check Either(Check first, Check second) {
  return {first.wanted + " or " + second.wanted,
          [=](const Cell& cell) { return first.holds(cell) || second.holds(cell); }};
}

// Turns each failure into a pass, including those for unreadable text: Never(Between(1, 3))
// accepts "abc".
Check Never(Check check) {
  return {"not " + check.wanted, [=](const Cell& cell) { return !check.holds(cell); }};
}
