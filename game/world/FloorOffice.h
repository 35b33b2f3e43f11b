#pragma once

#include "platform/scene/Component.h"

namespace bakery {

class BakeryTileStatus;
class OfficeProfileSO;

// A floor's office as the floor meets it. The empty one has no podium and no present.
class FloorOffice : public plat::Component {
 public:
  virtual void initialize(BakeryTileStatus& /*record*/, int /*number*/,
                          const OfficeProfileSO* /*profile*/) {}
  // Forgets which present was equipped here.
  virtual void resetEquipped() {}
};

}  // namespace bakery
