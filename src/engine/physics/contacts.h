#pragma once

#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/broad_phase.h"
#include "engine/scene/behaviour.h"

/// The pairs of shapes that touch, kept from step to step in order to tell entries and exits. A step first works out
/// all that has happened and only then tells the behaviours, which may do anything to the scene.
///
/// The layers decide only whether a contact begins. It then lasts as long as the overlap does, so that an object can
/// leave its layer and come back without entering anything anew.
class Contacts {
 public:
  explicit Contacts(const LayerMatrix& matrix) : matrix_(matrix) {}

  void Step();

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  /// Only for look-ups: the objects may be gone.
  using ObjectPair = std::pair<const SceneObject*, const SceneObject*>;

  struct HashObjects {
    size_t operator()(const ObjectPair& objects) const noexcept {
      const std::hash<const SceneObject*> hash;
      return hash(objects.first) ^ std::rotl(hash(objects.second), 24);
    }
  };

  struct Contact {
    Key key;
    std::shared_ptr<Shape> first;
    std::shared_ptr<Shape> second;
    ObjectPair objects;
    bool isTrigger = false;
    /// As the first shape felt it when it began.
    Touch touch;

    bool IsLive() const { return first->IsLive() && second->IsLive(); }
  };

  enum class Event { Enter, Exit, Collide };

  struct Notice {
    Event event;
    Contact contact;
  };

  /// Yields whether the contact goes on.
  bool Renew(Contact& contact);
  std::vector<Contact> FindNew(std::span<const BroadPhase::Pair> pairs) const;
  void Begin(const Contact& contact);
  void End(Contact contact);
  bool IsDueToLayerChange(const Contact& contact) const;
  void Tell(const Notice& notice, const Shape& hearer, const Shape& other, Vec3 normal);

  LayerMatrix matrix_;
  BroadPhase broadPhase_;
  /// Sorted by key.
  std::vector<Contact> contacts_;
  std::unordered_map<ObjectPair, int, HashObjects> triggerCounts_;
  std::vector<Notice> notices_;
  std::vector<Behaviour*> hearers_;
};
