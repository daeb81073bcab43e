#pragma once

#include <cstring>

#include "platform/engine/Math.h"

namespace tarnvale::engine {

// Bit for bit: a zero turning from -0 to +0 is a change worth writing.
inline bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
inline bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

}  // namespace tarnvale::engine
