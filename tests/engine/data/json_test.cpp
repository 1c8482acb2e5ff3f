/*
 * Reads, writes and copies records through the field list that each struct declares, and checks
 * the messages that damaged input gives. The same list serves JSON text and rows of cell texts, so
 * its order settles both the order of the JSON keys and that of the cells.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/fields.h"

namespace {

struct Named {
  int ID = 0;
  std::string Name;
  FIELDS(ID, Name)
};

// The base's fields come first in the list, so ID and Name lead in the output.
struct Crate : Named {
  float Weight = 0;
  OrderedMap<int, int> Stock;
  std::vector<Named> Owners;
  FIELDS_AFTER(Named, Weight, Stock, Owners)
};

TEST(Json, OneFieldListServesReadingWritingAndCopying) {
  auto crate = FromJson<Crate>(R"({"Stock": {"9": 1, "2": 5}, "Name": "木箱", "Weight": 0.1, "Unknown": 1,
                                   "Owners": [{"ID": 4, "Name": null}]})");
  // The map keeps the order of insertion: 9 stays ahead of 2, and a new value does not move it.
  // Unknown keys are skipped, and a missing or null field keeps its default.
  crate.Stock[9] = 7;
  EXPECT_EQ(ToJson(crate),
            R"({"ID":0,"Name":"木箱","Weight":0.1,"Stock":{"9":7,"2":5},"Owners":[{"ID":4,"Name":""}]})");
  Named label;
  CopyFields(crate, label);
  EXPECT_EQ(label.Name, "木箱");

  EXPECT_THAT(CellTexts(crate.Fields()),
              testing::ElementsAre("0", "木箱", "0.1", R"({"9":7,"2":5})", R"([{"ID":4,"Name":""}])"));
  Named parsed;
  const auto cells = CellTexts(label.Fields());
  for (size_t i = 0; i < cells.size(); ++i) parsed.Fields()[i].Parse(cells[i]);
  EXPECT_EQ(ToJson(parsed), ToJson(label)) << "a row of cell texts reads back as the record";
}

TEST(Json, DamageIsAnErrorThatSaysWhere) {
  // The message names the path down to the damage, and entries count from 1, so the second owner
  // is "entry 2". The long run of brackets has to end in an error before the recursion uses up the
  // stack.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not valid JSON"},
      {R"({"ID": 1)", "not valid JSON"},
      {"null", "expected an object"},
      {R"({"ID": 3000000000})", "ID: expected a 32-bit whole number"},
      {R"({"Owners": [{}, {"ID": "x"}]})", "Owners: entry 2: ID: expected"},
      {R"({"Stock": {"x": 1}})", "Stock: x:"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { FromJson<Crate>(entry.first); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(entry.second)));
  }
}

}  // namespace
