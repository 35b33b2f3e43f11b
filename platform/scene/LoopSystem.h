#pragma once

namespace plat {

// A platform system driven by the loop: the interface takes the player's input at the start of
// the frame, physics steps with the fixed step, tweens and audio advance per frame, the renderer
// draws at the end of the frame.
class LoopSystem {
 public:
  virtual ~LoopSystem() = default;
  // First in a frame, with the wall time the frame was given (a recorder keeps it).
  virtual void beginFrame(double /*realSeconds*/) {}
  virtual void routeInput() {}
  virtual void fixedStep(float /*dt*/) {}
  virtual void frame(float /*dt*/) {}
  virtual void render() {}
};

}  // namespace plat
