#pragma once

#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"

namespace bakery {

// The signals the world raises and listens to, shared by every part of the game that meets it.
struct WorldSignals {
  GameEventSO tileAwoke;               // the player's floor changed
  GameEventFloatSO worldMoved;         // everything shifted by this distance along x
  GameEventFloatSO worldTileUnlocked;  // a floor was bought: its number
  GameEventBoolSO useMusicToggled;
  GameEventBoolSO popupActive;
  ReadySignalSO uiReady;  // the HUD is ready
  GameEventSO packFull;
  ReadySignalSO bakedGoodUnlocked;  // some floor has an unclaimed reward
  // Rewards flying to the HUD's gem and coin counters (the item), and every flight landed at once.
  GameEventComponentSO uiGemCollector;
  GameEventComponentSO uiCoinCollector;
  GameEventSO uiCollectCanceled;
};

}  // namespace bakery
