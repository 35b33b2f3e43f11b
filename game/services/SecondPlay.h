#pragma once

namespace bakery {

// What an effect does when it is asked for again while it still holds a channel.
enum class SecondPlay {
  Skip = 0,       // ignore the request
  Loop = 1,       // play once more when the current play ends
  PlayAgain = 2,  // restart on that channel now
  Overlap = 3,    // take another free channel as well
};

}  // namespace bakery
