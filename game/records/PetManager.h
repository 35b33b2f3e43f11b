#pragma once

#include <vector>

#include "game/records/PetLocation.h"
#include "game/records/RecordFields.h"

namespace bakery {

// Owned pets, the three equip slots and what was paid for them.
class PetManager : public RecordOf<PetManager> {
 public:
  static constexpr const char* kTypeName = "PetManager";
  static constexpr int kMaxEquipedPets = 3;

  std::vector<float> slotPayed = std::vector<float>(kMaxEquipedPets, 0.0f);
  std::vector<PetLocation> ownedPets;
  std::vector<PetLocation> equipedPets = std::vector<PetLocation>(kMaxEquipedPets);

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("slotPayed", s.slotPayed, limits::kAmount);
    v("ownedPets", s.ownedPets);
    v("equipedPets", s.equipedPets);
  }
};

}  // namespace bakery
