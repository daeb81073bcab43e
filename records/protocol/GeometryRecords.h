/*
 * Holds records for vectors, a rotation, a colour, a transform and three collider shapes, each
 * with an integer type key and a Fields() tuple of member pointers, so generic code can visit the
 * members without naming them. The vector, quaternion and colour records copy their floats to and
 * from the engine's types. The transform and the colliders have no such conversion; they refer to
 * vector and quaternion records through ProtoRef. The type keys run from 12 to 20 with no repeat.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/engine/Math.h"
#include "records/codec/ProtoTypes.h"

namespace tarnvale {

struct ProtoVector2 final {
    static constexpr int kTypeKey = 12;
    float x = 0;
    float y = 0;

    // The constructors below suppress the implicit default one, so it is asked for here; the
    // member initialisers then give (0, 0).
    ProtoVector2() = default;
    ProtoVector2(float xArg, float yArg) : x(xArg), y(yArg) {}
    // Explicit, so an engine vector becomes a record only where the code says so.
    explicit ProtoVector2(const engine::Vector2& v) : x(v.x), y(v.y) {}
    engine::Vector2 ToEngine() const { return {x, y}; }

    static constexpr auto Fields() {
        using S = ProtoVector2;
        // Built from member pointers, so it needs no instance; applied to a record holding (3, 4),
        // the entries give 3 and then 4.
        return std::tuple{&S::x, &S::y};
    }
};

struct ProtoVector3 final {
    static constexpr int kTypeKey = 13;
    float x = 0;
    float y = 0;
    float z = 0;

    // ProtoTransform relies on this one: its MakeProto calls for the vector members pass no
    // arguments.
    ProtoVector3() = default;
    ProtoVector3(float xArg, float yArg, float zArg) : x(xArg), y(yArg), z(zArg) {}
    explicit ProtoVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 ToEngine() const { return {x, y, z}; }

    static constexpr auto Fields() {
        using S = ProtoVector3;
        return std::tuple{&S::x, &S::y, &S::z};
    }
};

struct ProtoVector4 final {
    static constexpr int kTypeKey = 14;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    ProtoVector4() = default;
    ProtoVector4(float xArg, float yArg, float zArg, float wArg) : x(xArg), y(yArg), z(zArg), w(wArg) {}
    explicit ProtoVector4(const engine::Vector4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    engine::Vector4 ToEngine() const { return {x, y, z, w}; }

    static constexpr auto Fields() {
        using S = ProtoVector4;
        return std::tuple{&S::x, &S::y, &S::z, &S::w};
    }
};

// Starts as the identity rotation.
struct ProtoQuaternion final {
    static constexpr int kTypeKey = 15;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    ProtoQuaternion() = default;
    ProtoQuaternion(float xArg, float yArg, float zArg, float wArg) : x(xArg), y(yArg), z(zArg), w(wArg) {}
    explicit ProtoQuaternion(const engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    // The engine constructor is given w first, while the record keeps w last: the identity (0, 0,
    // 0, 1) is passed as (1, 0, 0, 0). Passing the members in record order would put x in the
    // place of w.
    engine::Quaternion ToEngine() const { return engine::Quaternion(w, x, y, z); }

    static constexpr auto Fields() {
        using S = ProtoQuaternion;
        return std::tuple{&S::x, &S::y, &S::z, &S::w};
    }
};

// Starts as opaque white.
struct ProtoColor final {
    static constexpr int kTypeKey = 16;
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    ProtoColor() = default;
    ProtoColor(float rArg, float gArg, float bArg, float aArg) : r(rArg), g(gArg), b(bArg), a(aArg) {}
    // A named function does the job of the explicit engine constructor that the vector and
    // quaternion records have.
    static ProtoColor FromEngine(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
    engine::Color ToEngine() const { return {r, g, b, a}; }

    static constexpr auto Fields() {
        using S = ProtoColor;
        return std::tuple{&S::r, &S::g, &S::b, &S::a};
    }
};

// Every member starts as its own new record; the scale starts at (0, 0, 0).
struct ProtoTransform final {
    static constexpr int kTypeKey = 17;
    ProtoRef<ProtoVector3> position = MakeProto<ProtoVector3>();
    ProtoRef<ProtoVector3> localPosition = MakeProto<ProtoVector3>();
    ProtoRef<ProtoQuaternion> rotation = MakeProto<ProtoQuaternion>();
    ProtoRef<ProtoQuaternion> localRotation = MakeProto<ProtoQuaternion>();
    ProtoRef<ProtoVector3> localScale = MakeProto<ProtoVector3>();
    // Nothing in this record ties the angles to localRotation; a change to one leaves the other as
    // it was.
    ProtoRef<ProtoVector3> localEulerAngles = MakeProto<ProtoVector3>();

    static constexpr auto Fields() {
        using S = ProtoTransform;
        // These point to the ProtoRef members, so a visitor gets a reference to a record here, not
        // the floats inside it.
        return std::tuple{&S::position,      &S::localPosition, &S::rotation,
                          &S::localRotation, &S::localScale,    &S::localEulerAngles};
    }
};

// The colliders can be written, and read into an existing instance, but the
// reader never makes one itself.
struct ProtoBoxCollider final {
    static constexpr int kTypeKey = 18;
    static constexpr bool kReaderCreates = false;
    bool isTrigger = false;
    // No vector is made here, unlike in ProtoTransform, so whoever fills a collider supplies the
    // center and the size.
    ProtoRef<ProtoVector3> center;
    ProtoRef<ProtoVector3> size;

    static constexpr auto Fields() {
        using S = ProtoBoxCollider;
        return std::tuple{&S::isTrigger, &S::center, &S::size};
    }
};

struct ProtoSphereCollider final {
    static constexpr int kTypeKey = 19;
    static constexpr bool kReaderCreates = false;
    bool isTrigger = false;
    ProtoRef<ProtoVector3> center;
    float radius = 0;

    static constexpr auto Fields() {
        using S = ProtoSphereCollider;
        return std::tuple{&S::isTrigger, &S::center, &S::radius};
    }
};

struct ProtoCapsuleCollider final {
    static constexpr int kTypeKey = 20;
    static constexpr bool kReaderCreates = false;
    bool isTrigger = false;
    ProtoRef<ProtoVector3> center;
    std::int32_t direction = 0;
    float height = 0;
    float radius = 0;

    static constexpr auto Fields() {
        using S = ProtoCapsuleCollider;
        return std::tuple{&S::isTrigger, &S::center, &S::direction, &S::height, &S::radius};
    }
};

}  // namespace tarnvale
