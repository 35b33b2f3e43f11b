/*
 * Describes a record whose single saved member is the worker list; one templated field list can
 * serve both writing and reading.
 */
#pragma once

#include <vector>

#include "game/records/AIStatus.h"
#include "game/records/RecordFields.h"

namespace bakery {

// The owned workers in hire order.
class WorkerManager : public RecordOf<WorkerManager> {
 public:
  static constexpr const char* kTypeName = "WorkerManager";

  std::vector<AIStatus> workers;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("workers", s.workers);
  }
};

}  // namespace bakery
