// One physics step of a crowded field: boxes walk towards the wall and spheres fly through them. `engine` is a whole
// frame of ours, and `bare` is the same work done directly on ODE.
#include <benchmark/benchmark.h>
#include <ode/ode.h>

#include <random>

#include "bench/bench_engine.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"

namespace {

constexpr float kHalfWidth = 7;
constexpr float kNear = -10;
constexpr float kFar = 17;
constexpr Vec3 kBoxSize{0.8f, 1.5f, 0.8f};
constexpr float kSphereRadius = 0.15f;
constexpr float kBoxSpeed = -1;
constexpr float kSphereSpeed = 12;
// The game's enemy and weapon layers: they meet each other, and neither meets itself.
constexpr int kBoxLayer = 9;
constexpr int kSphereLayer = 8;

// One moving body without any engine or ODE state, so both benches can advance copies of the same
// field in the same way.
struct Traveller {
  bool isBox;
  Vec3 position;

  void Advance() {
    position.z += (isBox ? kBoxSpeed : kSphereSpeed) * Physics::kStepSeconds;
    // Leaving one end re-enters at the other with the overshoot kept: the field is 17 - (-10) = 27
    // long, so a box at -10.01 goes on at 16.99. This keeps the crowd equally dense however many
    // iterations run.
    if (position.z < kNear) position.z += kFar - kNear;
    if (position.z > kFar) position.z -= kFar - kNear;
  }
};

// The fixed seed gives both benches the same field. The first `countOfEach` travellers are boxes
// and the rest spheres, so 1000 yields 2000, all at height 0.
std::vector<Traveller> Scatter(std::int64_t countOfEach) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth);
  std::uniform_real_distribution<float> z(kNear, kFar);
  std::vector<Traveller> travellers;
  travellers.reserve(2 * countOfEach);
  for (int i = 0; i < 2 * countOfEach; ++i) travellers.push_back({i < countOfEach, {x(random), 0, z(random)}});
  return travellers;
}

benchmark::Counter PerStep(double total) { return {total, benchmark::Counter::kAvgIterations}; }

class Mover : public Behaviour {
 public:
  Mover(Traveller traveller, double* entries) : traveller_(traveller), entries_(*entries) {}

  void OnPhysicsStep() override {
    traveller_.Advance();
    Object().SetPosition(traveller_.position);
  }
  void OnTriggerEnter(SceneObject&) override { ++entries_; }

 private:
  Traveller traveller_;
  // Refers to the caller's counter, which must outlive the mover.
  double& entries_;
};

void Spawn(const Traveller& traveller, double& entries) {
  SceneObject& object = *SceneObject::Create("Traveller");
  object.SetPosition(traveller.position);
  object.SetLayer(traveller.isBox ? kBoxLayer : kSphereLayer);
  if (traveller.isBox) {
    object.Add<BoxCollider>()->SetSize(kBoxSize);
  } else {
    object.Add<SphereCollider>()->SetRadius(kSphereRadius);
  }
  // `Require<Collider>` finds the box or sphere added just above, so this has to follow the
  // branches.
  object.Require<Collider>().SetTrigger(true);
  object.Add<Mover>(traveller, &entries);
}

void EngineContacts(benchmark::State& state) {
  // Declared before the engine, so it is destroyed after the movers that refer to it.
  double entries = 0;
  BenchEngine bench;
  // Makes a frame exactly one step long.
  Time::SetScale(Time::kFramesPerSecond * Physics::kStepSeconds);
  for (const Traveller& traveller : Scatter(state.range())) Spawn(traveller, entries);
  // An untimed frame takes the entries of travellers that were scattered onto each other; the
  // reset below drops them from the count.
  bench.engine.RunFrame();
  entries = 0;
  for (auto _ : state) bench.engine.RunFrame();
  // Both travellers of a pair carry a `Mover` and count the same meeting, so 10 meetings add 20
  // entries and are reported as 10.
  state.counters["entries"] = PerStep(entries / 2);
}

dGeomID MakeGeom(dSpaceID space, bool isBox) {
  const dGeomID geom =
      isBox ? dCreateBox(space, kBoxSize.x, kBoxSize.y, kBoxSize.z) : dCreateSphere(space, kSphereRadius);
  dGeomSetCategoryBits(geom, MaskOf(isBox ? kBoxLayer : kSphereLayer));
  dGeomSetCollideBits(geom, MaskOf(isBox ? kSphereLayer : kBoxLayer));
  return geom;
}

// ODE calls this for pairs that may touch. With room for one contact, `dCollide` returns 0 or 1,
// so the sum counts touching pairs, not contact points.
void CountOverlap(void* overlaps, dGeomID first, dGeomID second) {
  dContactGeom contact;
  *static_cast<double*>(overlaps) += dCollide(first, second, 1, &contact, sizeof contact);
}

void BareContacts(benchmark::State& state) {
  dInitODE2(0);
  // Sorts along z first, the field's longest axis (27 against 14 in x), and along y last, where
  // all travellers share one height and nothing is told apart.
  const dSpaceID space = dSweepAndPruneSpaceCreate(nullptr, dSAP_AXES_ZXY);
  std::vector<std::pair<Traveller, dGeomID>> geoms;
  for (const Traveller& traveller : Scatter(state.range()))
    geoms.emplace_back(traveller, MakeGeom(space, traveller.isBox));
  // Counts a pair again in each step that it overlaps, so it is not the same measure as the
  // engine's `entries`.
  double overlaps = 0;
  for (auto _ : state) {
    for (auto& [traveller, geom] : geoms) {
      traveller.Advance();
      dGeomSetPosition(geom, traveller.position.x, traveller.position.y, traveller.position.z);
    }
    dSpaceCollide(space, &overlaps, CountOverlap);
  }
  state.counters["overlaps"] = PerStep(overlaps);
  // Destroys the geoms along with the space, as ODE's spaces do by default.
  dSpaceDestroy(space);
  dCloseODE();
}

BENCHMARK(EngineContacts)->Name("contacts/engine")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareContacts)->Name("contacts/bare")->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
