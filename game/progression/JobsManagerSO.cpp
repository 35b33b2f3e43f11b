/*
 * Takes orders from unlocking through counting goods, completion and cooling to collection and the
 * batches. A completed order is copied to a new record at the end of the list while its title's
 * own order starts cooling, so one title can have a reward waiting and its next order running.
 * currentJobs_ holds records 1..N in memory. initialize() has to run first: until then unlockJob()
 * and itemCollected() do nothing.
 */
#include "game/progression/JobsManagerSO.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/production/Cookie.h"
#include "game/signals/ReadySignalSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/units/LevelUpManagerSO.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/ProductListSO.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace bakery {

// store_ is built from links_, not from the moved-from parameter, so links_ must stay declared
// before store_.
JobsManagerSO::JobsManagerSO(Links links)
    : links_(std::move(links)), store_(links_.database, links_.storageType) {}

JobsManagerSO::~JobsManagerSO() {
  if (registered_ && links_.movers) links_.movers->unregisterMover(*this);
}

void JobsManagerSO::raise(GameEventSO* e) const {
  if (e) e->rise();
}

int JobsManagerSO::randomCustomer() const {
  if (customerCount_ <= 0) return 0;
  return links_.random ? links_.random->range(0, customerCount_) : 0;
}

// A saved order may carry an index the present name list does not reach; it then shows no name.
std::string JobsManagerSO::customerName(int customer) const {
  if (customer < 0 || customer >= static_cast<int>(customerNames.size())) return "";
  return customerNames[static_cast<size_t>(customer)];
}

std::string JobsManagerSO::pluralName(int bakedGood) const {
  const OvenProductSO* p = links_.productList ? links_.productList->at(bakedGood) : nullptr;
  return p ? p->productNamePlural : "";
}

std::string JobsManagerSO::scoopText(float goal, int bakedGood) const {
  return plat::format(kScoopFormat, goal, pluralName(bakedGood));
}

// ---- set-up ------------------------------------------------------------------------------------

void JobsManagerSO::migrate(Job& header) {
  // In the header, customer holds the number of titles the list was laid out for and id the last
  // record in use.
  const int old = header.customer;
  const int d = jobCount_ - old;
  if (header.id > old) {
    // Move each record into a place already moved or never used: up from the top when the list
    // grows, down from the bottom when it shrinks.
    if (d > 0) {
      // With 3 titles growing to 4 and an id of 5, record 5 goes to 6 and then 4 to 5; the other
      // way round, 4 would overwrite 5 before it had moved.
      for (int k = header.id; k >= old + 1; --k) store_.save(k + d, store_.load(k));
    } else {
      for (int k = old + 1; k <= header.id; ++k) store_.save(k + d, store_.load(k));
    }
  }
  // These places now belong to new titles but may still hold completed orders; a zero Job makes
  // initialize() treat them as locked.
  for (int k = old + 1; k <= jobCount_; ++k) store_.save(k, Job{});
  header.id += d;
  header.customer += d;
  store_.save(0, header);
}

