#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace plat {

void TriggerTracker::step(std::vector<Key>& overlaps, std::span<Collider* const> colliders) {
  std::sort(overlaps.begin(), overlaps.end());
  overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());

  events_.clear();
  ended_.clear();
  std::set_difference(raw_.begin(), raw_.end(), overlaps.begin(), overlaps.end(),
                      std::back_inserter(ended_));
  for (Key k : ended_) {
    Collider* a = colliders[k >> 32];
    Collider* b = colliders[k & 0xffffffffu];
    if (a && b) end(*a, *b, events_);
  }
  // Begun pairs: walk both sorted lists once.
  auto old = raw_.begin();
  for (Key k : overlaps) {
    while (old != raw_.end() && *old < k) ++old;
    if (old != raw_.end() && *old == k) continue;
    Collider* a = colliders[k >> 32];
    Collider* b = colliders[k & 0xffffffffu];
    if (a && b) begin(*a, *b, events_);
  }
  raw_.swap(overlaps);

  for (const Contact& c : contacts_)
    if (!c.dead && !c.links.empty())
      events_.push_back(
          {Kind::kStay, c.serial, c.receiver, Weak<Collider>(c.links.front().theirs)});
  // Handlers may drop pairs (and so run a nested dispatch): work on a copy.
  std::vector<Event> events;
  events.swap(events_);
  dispatch(events, true);
  events.clear();
  if (events_.capacity() < events.capacity()) events_.swap(events);
  compact();
}

void TriggerTracker::drop(const Collider& collider, std::span<Collider* const> colliders) {
  const uint64_t id = collider.id_;
  if (id == 0) return;
  std::vector<Event> events;
  std::vector<Key> mine;
  for (Key k : raw_)
    if ((k >> 32) == id || (k & 0xffffffffu) == id) mine.push_back(k);
  if (mine.empty()) return;
  raw_.erase(std::remove_if(raw_.begin(), raw_.end(),
                            [id](Key k) { return (k >> 32) == id || (k & 0xffffffffu) == id; }),
             raw_.end());
  for (Key k : mine) {
    Collider* a = colliders[k >> 32];
    Collider* b = colliders[k & 0xffffffffu];
    if (a && b) end(*a, *b, events);
  }
  dispatch(events);
  compact();
}

void TriggerTracker::clear() {
  raw_.clear();
  contacts_.clear();
  index_.clear();
  liveSerials_.clear();
  announced_.clear();
  ++endings_;
  dead_ = 0;
}

void TriggerTracker::begin(Collider& a, Collider& b, std::vector<Event>& events) {
  link(a, b, events);
  link(b, a, events);
}

void TriggerTracker::end(Collider& a, Collider& b, std::vector<Event>& events) {
  unlink(a, b, events);
  unlink(b, a, events);
}

void TriggerTracker::link(Collider& mine, Collider& theirs, std::vector<Event>& events) {
  const ContactKey key{&mine.gameObject(), &theirs.bodyObject()};
  auto it = index_.find(key);
  if (it != index_.end()) {
    contacts_[it->second].links.push_back({&mine, &theirs});
    return;
  }
  Contact c;
  c.key = key;
  c.receiver.reset(&mine.gameObject());
  c.links.push_back({&mine, &theirs});
  c.serial = ++serial_;
  liveSerials_.insert(c.serial);
  index_.emplace(key, contacts_.size());
  events.push_back({Kind::kEnter, c.serial, c.receiver, Weak<Collider>(&theirs)});
  contacts_.push_back(std::move(c));
}

void TriggerTracker::unlink(Collider& mine, Collider& theirs, std::vector<Event>& events) {
  const ContactKey key{&mine.gameObject(), &theirs.bodyObject()};
  auto it = index_.find(key);
  if (it == index_.end()) return;
  Contact& c = contacts_[it->second];
  auto link = std::find_if(c.links.begin(), c.links.end(),
                           [&](const Link& l) { return l.mine == &mine && l.theirs == &theirs; });
  if (link == c.links.end()) return;
  c.links.erase(link);
  if (!c.links.empty()) return;
  c.dead = true;
  ++dead_;
  ++endings_;
  liveSerials_.erase(c.serial);
  index_.erase(it);
  events.push_back({Kind::kExit, c.serial, c.receiver, Weak<Collider>(&theirs)});
}

bool TriggerTracker::live(uint64_t serial) const {
  return liveSerials_.count(serial) != 0;
}

void TriggerTracker::dispatch(const std::vector<Event>& events, bool allLive) {
  ++dispatching_;
  const uint64_t endings = endings_;
  // Whether an enter or stay may have gone stale: only once a handler ended something.
  const auto stale = [&](const Event& e) {
    return e.kind != Kind::kExit && (!allLive || endings_ != endings) && !live(e.serial);
  };
  for (const Event& e : events) {
    // An enter or stay whose overlap a handler already ended is stale; an exit always holds.
    if (stale(e)) continue;
    if (e.kind == Kind::kExit && announced_.erase(e.serial) == 0) continue;
    GameObject* receiver = e.receiver.get();
    Collider* other = e.other.get();
    if (!receiver || !other) continue;
    // Nothing more begins or lasts for an object on its way out; its exit still comes.
    if (e.kind != Kind::kExit && (receiver->destroying() || other->gameObject().destroying()))
      continue;
    if (e.kind == Kind::kEnter) announced_.insert(e.serial);
    // Index loop: handlers may add components; removal waits for the end of the step.
    const auto& components = receiver->components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (!c->enabled()) continue;
      if (stale(e)) break;
      switch (e.kind) {
        case Kind::kEnter:
          c->onTriggerEnter(*other);
          break;
        case Kind::kStay:
          c->onTriggerStay(*other);
          break;
        case Kind::kExit:
          c->onTriggerExit(*other);
          break;
      }
      if (!e.receiver.get() || !e.other.get()) break;
    }
  }
  --dispatching_;
}

void TriggerTracker::compact() {
  if (dispatching_ > 0) return;
  // Dead contacts cost a skip each step; rebuilding the index costs far more, so it waits.
  if (dead_ == 0 || dead_ * 2 < contacts_.size()) return;
  dead_ = 0;
  contacts_.erase(
      std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.dead; }),
      contacts_.end());
  index_.clear();
  for (size_t i = 0; i < contacts_.size(); ++i) index_.emplace(contacts_[i].key, i);
}

}  // namespace plat
