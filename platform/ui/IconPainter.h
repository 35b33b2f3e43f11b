#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/text/Bitmap.h"
#include "platform/text/Color32.h"

namespace plat {

// Paints anti-aliased shapes into one square cell of an RGBA bitmap. Shapes are given in cell
// units (0..1, y down as in the picture) and drawn by their signed distance, so edges are soft
// over one pixel at any cell size.
class IconPainter {
 public:
  IconPainter(Bitmap& target, glm::ivec2 origin, int cellSize);

  using Distance = std::function<float(glm::vec2)>;  // cell units, negative inside
  // `soft` widens the edge (in cell units) for shadows.
  void fill(const Distance& shape, Color32 color, float soft = 0.0f);

  void circle(glm::vec2 c, float r, Color32 color);
  void ring(glm::vec2 c, float r, float width, Color32 color);
  void ellipse(glm::vec2 c, glm::vec2 radii, Color32 color);
  void roundRect(glm::vec2 min, glm::vec2 max, float radius, Color32 color, float soft = 0.0f);
  void polygon(const std::vector<glm::vec2>& points, Color32 color);
  void line(glm::vec2 a, glm::vec2 b, float width, Color32 color);

  static float circleDistance(glm::vec2 p, glm::vec2 c, float r);
  static float roundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
  static float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
  static float polygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points);

  // Gives fully transparent pixels the colour of an inked neighbour, so filtering at the edges
  // doesn't pull in a dark fringe.
  static void bleed(Bitmap& bitmap);

 private:
  Bitmap& target_;
  glm::ivec2 origin_;
  int size_;
};

}  // namespace plat