void JobsManagerSO::initialize() {
  customerCount_ = static_cast<int>(customerNames.size());
  jobCount_ = links_.levelUpManager ? links_.levelUpManager->levelCount() : 0;
  currentJobs_.assign(static_cast<size_t>(jobCount_), Job{});
  currentJob_ = -1;
  Job header = store_.load(0);
  if (header.customer > 0 && header.customer != jobCount_) migrate(header);
  // A customer of 0 marks a header never written. The id starts at N, so the first completed order
  // goes to N + 1.
  if (header.customer == 0) {
    header = Job{};
    header.id = header.customer = jobCount_;
    if (!batches.empty()) {
      header.goal = static_cast<float>(batches[0].ordersToComplete);
      header.reward = batches[0].reward;
    }
    store_.save(0, header);
  }
  firstUnclaimed_ = jobCount_ + 1;
  for (int i = 0; i < jobCount_; ++i) {
    Job j = store_.load(i + 1);
    // A goal of 0 marks an order never unlocked. It still needs its id, because list() matches
    // completed records to entries by id.
    if (j.goal == 0.0f) {
      j.unlocked = false;
      j.id = i;
      store_.save(i + 1, j);
    }
    currentJobs_[static_cast<size_t>(i)] = j;
  }
  // Set before the catch-up below, since unlockJob() refuses to work without it.
  initialized_ = true;

  // An order is unlocked when its title's window opens; one whose window never opened (the
  // app ended first) is unlocked now, so no reached title goes without its order.
  if (LevelUpManagerSO* m = links_.levelUpManager) {
    m->initialize((links_.gameStatus ? links_.gameStatus->playerLevel() : 0) + 1);
    for (int i = 0; i <= m->currentLevel() && i < jobCount_; ++i)
      if (m->levelInfo(i).bigOrders && !currentJobs_[static_cast<size_t>(i)].unlocked) unlockJob(i);
  }
  const bool anyUnlocked = std::any_of(currentJobs_.begin(), currentJobs_.end(),
                                       [](const Job& j) { return j.unlocked; });

  header = store_.load(0);
  if (links_.jobCompleted) {
    if (header.goal <= header.progress || anyUnclaimed())
      links_.jobCompleted->activate();
    else
      links_.jobCompleted->deactivate();
  }
  if (anyUnlocked) {
    if (links_.jobsButtonBehavior) links_.jobsButtonBehavior->value = HUDBehavior::Normal;
    if (links_.jobsReady) links_.jobsReady->activate();
    raise(links_.jobUpdate);
  } else {
    if (links_.jobsButtonBehavior) links_.jobsButtonBehavior->value = HUDBehavior::RemainHidden;
    if (links_.jobsReady) links_.jobsReady->deactivate();
  }
  currentJob_ = -1;
  // Cooling went on while the game was closed.
  if (links_.gameStatus) advanceTime(static_cast<float>(links_.gameStatus->secondsAway()));
  // initialize() may run more than once; the destructor undoes only a registration made here.
  if (links_.movers && !links_.movers->isRegistered(*this)) {
    links_.movers->registerMover(*this);
    registered_ = true;
  }
}

// ---- orders ------------------------------------------------------------------------------------

JobsManagerSO::Good JobsManagerSO::latestBakedGood() const {
  // Walks down from the newest floor to the first good no open order asks for. If floors 0 to 3
  // bake goods 0 to 3 and orders for 3 and 2 are open, the result is good 1 with floor 3: the
  // floor returned is always the newest, because it sets the reward's price. When every good is
  // taken, the newest floor's good is used again.
  const int last = std::max(0, links_.floors.lastUnlocked ? links_.floors.lastUnlocked() : 0);
  const auto goodOf = [this](int floor) {
    return links_.floors.bakedGood ? links_.floors.bakedGood(floor) : 0;
  };
  const auto taken = [this](int good) {
    return std::any_of(currentJobs_.begin(), currentJobs_.end(), [good](const Job& j) {
      return j.unlocked && j.available && j.bakedGood == good;
    });
  };
  for (int floor = last; floor >= 0; --floor) {
    const int good = goodOf(floor);
    if (!taken(good)) return {good, last};
  }
  return {goodOf(last), last};
}

int JobsManagerSO::rewardFor(int level, int floor) const {
  if (!links_.levelUpManager || level < 0 || level >= links_.levelUpManager->levelCount()) return 0;
  const double price =
      links_.worldTilePriceFormula ? links_.worldTilePriceFormula->getPrice(floor) : 0.0;
  // The percentage is a plain factor: a price of 1000 and 0.25 pay 500.
  const double r = 2.0 * price * links_.levelUpManager->levelInfo(level).rewardPercentage;
  // Truncated toward zero; a huge floor price pays the most an int holds, never a wrapped sum.
  if (std::isnan(r)) return 0;
  // The limits must be applied before the cast, as converting a double outside int's range is
  // undefined. clamp would let a NaN through, hence the test above.
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int>(std::clamp(std::trunc(r), kMin, kMax));
}

