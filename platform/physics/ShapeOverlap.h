#pragma once

class btCollisionObject;

namespace plat {

// Whether two collision objects' shapes overlap (touching counts), in their current poses.
// A yes/no answer only: no contact points, no penetration depth, so it stops at the first
// triangle of a mesh that touches. Two meshes never overlap.
bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace plat
