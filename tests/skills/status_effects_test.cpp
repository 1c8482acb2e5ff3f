/*
 * Puts status effects on dummies through a weapon and checks their ticks, holds, slowdowns, damage
 * raises, visuals and sounds. `Carry` builds an effect from a few numbers and adds it to the
 * weapon, `Afflict` applies everything the weapon carries to an enemy, and `Victim` spawns a dummy
 * and does so at once. Effects pile up on the weapon, so tests that go through several clear or
 * replace the list first. An effect leaves a component on the enemy, its record, and tests wait
 * past its duration to see what is undone and what can land again.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/render/screenshot.h"
#include "skills/effects/basics_effect.h"
#include "support/battle_test.h"

namespace {

class StatusEffects : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
    weapon->DamageValue = 30;
  }

  /// Gives the weapon an effect of these numbers, with a visual.
  EffectPtr Carry(EffectBase row) {
    // All rows made here have the same id, so tests with several of them also show that they are
    // not told apart by it.
    row.ID = 99;
    row.ObjPath = "Prefab/Effect/Burn";
    auto effect = GlobalCacheData::CopyAs<BasicsEffect>(std::make_shared<EffectBase>(row), true);
    weapon->SetEffects(effect);
    // The weapon works with this same object, so tests may change the row after handing it over.
    return effect;
  }

  Enemy Afflict(Enemy enemy) {
    weapon->TriggerEffectToObject(*enemy);
    return enemy;
  }

  Enemy Victim(int hp = 500, float speed = 0) {
    const Enemy enemy = SpawnDummy(0, 10, hp);
    // The speed has to be set before the effects land, as they change it and later put it back.
    enemy->ai->Speed = speed;
    return Afflict(enemy);
  }

  static size_t EffectsOn(const Enemy& enemy) { return enemy->Object().GetAll<IEffectInit>().size(); }

  /// Those out of their pool, shown or hidden: a returned one is parked under the pool.
  static int Visuals() {
    return std::ranges::count_if(
        SceneObject::Roots(), [](const auto& root) { return root->FindChild("Picture") && root->ChildCount() == 1; });
  }

  SkillPtr weapon = std::make_shared<BasicsSkill>();
};

TEST_F(StatusEffects, ABurnTicksAtOnceStandsInAPauseAndComesOnlyOnce) {
  // Ticks at 0, 1, 2 and 3 s fit into 3.5 s. Each takes 10 percent of 500, so 4 * 50 = 200 in all.
  Carry({.Duration = 3.5f,
         .Frequency = 1,
         .VelocityVariation = -50,
         .PercentageBloodVolume = -10,
         .ScriptName = "BurningEffect"});
  const Enemy enemy = Victim(500, 2);
  EXPECT_EQ(DamageTo(enemy), 50);
  EXPECT_EQ(enemy->ai->Speed, 1);
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(DamageTo(enemy), 50);
  Time::SetScale(1);
  RunSeconds(5);
  // A second burn would tick at once and bring the total to 250.
  Afflict(enemy);
  EXPECT_EQ(DamageTo(enemy), 200);
  EXPECT_EQ(weapon->GetAttNumber(), 200);
  EXPECT_EQ(enemy->ai->Speed, 2);
}

TEST_F(StatusEffects, BleedingIsNoHitAndNeverKills) {
  const EffectPtr bleed =
      Carry({.Duration = 1.5f, .Frequency = 1, .PercentageBloodVolume = 10, .ScriptName = "BleedOne"});
  // A tenth of 95 is 9.5, truncated to 9; a tenth of 5 truncates to nothing.
  EXPECT_EQ(Victim(95)->ai->HP, 86);
  EXPECT_EQ(Victim(5)->ai->HP, 5);
  bleed->PercentageBloodVolume = 100;
  const Enemy drained = Victim();
  // Past the tick at 1 s but short of the 1.5 s duration: with no health left the effect has gone
  // early, and the enemy still lives.
  RunSeconds(1.1f);
  EXPECT_EQ(drained->ai->HP, 0);
  EXPECT_TRUE(IsLive(drained));
  EXPECT_EQ(EffectsOn(drained), 0);
  // Health lost by bleeding is not credited to the weapon.
  EXPECT_EQ(weapon->GetAttNumber(), 0);
}

TEST_F(StatusEffects, CorrosionCountsItsTicks) {
  // Unlike a burn it waits one interval before its first tick, so 3.5 s hold three ticks of 20,
  // which is 60.
  const EffectPtr acid = Carry({.Duration = 3.5f, .Frequency = 1, .BloodVolume = 20, .ScriptName = "Corrosion"});
  const Enemy enemy = Victim();
  RunSeconds(0.9f);
  EXPECT_EQ(DamageTo(enemy), 0);
  RunSeconds(5);
  EXPECT_EQ(DamageTo(enemy), 60);

  // With an interval of zero no tick comes.
  acid->Frequency = 0;
  const Enemy spared = Victim();
  RunSeconds(1);
  EXPECT_EQ(DamageTo(spared), 0);
}

TEST_F(StatusEffects, ARaiseOfTheWeaponIsTakenBackOnceAlsoWhenTheEnemyDies) {
  for (const char* script : {"Vertigo", "TardyEffect"}) {
    weapon->Effects.clear();
    Carry({.Duration = 2, .TakeDamageBonus = 50, .ScriptName = script});
    const Enemy first = Victim();
    // Half of 30 is added. The second victim adds half of 45, 22.5 truncated to 22, which makes
    // 67.
    EXPECT_EQ(weapon->DamageValue, 45);
    const Enemy second = Victim();
    EXPECT_EQ(weapon->DamageValue, 67);
    Hit(first, 500);
    RunFrames();
    // The dead enemy's effect takes back its own 15, not half of the present damage: 67 - 15 = 52.
    EXPECT_EQ(weapon->DamageValue, 52);
    RunSeconds(2.1f);
    // The second effect has already expired and returned its 22; this death must not subtract them
    // again.
    Hit(second, 500);
    RunSeconds(2);
    EXPECT_EQ(weapon->DamageValue, 30) << script;
    weapon->Effects.clear();
    Carry({.Duration = 1, .TakeDamageBonus = 5, .ScriptName = script});
    Victim();
    EXPECT_EQ(weapon->DamageValue, 31) << "1.5 is truncated";
    // Lets the last raise run out, so that the next script starts from 30 again.
    RunSeconds(1.1f);
  }
}

TEST_F(StatusEffects, AHitBreaksAStunWhichCanComeAgain) {
  Carry({.Duration = 1, .ScriptName = "Vertigo"});
  const Enemy enemy = Victim();
  EXPECT_FALSE(enemy->Move);
  Hit(enemy, 1);
  // The hit ends the hold, but the record stays for the rest of its second, and until then a new
  // stun does not take.
  EXPECT_TRUE(Afflict(enemy)->Move);
  RunSeconds(1.1f);
  EXPECT_FALSE(Afflict(enemy)->Move);
}

TEST_F(StatusEffects, MucusHoldsAndExposes) {
  weapon->DamageValue = 55;
  Carry({.Duration = 1, .TakeDamageBonus = 20, .ScriptName = "MucusEffect"});
  const Enemy enemy = Victim();
  Hit(enemy, 1);
  EXPECT_FALSE(enemy->Move);
  RunSeconds(1.1f);
  Hit(enemy, 1);
  // Two hits of 1, and once 20 percent of 55, which is 11.
  EXPECT_EQ(DamageTo(enemy), 2 + 11);
  EXPECT_TRUE(enemy->Move);
}

TEST_F(StatusEffects, NeitherAHitNorTheEndOfAHoldSendsAnEnemyAtTheWallThroughIt) {
  for (const char* script : {"Vertigo", "MucusEffect"}) {
    SCOPED_TRACE(script);
    weapon->Effects.clear();
    Carry({.Duration = 1, .ScriptName = script});
    const Enemy atWall = Spawn(kMeleeEnemy, 3, -4);
    // Waits until the enemy has walked up to the wall and stopped there by itself.
    RunUntil([&] { return !atWall->Move; });
    const float wallZ = atWall->Position().z;
    Afflict(atWall);
    Hit(atWall, 1);
    // Elsewhere a hit on a stunned enemy sets it moving again; one that stands at the wall has to
    // stay.
    EXPECT_FALSE(atWall->Move) << "a hit under the stun's record";
    RunSeconds(1.1f);
    EXPECT_FALSE(atWall->Move) << "the end of the hold";
    Hit(atWall, 1);
    RunSeconds(1);
    EXPECT_FALSE(atWall->Move);
    EXPECT_EQ(atWall->Position().z, wallZ);
  }
}

TEST_F(StatusEffects, TardinessSlowsAndSlowStrikesAtItsEnd) {
  Carry({.Duration = 1, .VelocityVariation = -40, .ScriptName = "TardyEffect"});
  Carry({.Duration = 1, .ScriptName = "Slow"});
  Carry({.Duration = 1, .TakeDamageBonus = 50, .ScriptName = "Vulnerable"});
  const Enemy enemy = Victim(500, 2.5f);
  Hit(enemy, 10);
  // 40 percent off 2.5 leaves 1.5. This is a slowdown and no hold, so the enemy may still move.
  EXPECT_FLOAT_EQ(enemy->ai->Speed, 1.5f);
  EXPECT_TRUE(enemy->Move);
  RunSeconds(3);
  EXPECT_FLOAT_EQ(enemy->ai->Speed, 2.5f);
  EXPECT_EQ(DamageTo(enemy), 10 + 200);
  // One of the three components is still there after 3 s, though all the rows last one second.
  EXPECT_EQ(EffectsOn(enemy), 1);
}

TEST_F(StatusEffects, AParalysisAddsItsFollowUpOnceAndNoRecordLandsTwice) {
  // The follow-up is set after the weapon has the effect, which works because both hold the same
  // object.
  Carry({.Duration = 1, .TakeDamageBonus = 50, .ScriptName = "ParalysisEffect"})->TriggerEffect = 7;
  Carry({.Duration = 1, .ScriptName = "Vulnerable"});
  Carry({.Duration = 1, .ScriptName = "Vulnerable"});
  int splitHits = 0;
  weapon->SetDivisionHitAction([&](const Place& entity, const Enemy& enemy) { splitHits += entity == Place(enemy); });
  for (int victim = 0; victim < 3; ++victim) {
    const Enemy enemy = Victim();
    // Three carried rows and the follow-up. The two rows with the same script both land, each as a
    // record of its own.
    EXPECT_EQ(EffectsOn(enemy), 4);
    // Half of the weapon's 30.
    EXPECT_EQ(enemy->reflushHp, 15);
  }
  // Still four after three victims: the follow-up joined the weapon's list once, not once for
  // each.
  EXPECT_EQ(weapon->Effects.size(), 4);
  EXPECT_EQ(splitHits, 3);
}

/// A class that an effect row may name, though it is no status effect.
struct Mark : Behaviour {};
// Makes the class known by its name, by which the effect row asks for it.
REGISTER_CLASS(Mark);

TEST_F(StatusEffects, AClassThatIsNoEffectIsStillAddedAndRecordedAsTheLatest) {
  const EffectPtr effect = Carry({.ScriptName = "Mark"});
  const Enemy enemy = Victim();
  EXPECT_TRUE(enemy->Object().Get<Mark>());
  EXPECT_EQ(enemy->basicseffect, effect);
}

TEST_F(StatusEffects, ARowThatNamesNoClassPutsNothingUntilItNamesOne) {
  const EffectPtr effect = Carry({.Duration = 1, .ScriptName = "NoSuchEffect"});
  const Enemy enemy = Victim();
  EXPECT_EQ(EffectsOn(enemy), 0);
  EXPECT_FALSE(enemy->basicseffect);
  // The failed try left nothing on the enemy that would block the same row from landing now.
  effect->ScriptName = "Vulnerable";
  Afflict(enemy);
  EXPECT_TRUE(enemy->Object().GetByClassName("Vulnerable"));
  EXPECT_EQ(enemy->basicseffect, effect);
}

TEST_F(StatusEffects, EveryShippedVisualGoesBackAtTheEndAtADeathAndWithTheBattle) {
  // The baseline for the comparisons below, taken before any victim exists.
  const int idle = Visuals();
  for (const auto& [id, row] : GlobalCacheData::GetAllEffectData()) {
    weapon->Effects = {GlobalCacheData::GetBasicsEffectData(id)};
    const Enemy doomed = Victim(), survivor = Victim();
    EXPECT_EQ(Visuals(), idle + 2) << id;
    // One victim dies and the other lives through the duration, so a single check covers both ways
    // for a visual to end.
    Hit(doomed, 500);
    RunSeconds(row->Duration + 0.5f);
    EXPECT_EQ(Visuals(), idle) << id;
    Hit(survivor, 500);
  }
  Victim();
  EndBattle();
  EXPECT_EQ(Visuals(), idle);
}

TEST_F(StatusEffects, EveryShippedVisualSoundsOnceAFrameHoweverManyItAfflicts) {
  const auto sounding = [] {
    return std::ranges::count_if(SceneObject::Roots(), [](const auto& root) {
      // The word template is needed because the type of root is deduced, and the compiler would
      // otherwise read the bracket as a comparison.
      const auto source = root->template Get<AudioSource>();
      return root->IsActive() && root->FindChild("Picture") && source && source->IsPlaying();
    });
  };
  for (const auto& [id, row] : GlobalCacheData::GetAllEffectData()) {
    weapon->Effects = {GlobalCacheData::GetBasicsEffectData(id)};
    // All three within one frame, which is why they share one sound; the frame run below is what
    // lets the next victim add a second.
    Victim(), Victim(), Victim();
    EXPECT_EQ(sounding(), 1) << id;
    RunFrames(1);
    Victim();
    EXPECT_EQ(sounding(), 2) << id;
    // A new battle for each row, so that sounds still playing are not counted with the next.
    EndBattle();
    StartArena();
  }
}

// Googletest skips names with this prefix unless told to run them too. It makes a picture to look
// at and checks nothing.
TEST_F(StatusEffects, DISABLED_Picture) {
  int place = 0;
  for (const auto& [id, row] : GlobalCacheData::GetAllEffectData()) {
    weapon->Effects = {GlobalCacheData::GetBasicsEffectData(id)};
    const int line = place / 5;
    const Enemy enemy = Spawn(1 + place % 3, -6.f + 3 * (place % 5), 13.f - 3 * line);
    enemy->ai->HP = 1000;
    Afflict(enemy);
    ++place;
  }
  RunSeconds(0.8f);
  SaveScreenshot("status_effects.png");
}

}  // namespace
