#include "platform/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace plat {
namespace {

// Rounding allowance: shapes this close count as touching.
constexpr btScalar kTouch = 1e-4f;

bool convexPair(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (guess.length2() < 1e-12f) guess.setValue(1, 0, 0);
  // GJK on the cores; the margins (a sphere's whole radius) are added back here.
  if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r))
    return r.distance <= a.getMargin() + b.getMargin() + kTouch;
  return r.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct TriangleProbe : btTriangleCallback {
  const btConvexShape* convex = nullptr;
  btTransform inMesh;
  bool hit = false;
  void processTriangle(btVector3* tri, int, int) override {
    if (hit) return;
    btTriangleShape t(tri[0], tri[1], tri[2]);
    t.setMargin(0);
    hit = convexPair(*convex, inMesh, t, btTransform::getIdentity());
  }
};

bool convexMesh(const btConvexShape& convex, const btTransform& tc, const btConcaveShape& mesh,
                const btTransform& tm) {
  TriangleProbe probe;
  probe.convex = &convex;
  probe.inMesh = tm.inverse() * tc;
  btVector3 lo, hi;
  convex.getAabb(probe.inMesh, lo, hi);
  mesh.processAllTriangles(&probe, lo, hi);
  return probe.hit;
}

}  // namespace

bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  if (!sa || !sb) return false;
  const btTransform& ta = a.getWorldTransform();
  const btTransform& tb = b.getWorldTransform();
  // Cheap answers first: shapes whose boxes are apart are apart (most pairs the broadphase
  // hands over, whose boxes are fattened), and two spheres need no GJK.
  btVector3 loA, hiA, loB, hiB;
  sa->getAabb(ta, loA, hiA);
  sb->getAabb(tb, loB, hiB);
  const btVector3 touch(kTouch, kTouch, kTouch);
  if (!TestAabbAgainstAabb2(loA - touch, hiA + touch, loB, hiB)) return false;
  if (sa->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
      sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar reach = sa->getMargin() + sb->getMargin() + kTouch;
    return (tb.getOrigin() - ta.getOrigin()).length2() <= reach * reach;
  }
  if (sa->isConvex() && sb->isConvex())
    return convexPair(*static_cast<const btConvexShape*>(sa), ta,
                      *static_cast<const btConvexShape*>(sb), tb);
  if (sa->isConvex() && sb->isConcave())
    return convexMesh(*static_cast<const btConvexShape*>(sa), ta,
                      *static_cast<const btConcaveShape*>(sb), tb);
  if (sa->isConcave() && sb->isConvex())
    return convexMesh(*static_cast<const btConvexShape*>(sb), tb,
                      *static_cast<const btConcaveShape*>(sa), ta);
  return false;
}

}  // namespace plat
