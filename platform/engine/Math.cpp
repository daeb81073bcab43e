/*
 * Builds, blends and takes apart rotations, and supplies the small interpolation and wrapping
 * helpers. Angles enter and leave in degrees and become radians only around the trigonometry. The
 * functions keep no state between calls. Several of them test for a near-zero length or an empty
 * range first and return a fixed value, because the division that follows would have no meaning.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace tarnvale::engine {
namespace {

// fmod keeps the sign, so -90 stays -90 and then becomes 270. Results within 1e-4 of 360 turn into
// 0, so that rounding noise such as -0.00001 does not read as a full turn.
float WrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    // The axis may have any length because it is divided by it below; one this short has no usable
    // direction and gives the identity.
    if (len < kEpsilon) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Euler(float x, float y, float z) {
    // Applied Z first, then X, then Y: q = Y * X * Z.
    return AngleAxis(y, Vector3(0, 1, 0)) * AngleAxis(x, Vector3(1, 0, 0)) * AngleAxis(z, Vector3(0, 0, 1));
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 ToEulerAngles(const Quaternion& rotation) {
    const Quaternion q = glm::normalize(rotation);
    const Vector3 forward = q * Vector3(0, 0, 1);
    const Vector3 right = q * Vector3(1, 0, 0);
    const Vector3 up = q * Vector3(0, 1, 0);
    // forward = (cos x sin y, -sin x, cos x cos y); right.y = sin z cos x; up.y = cos z cos x.
    const float sinX = std::clamp(-forward.y, -1.0f, 1.0f);
    // The clamp on sinX matters here: rounding can push it just past 1, where asin returns NaN.
    const float x = std::asin(sinX);
    float y;
    float z;
    // The limit is reached at about 89.7 degrees of pitch. Beyond it cos x is nearly zero, and
    // both atan2 calls would be working on rounding noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(forward.x, forward.z);
        z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        z = 0;
        // Only the combined turn can be recovered: Euler(90, 30, 10) comes back as about (90, 20,
        // 0), which is the same rotation.
        y = std::atan2(-right.z, right.x);
    }
    return Vector3(WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < kEpsilon) return Quaternion(1, 0, 0, 0);
    const Vector3 f = forward / len;
    // The operand order fixes the handedness: up +Y and forward +Z give right +X. Swapping them
    // would mirror the basis.
    Vector3 r = glm::cross(up, f);
    // With forward straight up, the replacement cross product is (0, 0, -1) x (0, 1, 0) = (1, 0,
    // 0). The sign taken from f.y makes straight down give +X as well.
    if (glm::length(r) < kEpsilon) {
        // Forward along up: any right at a right angle will do; keep it stable.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, -f.y), f);
        if (glm::length(r) < kEpsilon) r = Vector3(1, 0, 0);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion target = b;
    // q and -q are the same rotation; flipping b when the dot product is negative picks the
    // shorter arc.
    if (glm::dot(a, b) < 0) target = -b;
    return glm::normalize(glm::slerp(a, target, t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion target = b;
    // Without the flip, components of opposite sign could nearly cancel around t = 0.5 and leave
    // almost nothing to normalise.
    if (glm::dot(a, b) < 0) target = -b;
    Quaternion r(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                 a.z + (target.z - a.z) * t);
    return glm::normalize(r);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The absolute value above makes q and -q count as equal. Angles under roughly 0.16 degrees
    // are reported as 0, since acos is too coarse that close to 1.
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

float Angle(const Vector3& a, const Vector3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0;
    const float c = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly prevents overshoot: 0 towards 10 in steps of 3 gives 3, 6, 9,
    // 10. A negative maxDelta moves away from the target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 to = target - current;
    const float dist = glm::length(to);
    // The test for zero distance still matters when maxDistance is negative, where the division
    // below would be 0 / 0.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + to / dist * maxDistance;
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds down, not towards zero, so negative input wraps upwards: Repeat(-1, 3) is -1 +
    // 3 = 2.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    // For t = 5 and length 3, r is 5 and the result is 3 - |5 - 3| = 1, on the way back down.
    return length - std::abs(r - length);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float LerpClamped(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 LerpClamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Color LerpClamped(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Works for a falling range too: a = 10, b = 0, value = 4 gives -6 / -10 = 0.6.
    return Clamp01((value - a) / (b - a));
}

}  // namespace tarnvale::engine
