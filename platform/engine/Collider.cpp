/*
 * Holds a collider's shape settings and tells the collision world when they change. Setters that
 * take numbers check them first, so a refused value changes nothing and notifies nobody. Changes
 * to the shape go through Reshaped, which bumps a version and then notifies; moving the centre or
 * switching the collider on or off notifies without a new shape version. The body pointer obtained
 * from JoinWorld is held until it is handed back to LeaveWorld.
 */
#include "platform/engine/Collider.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

// Shapes and axes by name; an unknown name fails the read, so the field keeps
// its default and the log says so.
namespace {
// Indexed by the enum's value in both directions, so the order must match ColliderShape: Box is 1
// and reads as the second name. A new shape needs its name at the same position.
constexpr const char* kShapeNames[] = {"Sphere", "Box", "Capsule"};
// Same rule, in the order of CapsuleAxis.
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};

template <class E, std::size_t N>
void WriteName(nlohmann::json& j, E value, const char* const (&names)[N]) {
    // The value is not range-checked, so it must be one of the enum's named values.
    j = names[static_cast<std::size_t>(value)];
}

template <class E, std::size_t N>
void ReadName(const nlohmann::json& j, E& value, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        // The type is tested before get_ref, which throws on a value that is not a string. The
        // match is exact, so "box" is not accepted for "Box".
        if (j.is_string() && j.get_ref<const std::string&>() == names[i]) {
            value = static_cast<E>(i);
            return;
        }
    }
    // Reached with the caller's value still unassigned.
    throw nlohmann::json::type_error::create(302, "not one of the names this field takes", &j);
}
}  // namespace

void to_json(nlohmann::json& j, ColliderShape shape) { WriteName(j, shape, kShapeNames); }
void from_json(const nlohmann::json& j, ColliderShape& shape) { ReadName(j, shape, kShapeNames); }
void to_json(nlohmann::json& j, CapsuleAxis axis) { WriteName(j, axis, kAxisNames); }
void from_json(const nlohmann::json& j, CapsuleAxis& axis) { ReadName(j, axis, kAxisNames); }

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Collider::Settings, shape, center, size, radius, height, direction,
                                                isTrigger)
TARNVALE_REGISTER_COMPONENT(Collider);

namespace {
// Zero passes, so a flat box or a zero radius is allowed; NaN and infinity do not.
bool NonNegative(float v) { return std::isfinite(v) && v >= 0; }
}  // namespace

bool Collider::Valid(const Settings& s) {
    // An enum can hold a number outside its named values through a cast, so the axis is compared
    // with each of the three.
    const bool axisKnown =
        s.direction == CapsuleAxis::X || s.direction == CapsuleAxis::Y || s.direction == CapsuleAxis::Z;
    return NonNegative(s.size.x) && NonNegative(s.size.y) && NonNegative(s.size.z) && NonNegative(s.radius) &&
           NonNegative(s.height) && axisKnown && std::isfinite(s.center.x) && std::isfinite(s.center.y) &&
           std::isfinite(s.center.z);
}

void Collider::Configure(const Settings& settings) {
    // All or nothing: one bad number rejects the whole set, including its valid fields.
    if (!Valid(settings)) {
        Log::Error("Collider: sizes must be finite and not negative; the collider keeps its shape");
        return;
    }
    settings_ = settings;
    Reshaped();
}

void Collider::SetShape(ColliderShape shape) {
    settings_.shape = shape;
    Reshaped();
}

void Collider::SetCenter(const Vector3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("Collider: a centre must be finite; ignored");
        return;
    }
    settings_.center = center;
    // Skips Reshaped because moving the centre leaves the dimensions as they were; the world is
    // told, but the shape version stays.
    detail::ColliderChanged(*this);
}

void Collider::SetSize(const Vector3& size) {
    if (!NonNegative(size.x) || !NonNegative(size.y) || !NonNegative(size.z)) {
        Log::Error("Collider: a box size must be finite and not negative; ignored");
        return;
    }
    settings_.size = size;
    Reshaped();
}

void Collider::SetRadius(float radius) {
    if (!NonNegative(radius)) {
        Log::Error("Collider: a radius must be finite and not negative; ignored");
        return;
    }
    settings_.radius = radius;
    Reshaped();
}

void Collider::SetHeight(float height) {
    if (!NonNegative(height)) {
        Log::Error("Collider: a height must be finite and not negative; ignored");
        return;
    }
    settings_.height = height;
    Reshaped();
}

void Collider::SetDirection(CapsuleAxis direction) {
    settings_.direction = direction;
    Reshaped();
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same flag again must not bump the version, or the world would rebuild its copy
    // for no change.
    if (settings_.isTrigger == trigger) return;
    settings_.isTrigger = trigger;
    Reshaped();  // the world pairs triggers differently
}

int Collider::Layer() const { return GetGameObject().Layer(); }

// The centre is stored in the object's own space, so this result follows the transform without any
// update here.
Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(settings_.center); }

void Collider::BeforeOnCreate() { body_ = detail::JoinWorld(*this); }

void Collider::AfterOnDestroy() {
    detail::LeaveWorld(body_);
    // Cleared so that no pointer is kept to a body already handed back.
    body_ = nullptr;
}

void Collider::Reshaped() {
    // The version goes up before the notice, so whoever reads it during the call already sees the
    // new number.
    ++shapeVersion_;
    detail::ColliderChanged(*this);
}

void Collider::OnEnable() { detail::ColliderChanged(*this); }

void Collider::OnDisable() {
    // Bumped only on switching off, and before the notice. A touch noted under incarnation 0 no
    // longer matches after an off and on, when the collider is at 1, even if it never moved.
    ++incarnation_;
    detail::ColliderChanged(*this);
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool ColliderRegistered() { return tarnvale_registered_Collider; }
}  // namespace tarnvale::engine::detail