void JobsManagerSO::unlockJob(int ix) {
  if (!initialized_ || ix < 0 || ix >= jobCount_ || !links_.levelUpManager) return;
  const PlayerLevelData& level = links_.levelUpManager->levelInfo(ix);
  if (!level.bigOrders) return;
  Job& job = currentJobs_[static_cast<size_t>(ix)];
  // Unlocking again would throw its progress away.
  if (job.unlocked) return;
  const Good g = latestBakedGood();
  job.unlocked = true;
  job.available = true;
  job.id = ix;
  job.customer = randomCustomer();
  job.bakedGood = g.bakedGood;
  job.goal = level.goal;
  job.progress = 0;
  job.claimed = false;
  job.reward = rewardFor(ix, g.floor);
  job.timeOut = level.timer;
  store_.save(ix + 1, job);
  // For other titles the button and the ready signal wait for initialize() to find an unlocked
  // order.
  if (ix == 1) {
    if (links_.jobsButtonBehavior) links_.jobsButtonBehavior->value = HUDBehavior::Normal;
    if (links_.jobsReady) links_.jobsReady->activate();
  }
  raise(links_.jobUpdate);
  if (ix == 1 && links_.firstJobUnlocked)
    links_.firstJobUnlocked->rise(static_cast<float>(g.floor));
}

bool JobsManagerSO::isUnlocked(int ix) const {
  return ix >= 0 && ix < jobCount_ && currentJobs_[static_cast<size_t>(ix)].unlocked;
}

bool JobsManagerSO::completed(Job& job) {
  job.progress += 1.0f;
  const bool done = job.goal <= job.progress;
  if (done) {
    // The grown id is also the new record's place: an id of 7 puts the completed order at record
    // 8.
    Job header = store_.load(0);
    header.id += 1;
    store_.save(0, header);
    job.claimed = false;
    store_.save(header.id, job);
    // The job may be reset only after the copy is saved, since the record keeps the old customer
    // for its text. With available false, itemCollected() passes the order over and move() counts
    // its timer down.
    job.customer = randomCustomer();
    job.progress = 0;
    job.available = false;
    job.timer = job.timeOut;
    raise(links_.jobUpdate);
    if (links_.jobCompleted) links_.jobCompleted->activate();
  }
  // Runs for every good counted, so partial progress is stored too.
  store_.save(job.id + 1, job);
  return done;
}

void JobsManagerSO::itemCollected(plat::Component& item) {
  // Only goods count; gems and cash carry no good.
  const auto* cookie = dynamic_cast<const Cookie*>(&item);
  if (!cookie || !initialized_) return;
  const int g = cookie->bakedGood;
  // The order last picked for the player's floor is served first, then the others in title order.
  // One good counts for one order at most.
  if (currentJob_ >= 0 && currentJob_ < jobCount_) {
    Job& job = currentJobs_[static_cast<size_t>(currentJob_)];
    if (job.bakedGood == g && job.available) {
      if (!completed(job)) {
        if (links_.jobProgress) links_.jobProgress->rise(job.progress / job.goal);
      } else {
        // Nothing has priority again until currentJob() picks an order.
        currentJob_ = -1;
      }
      return;
    }
  }
  for (Job& job : currentJobs_) {
    if (!job.unlocked || !job.available || job.bakedGood != g) continue;
    // completed() raises jobUpdate itself when it finishes an order, so only the other case is
    // left to raise here.
    if (!completed(job)) raise(links_.jobUpdate);
    return;
  }
}

void JobsManagerSO::move(float deltaTime) {
  for (Job& job : currentJobs_) {
    if (!job.unlocked || job.available) continue;
    job.timer -= deltaTime;
    if (job.timer <= 0.0f) {
      // Picked while available is still false, so the order's own last good does not count as
      // taken. The order must be open before tick runs below, because an entry whose countdown
      // ends redraws from it.
      const Good g = latestBakedGood();
      job.bakedGood = g.bakedGood;
      job.available = true;
      job.reward = rewardFor(job.id, g.floor);
      raise(links_.jobUpdate);
    }
    // A copy: the entry's timer may replace its own callback while it runs.
    if (job.tick) std::function<void()>(job.tick)();
    store_.save(job.id + 1, job);
  }
}

