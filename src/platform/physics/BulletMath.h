/*
 * Copies vectors and quaternions component by component between the engine's, glm's and Bullet's
 * types, changing neither axes nor units.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Vec3.h"

namespace platform {

// Conversions between the engine's vectors and Bullet's.

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// glm's constructor takes w first, Bullet's takes it last; mixing up the orders would still
// compile but give wrong rotations.
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }

inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Vec3 ToVec3(glm::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace platform
