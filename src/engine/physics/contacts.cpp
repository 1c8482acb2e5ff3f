/*
 * Keeps the list of touching shapes up to date, pushes solids apart and reports what began or
 * ended. `Step` looks for new contacts, renews or ends the old ones, begins the new ones, and only
 * then calls behaviours from the queued notices. Links between shapes keep a known pair from being
 * found again, and a count per pair of objects turns many trigger overlaps into one entry and one
 * exit.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/rigid_body.h"

namespace {

/// Solids are left this deep in each other, so that one which leans on another keeps one contact.
constexpr float kRestingDepth = 0.005f;

SceneObject& ObjectOf(const Shape& shape) { return shape.Owner().Object(); }

RigidBody* BodyOf(const Shape& shape) { return RigidBody::Carrying(ObjectOf(shape)); }

bool AreOneThing(const Shape& first, const Shape& second) {
  if (&ObjectOf(first) == &ObjectOf(second)) return true;
  // Two shapes without a body both yield null, and must not pass for one thing.
  const RigidBody* body = BodyOf(first);
  return body && body == BodyOf(second);
}

float InverseMass(const RigidBody* body) { return body ? body->InverseMass() : 0; }
Vec3 Velocity(const RigidBody* body) { return body ? body->Velocity() : Vec3(); }

/// Pushes two solids apart and ends their approach, without a bounce. Yields false when neither can be pushed.
bool Separate(const Shape& first, const Shape& second, const Touch& touch) {
  RigidBody* firstBody = BodyOf(first);
  RigidBody* secondBody = BodyOf(second);
  const float inverseMass = InverseMass(firstBody) + InverseMass(secondBody);
  if (inverseMass == 0) return false;
  const float depth = std::max(touch.depth - kRestingDepth, 0.0f);
  // The normal points from the second shape towards the first, so a positive value is closing
  // speed. Solids already parting get no impulse.
  const float approach = std::max(glm::dot(Velocity(secondBody) - Velocity(firstBody), touch.normal), 0.0f);
  const auto push = [&](RigidBody* body, Vec3 away) {
    if (!body) return;
    // The lighter body moves further: inverse masses 1 and 3 share a depth of 0.02 as 0.005 and
    // 0.015.
    body->Displace(away * (depth * body->InverseMass() / inverseMass));
    body->AddImpulse(away * (approach / inverseMass));
  };
  push(firstBody, touch.normal);
  push(secondBody, -touch.normal);
  return true;
}

void CollectBehaviours(const SceneObject& object, std::vector<Behaviour*>& behaviours) {
  for (const auto& component : object.Components()) {
    if (auto* behaviour = component->Class().Cast<Behaviour>(*component)) behaviours.push_back(behaviour);
  }
}

}  // namespace

void Contacts::Step() {
  const auto pairs = broadPhase_.FindPairs(matrix_);
  std::vector<Contact> fresh = FindNew(pairs);
  std::erase_if(contacts_, [this](Contact& contact) { return !Renew(contact); });
  // Follows the renewals so that exits are queued before entries, and precedes the insertion,
  // which moves the contacts out of `fresh`.
  for (const Contact& contact : fresh) Begin(contact);
  const auto firstFresh =
      contacts_.insert(contacts_.end(), std::move_iterator(fresh.begin()), std::move_iterator(fresh.end()));
  // Both runs are already in key order, so a merge is enough.
  std::ranges::inplace_merge(contacts_, firstFresh, {}, &Contact::key);
  Shape::All().ForEach([](Shape& shape) { shape.EndStep(); });

  for (const Notice& notice : notices_) {
    const Contact& contact = notice.contact;
    Tell(notice, *contact.first, *contact.second, contact.touch.normal);
    Tell(notice, *contact.second, *contact.first, -contact.touch.normal);
  }
  notices_.clear();
}

bool Contacts::Renew(Contact& contact) {
  if (contact.IsLive()) {
    if (!contact.first->HasChanged() && !contact.second->HasChanged()) return true;
    if (const auto touch = contact.first->Meet(*contact.second)) {
      // Solids whose layers have since been set apart stay in contact but are no longer pushed.
      const bool blocks = !contact.isTrigger && matrix_.Meet(contact.first->Layer(), contact.second->Layer());
      if (blocks) Separate(*contact.first, *contact.second, *touch);
      return true;
    }
  }
  End(std::move(contact));
  return false;
}

std::vector<Contacts::Contact> Contacts::FindNew(std::span<const BroadPhase::Pair> pairs) const {
  std::vector<Contact> fresh;
  for (const auto& [first, second] : pairs) {
    if (first->IsLinkedTo(*second)) continue;
    const auto touch = first->Meet(*second);
    if (!touch || AreOneThing(*first, *second)) continue;
    const Key key{first->Serial(), second->Serial()};
    // Ordered by address, not by age, so that all collider pairs of the same two objects share one
    // count.
    const ObjectPair objects = std::minmax<const SceneObject*>({&ObjectOf(*first), &ObjectOf(*second)}, std::less());
    const bool isTrigger = first->Owner().IsTrigger() || second->Owner().IsTrigger();
    fresh.push_back({key, first->shared_from_this(), second->shared_from_this(), objects, isTrigger, *touch});
  }
  std::ranges::sort(fresh, {}, &Contact::key);
  return fresh;
}

void Contacts::Begin(const Contact& contact) {
  contact.first->Link(*contact.second);
  if (!contact.isTrigger) {
    // Two solids that cannot be pushed become a contact but raise no collision.
    if (Separate(*contact.first, *contact.second, contact.touch)) notices_.push_back({Event::Collide, contact});
  } else if (++triggerCounts_[contact.objects] == 1 && !IsDueToLayerChange(contact)) {
    notices_.push_back({Event::Enter, contact});
  }
}

void Contacts::End(Contact contact) {
  contact.first->Unlink(*contact.second);
  if (!contact.isTrigger) return;
  const auto count = triggerCounts_.find(contact.objects);
  if (--count->second > 0) return;
  // The key holds bare addresses, which a later object may reuse, so no old count may stay behind.
  triggerCounts_.erase(count);
  notices_.push_back({Event::Exit, std::move(contact)});
}

// If the layers did not meet at the last step, the overlap may be older than the contact, so no
// entry is told. A shape without a last layer does enter.
bool Contacts::IsDueToLayerChange(const Contact& contact) const {
  const auto first = contact.first->LayerAtLastStep();
  const auto second = contact.second->LayerAtLastStep();
  return first && second && !matrix_.Meet(*first, *second);
}

void Contacts::Tell(const Notice& notice, const Shape& hearer, const Shape& other, Vec3 normal) {
  if (!notice.contact.IsLive()) return;
  hearers_.clear();
  CollectBehaviours(ObjectOf(hearer), hearers_);
  const RigidBody* body = BodyOf(hearer);
  // Skipped when the body sits on the hearer's own object, whose behaviours would otherwise hear
  // twice.
  if (body && &body->Object() != &ObjectOf(hearer)) CollectBehaviours(body->Object(), hearers_);

  // A behaviour that an earlier one removes is not freed before the frame ends.
  for (Behaviour* behaviour : hearers_) {
    // Checked for each hearer, since the one before may have stopped this behaviour or either
    // collider.
    if (!behaviour->IsRunning() || !notice.contact.IsLive()) continue;
    behaviour->Guarded([&] {
      switch (notice.event) {
        case Event::Enter: return behaviour->OnTriggerEnter(ObjectOf(other));
        case Event::Exit: return behaviour->OnTriggerExit(ObjectOf(other));
        case Event::Collide: return behaviour->OnCollision({ObjectOf(other), notice.contact.touch.point, normal});
      }
    });
  }
}