// Only shifts the timers: 600 seconds left and 900 away give -300, and the order stays cooling
// until the next move() opens and saves it.
void JobsManagerSO::advanceTime(float seconds) {
  for (Job& job : currentJobs_)
    if (job.unlocked && !job.available) job.timer -= seconds;
}

void JobsManagerSO::debugCompleteOrder() {
  for (Job& job : currentJobs_) {
    if (!job.unlocked || !job.available) continue;
    // Leaves exactly one good to count: 4 of 10 becomes 9, and completed() makes it 10.
    job.progress = std::max(job.progress, job.goal - 1.0f);
    completed(job);
    if (currentJob_ == job.id) currentJob_ = -1;
    return;
  }
}

// ---- what the window and the card show ---------------------------------------------------------

bool JobsManagerSO::anyUnclaimed() {
  const Job header = store_.load(0);
  // Each collected record moves the next scan's start past it: with 6 and 7 collected and 8
  // waiting, firstUnclaimed_ ends at 8.
  for (int k = firstUnclaimed_; k <= header.id; ++k) {
    if (!store_.load(k).claimed) return true;
    if (k == firstUnclaimed_) firstUnclaimed_ = k + 1;
  }
  return false;
}

// Prefers a completed order still to collect, then an open order for the good of the player's
// floor, then the open order furthest along. The result is a copy, and empty when no order is open
// or waiting.
std::optional<Job> JobsManagerSO::currentJob(std::string& name) {
  name.clear();
  const Job header = store_.load(0);
  for (int k = firstUnclaimed_; k <= header.id; ++k) {
    Job record = store_.load(k);
    if (!record.claimed) {
      // claimable() and claimed() find the record by this slot.
      record.slot = k;
      return record;
    }
    if (k == firstUnclaimed_) firstUnclaimed_ = k + 1;
  }
  // A player on no floor (-1) is treated as on floor 0.
  const int floor = links_.floors.playerFloor ? std::max(0, links_.floors.playerFloor()) : 0;
  const int good = links_.floors.bakedGood ? links_.floors.bakedGood(floor) : 0;
  for (Job& job : currentJobs_) {
    if (job.unlocked && job.available && job.bakedGood == good) {
      // Gives this order priority in itemCollected(); the other results leave currentJob_ as it
      // was.
      currentJob_ = job.id;
      name = pluralName(job.bakedGood);
      return job;
    }
  }
  std::vector<const Job*> sorted;
  for (const Job& job : currentJobs_) sorted.push_back(&job);
  // The larger share done comes first, so 6 of 10 beats 5 of 10, and the lower id wins a tie.
  // Sorting pointers leaves currentJobs_ in title order, which its indexing needs.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Job* x, const Job* y) {
    const float a = x->goal > 0 ? x->progress / x->goal : 0.0f;
    const float b = y->goal > 0 ? y->progress / y->goal : 0.0f;
    if (a != b) return a > b;
    return x->id < y->id;
  });
  for (const Job* job : sorted) {
    if (job->unlocked && job->available) {
      name = pluralName(job->bakedGood);
      return *job;
    }
  }
  return std::nullopt;
}

