#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

namespace detail {
class CollisionWorld;
struct ColliderBody;  // the collision world's side of a collider (Physics.cpp)
}  // namespace detail

enum class ColliderShape { Sphere, Box, Capsule };

// The axis a capsule's height runs along, in the object's own space.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// In data by name ("Sphere", "Box", "Capsule"; "X", "Y", "Z").
void to_json(nlohmann::json& j, ColliderShape shape);
void from_json(const nlohmann::json& j, ColliderShape& shape);
void to_json(nlohmann::json& j, CapsuleAxis axis);
void from_json(const nlohmann::json& j, CapsuleAxis& axis);

// A collision volume on its object: its shape in the object's own space
// (scaled and placed by the transform), a trigger flag and the object's
// layer. Enabled is the component's own flag; a disabled collider, or one
// on an inactive object, is neither hit nor overlapped nor touched.
class Collider final : public Component {
public:
    struct Settings {
        ColliderShape shape = ColliderShape::Box;
        Vector3 center{0, 0, 0};
        Vector3 size{1, 1, 1};  // box
        float radius = 0.5f;    // sphere and capsule
        float height = 2.0f;    // capsule, end to end
        CapsuleAxis direction = CapsuleAxis::Y;
        bool isTrigger = false;
    };
    void Configure(const Settings& settings);

    ColliderShape Shape() const { return settings_.shape; }
    void SetShape(ColliderShape shape);
    Vector3 Center() const { return settings_.center; }
    void SetCenter(const Vector3& center);
    Vector3 Size() const { return settings_.size; }
    // Negative extents are logged and ignored.
    void SetSize(const Vector3& size);
    float Radius() const { return settings_.radius; }
    void SetRadius(float radius);
    float Height() const { return settings_.height; }
    void SetHeight(float height);
    CapsuleAxis Direction() const { return settings_.direction; }
    void SetDirection(CapsuleAxis direction);
    bool IsTrigger() const { return settings_.isTrigger; }
    void SetIsTrigger(bool trigger);
    int Layer() const;

    // Centre of the volume in world space.
    Vector3 WorldCenter() const;

    // Bumped whenever the shape's dimensions change, so the collision
    // world rebuilds its copy.
    std::uint32_t ShapeVersion() const { return shapeVersion_; }
    // Bumped when the collider is switched off, so its touches end and a
    // switch back on starts new ones.
    std::uint32_t Incarnation() const { return incarnation_; }

protected:
    void BeforeOnCreate() override;
    void AfterOnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::CollisionWorld;
    static bool Valid(const Settings& settings);
    void Reshaped();

    Settings settings_;
    detail::ColliderBody* body_ = nullptr;
    std::uint32_t shapeVersion_ = 0;
    std::uint32_t incarnation_ = 0;
};

}  // namespace tarnvale::engine
