#pragma once

namespace bakery {

// What an advert needs of the running game: the number of floor records, and the current
// world's pause and resume (the music stops under an advert and comes back after).
class IAdvertHost {
 public:
  virtual ~IAdvertHost() = default;
  virtual int floorRecordCount() const = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};

}  // namespace bakery