// The pointers lead into currentJobs_, so they must not be kept across another initialize().
std::vector<Job*> JobsManagerSO::list() {
  std::vector<Job*> out;
  LevelUpManagerSO* m = links_.levelUpManager;
  if (!m) return out;
  for (int i = 0; i < jobCount_; ++i) {
    const PlayerLevelData& level = m->levelInfo(i);
    if (level.level == 0 || !level.bigOrders) continue;
    Job& job = currentJobs_[static_cast<size_t>(i)];
    if (job.unlocked) {
      job.name = level.eventName(customerName(job.customer));
      job.description = job.available ? scoopText(job.goal, job.bakedGood) : jobUnavailable;
    } else {
      job.name = level.jobDescription;
      job.description = plat::format(kRequiresFormat, level.name, level.level);
    }
    // Reset on each call, or an entry collected since the last one would still look as if it were
    // waiting.
    job.unclaimed = false;
    job.slot = i;
    out.push_back(&job);
  }
  const Job header = store_.load(0);
  for (int k = firstUnclaimed_; k <= header.id; ++k) {
    const Job record = store_.load(k);
    if (record.claimed) continue;
    // A record whose title is gone (fewer titles than when it was made) has no entry.
    auto it =
        std::find_if(out.begin(), out.end(), [&](const Job* j) { return j->id == record.id; });
    if (it == out.end()) continue;
    // When several records of one title wait, each overwrites the one before, so the entry shows
    // the newest; the older ones appear as the newer are collected.
    Job& entry = **it;
    const PlayerLevelData& level = m->levelInfo(record.id);
    entry.slot = k;
    entry.unclaimed = true;
    entry.unclaimedName = level.eventName(customerName(record.customer));
    entry.unclaimedDescrip = scoopText(record.goal, record.bakedGood);
    entry.unclaimedGoal = record.goal;
    entry.unclaimedReward = record.reward;
  }
  return out;
}

// Returns the live order, not a copy; an index out of range throws from at().
Job& JobsManagerSO::jobInfo(int ix) {
  Job& job = currentJobs_.at(static_cast<size_t>(ix));
  job.description = scoopText(job.goal, job.bakedGood);
  job.slot = ix;
  return job;
}

// The text is put on a copy and never written to the store.
Job JobsManagerSO::currentBatch() const {
  Job header = store_.load(0);
  header.description = plat::format(kBatchFormat, header.goal);
  return header;
}

bool JobsManagerSO::batchComplete() const {
  const Job header = store_.load(0);
  return header.goal <= header.progress;
}

// With 5 titles and an id of 8, three orders were completed, collected ones included.
int JobsManagerSO::completedOrders() const {
  return std::max(0, store_.load(0).id - jobCount_);
}

int JobsManagerSO::collectedOrders() const {
  const Job header = store_.load(0);
  int n = 0;
  for (int k = jobCount_ + 1; k <= header.id; ++k) n += store_.load(k).claimed ? 1 : 0;
  return n;
}

// Slots up to N are refused, which covers list() entries with nothing waiting: their slot is the
// title's index, below N.
bool JobsManagerSO::claimable(const Job& job) const {
  const Job header = store_.load(0);
  if (job.slot <= jobCount_ || job.slot > header.id) return false;
  return !store_.load(job.slot).claimed;
}

// Makes no check of its own: callers ask claimable() first, since a second call for the same
// record would count towards the batch again. The record is saved before checkRewards(), which
// reads it back.
Job JobsManagerSO::claimed(Job& job) {
  job.claimed = true;
  store_.save(job.slot, job);
  Job header = store_.load(0);
  header.progress += 1.0f;
  store_.save(0, header);
  raise(links_.jobUpdate);
  checkRewards(header);
  return header;
}

// The header's bakedGood is the index of the batch. After the last batch the goal and reward stay,
// so that batch repeats: with three batches, index 2 is kept. Progress beyond the goal is dropped.
void JobsManagerSO::claimedBatch() {
  Job header = store_.load(0);
  const int next = header.bakedGood + 1;
  if (next < static_cast<int>(batches.size())) {
    header.bakedGood = next;
    header.goal = static_cast<float>(batches[static_cast<size_t>(next)].ordersToComplete);
    header.reward = batches[static_cast<size_t>(next)].reward;
  }
  header.progress = 0;
  store_.save(0, header);
  checkRewards(header);
}

// Only ever turns the signal off, and only when the batch is not full and no order waits;
// completed() turns it on.
void JobsManagerSO::checkRewards(const Job& header) {
  if (header.goal <= header.progress) return;
  if (anyUnclaimed()) return;
  if (links_.jobCompleted) links_.jobCompleted->deactivate();
}

}  // namespace bakery
