#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene/Weak.h"

namespace plat {

class Collider;
class GameObject;

// Our own bookkeeping of trigger overlaps: Bullet pairs neither sleeping bodies nor static
// with kinematic ones, and its pairs come and go with the broadphase, not with real overlap.
//
// The world finds the overlapping collider pairs of each step; the tracker turns them into
// notifications, merged per receiving object and other body:
//   - each side hears about the other once, however many of its own colliders or the other
//     body's colliders overlap: enter when the first pair begins, stay on every step while
//     any pair lasts (the entering step included), exit when the last pair ends;
//   - the argument is one of the other body's overlapping colliders;
//   - in one step, exits come first, then enters, then stays;
//   - a collider that leaves the physics view (disabled, its object deactivated or destroyed,
//     its body no longer detecting collisions) ends its pairs at once, so each exit it causes
//     arrives exactly once, before it is gone.
// Notifications go to every enabled component of the receiving collider's own object.
// Handlers may disable, deactivate or destroy anything: what they end is not reported twice,
// and an overlap ended before its enter went out is not reported at all.
class TriggerTracker {
 public:
  using Key = uint64_t;
  static Key key(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
  }

  // One physics step. `overlaps` holds the pairs overlapping now (any order, repeats allowed);
  // `colliders` maps a collider id to the collider.
  void step(std::vector<Key>& overlaps, std::span<Collider* const> colliders);
  // Ends every pair of `collider` now, telling both sides.
  void drop(const Collider& collider, std::span<Collider* const> colliders);
  // Forgets everything without a word (the world is going away).
  void clear();

  size_t contactCount() const { return index_.size(); }
  size_t pairCount() const { return raw_.size(); }

 private:
  struct ContactKey {
    const GameObject* receiver;
    const GameObject* other;
    bool operator==(const ContactKey&) const = default;
  };
  struct KeyHash {
    size_t operator()(const ContactKey& k) const {
      return std::hash<const void*>()(k.receiver) * 31u ^ std::hash<const void*>()(k.other);
    }
  };
  struct Link {
    Collider* mine;
    Collider* theirs;
  };
  struct Contact {
    ContactKey key;
    Weak<GameObject> receiver;
    std::vector<Link> links;
    uint64_t serial = 0;
    bool dead = false;
  };
  enum class Kind : uint8_t { kEnter, kStay, kExit };
  struct Event {
    Kind kind;
    uint64_t serial;
    Weak<GameObject> receiver;
    Weak<Collider> other;
  };

  void link(Collider& mine, Collider& theirs, std::vector<Event>& events);
  void unlink(Collider& mine, Collider& theirs, std::vector<Event>& events);
  void begin(Collider& a, Collider& b, std::vector<Event>& events);
  void end(Collider& a, Collider& b, std::vector<Event>& events);
  bool live(uint64_t serial) const;
  // `allLive`: every enter and stay in `events` was live when the list was made, so their
  // overlaps need looking up only once a handler has ended one.
  void dispatch(const std::vector<Event>& events, bool allLive = false);
  void compact();

  std::vector<Key> raw_;  // sorted pairs of the last step
  std::vector<Contact> contacts_;
  std::unordered_map<ContactKey, size_t, KeyHash> index_;
  std::unordered_set<uint64_t> liveSerials_;
  // Contacts whose enter went out: only those get an exit, so a pair ended by a handler before
  // its enter was delivered stays silent on both ends.
  std::unordered_set<uint64_t> announced_;
  std::vector<Event> events_;
  std::vector<Key> ended_;
  uint64_t serial_ = 0;
  int dispatching_ = 0;
  // Contacts ended so far: the dispatch's cue to look its overlaps up again.
  uint64_t endings_ = 0;
  // Dead contacts still in `contacts_`: they are swept out once they are half of it.
  size_t dead_ = 0;
};

}  // namespace plat
