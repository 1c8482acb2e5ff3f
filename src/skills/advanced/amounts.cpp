/*
 * Turns the formulas of the upgrade tables into functions that run on a cue. A stat holds a
 * pointer to a field rather than a number, and its record is looked up again at each use, so a
 * formula sees the values of that moment. Operators nest functions: building a table computes
 * nothing, and running the outermost one passes the same cue down to the stats and constants
 * within.
 */
#include "skills/advanced/amounts.h"

#include "skills/offer.h"

namespace Upgrades {
namespace {

using Holder = Stat::Holder;

// The class that declares the field decides the record. A member that BasicsSkill inherits from
// Skill is a `Skill::*` even when written through BasicsSkill, and of a weapon's fields just those
// can be read at grant or for a named skill.
template <class Record>
Record* RecordOf(const Stat& stat, const Cue& cue) {
  if constexpr (std::same_as<Record, Skill>) {
    if (stat.holder == Holder::AtGrant) return &cue.script.atGrant;
    return stat.holder == Holder::Named ? cue.named : &cue.weapon;
  } else if constexpr (std::same_as<Record, BasicsSkill>) {
    // Thrown when a step runs, not when the table is built.
    if (stat.holder != Holder::Own) throw std::logic_error("only a stored stat is kept at grant or for a named skill");
    return &cue.weapon;
  } else if constexpr (std::same_as<Record, AdvanceSkillBase>) {
    return stat.holder == Holder::Taken ? GlobalData::GetAdvanceSkill(cue.weapon, stat.upgradeId).get() : &cue.upgrade;
  } else if constexpr (std::same_as<Record, EffectBase>) {
    return cue.effect;
  } else {
    return cue.held;
  }
}

/// Calls `use` with the number itself, if its record is there.
void Reach(const Stat& stat, const Cue& cue, const auto& use) {
  const auto reach = [&]<class Number, class Record>(Number Record::*member) {
    if (Record* record = RecordOf<Record>(stat, cue)) use(record->*member);
  };
  std::visit(reach, stat.member);
}

void Store(int& number, float value) { number = TruncateToInt(value); }
void Store(float& number, float value) { number = value; }
// Cuts the gain before adding it, so gains of 0.9 never move a whole number: 10 stays 10, however
// often. The sum is made in integers, so large numbers keep digits that a float would lose.
void Increase(int& number, float gain) { number = SaturatingAdd(number, TruncateToInt(gain)); }
void Increase(float& number, float gain) { number += gain; }

Amount Combine(const Amount& a, const Amount& b, float (*combine)(float, float)) {
  // Copies both operands, since those in a table's formula are often temporaries. Both run each
  // time, so `PositiveOr` works out its fallback even when it goes unused.
  return [=](const Cue& cue) { return combine(a(cue), b(cue)); };
}

Amount Map(const Amount& a, float (*map)(float)) {
  return [=](const Cue& cue) { return map(a(cue)); };
}

}  // namespace

float Stat::Read(const Cue& cue) const {
  float value = 0;
  Reach(*this, cue, [&](auto number) { value = static_cast<float>(number); });
  return value;
}

void Stat::Set(const Cue& cue, float value) const {
  Reach(*this, cue, [=](auto& number) { Store(number, value); });
}

void Stat::Add(const Cue& cue, float gain) const {
  Reach(*this, cue, [=](auto& number) { Increase(number, gain); });
}

Amount::Amount(float constant) : read_([=](const Cue&) { return constant; }) {}
Amount::Amount(Stat stat) : read_([=](const Cue& cue) { return stat.Read(cue); }) {}
Amount::Amount(const Amount&) = default;
Amount& Amount::operator=(const Amount&) = default;
Amount::~Amount() = default;

// clang-format off
Amount operator+(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) { return x + y; }); }
Amount operator-(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) { return x - y; }); }
Amount operator*(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) { return x * y; }); }
// Whole stats are floats by now, so 3 / 2 is 1.5.
Amount operator/(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) { return x / y; }); }
Amount operator>(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) -> float { return x > y; }); }
Amount Equal(const Amount& a, const Amount& b) { return Combine(a, b, [](float x, float y) -> float { return x == y; }); }
Amount PositiveOr(const Amount& a, const Amount& fallback) { return Combine(a, fallback, [](float x, float y) { return x > 0 ? x : y; }); }
Amount operator-(const Amount& a) { return Map(a, [](float x) { return -x; }); }
Amount Ceil(const Amount& a) { return Map(a, [](float x) { return std::ceil(x); }); }
Amount Truncate(const Amount& a) { return Map(a, [](float x) { return std::trunc(x); }); }
Amount Abs(const Amount& a) { return Map(a, [](float x) { return std::abs(x); }); }
// clang-format on

Amount Levels() {
  return [](const Cue& cue) { return static_cast<float>(cue.script.skillCount); };
}

Amount Summed(Stat column) {
  return [=](const Cue& cue) {
    // The column has to belong to AdvanceSkillBase: one of another record makes std::get throw as
    // soon as there is a level to add. Without levels the sum is 0; levels of 10, 15 and 20 give
    // 45.
    const auto* whole = std::get_if<int AdvanceSkillBase::*>(&column.member);
    float sum = 0;
    for (const AdvanceSkillBase& level : cue.script.atLevels) {
      sum += whole ? level.**whole : level.*std::get<float AdvanceSkillBase::*>(column.member);
    }
    return sum;
  };
}

Amount FirstScale() {
  return [](const Cue& cue) { return cue.script.initX.value_or(1); };
}

}  // namespace Upgrades
