#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tarnvale::engine {

// The engine's conventions, in one place: Y up, left-handed (+Z forward,
// +X right), angles in degrees in every API, Euler rotations applied Z
// first, then X, then Y.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline constexpr float kEpsilon = 1e-5f;

// A rotation from its components in x, y, z, w order, the order stored texts
// write them in (glm's own constructor takes w first).
inline Quaternion MakeQuaternion(float x, float y, float z, float w) {
    Quaternion q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

// Rotation of x degrees about X, y about Y and z about Z, applied Z, X, Y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The inverse of Euler: each angle in [0, 360).
Vector3 ToEulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward is `forward` and whose up is as near `up` as
// it can be; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// Spherical interpolation, t clamped to 0..1, along the shorter arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation, t clamped to 0..1.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Angle in degrees between two vectors, 0..180; 0 when either is zero.
float Angle(const Vector3& a, const Vector3& b);

float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
// t wrapped into [0, length), also for negative t.
float Repeat(float t, float length);
// t bouncing between 0 and length.
float PingPong(float t, float length);
float Clamp01(float value);
// Linear interpolation with t clamped to 0..1.
float LerpClamped(float a, float b, float t);
Vector3 LerpClamped(const Vector3& a, const Vector3& b, float t);
Color LerpClamped(const Color& a, const Color& b, float t);
// Inverse of LerpClamped; 0 when a == b.
float InverseLerp(float a, float b, float value);

}  // namespace tarnvale::engine
