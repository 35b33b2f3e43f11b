#pragma once

namespace plat {
class Canvas;
class Scene;
class Transform;
}  // namespace plat

namespace content {

// The interface demo: buttons, a toggle, a scrolling list of 50 items, a filled bar and rich
// text in English and Chinese with icons. Needs the scene's UiSystem (the app makes it).
// Builds the screen on a camera canvas under `camera` (fitted to its 40-degree view), or on a
// free canvas when there is none.
plat::Canvas& buildUiDemo(plat::Scene& scene, plat::Transform* camera = nullptr);

// Registers the level "UiDemo": a UI camera on layer 5 over a sky-blue background and the demo
// screen in front of it.
void registerUiDemoLevel(plat::Scene& scene);

}  // namespace content
