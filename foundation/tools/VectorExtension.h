/*
 * Converts between the engine's two-, three- and four-component vectors: widening takes the
 * missing components from the caller, narrowing drops the trailing ones without dividing by w, and
 * the swap exchanges x and y.
 */
#pragma once

#include "platform/engine/Math.h"

namespace tarnvale {

class VectorExtension {
public:
    static engine::Vector3 ToVector3(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector4 ToVector4(const engine::Vector2& v, float z, float w) { return {v.x, v.y, z, w}; }
    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector4 ToVector4(const engine::Vector3& v, float w) { return {v.x, v.y, v.z, w}; }
    static engine::Vector2 ToVector2(const engine::Vector4& v) { return {v.x, v.y}; }
    static engine::Vector3 ToVector3(const engine::Vector4& v) { return {v.x, v.y, v.z}; }
    static engine::Vector2 GetSwap(const engine::Vector2& v) { return {v.y, v.x}; }
};

}  // namespace tarnvale
