#pragma once

#include <functional>

#include "platform/engine/Transform.h"

namespace tarnvale {

class TransformExtension {
public:
    static void SetPositionX(engine::Transform& t, float x);
    static void SetPositionY(engine::Transform& t, float y);
    static void SetPositionZ(engine::Transform& t, float z);
    static void SetPositionXY(engine::Transform& t, float x, float y);
    static void SetLocalPositionX(engine::Transform& t, float x);
    static void SetLocalPositionY(engine::Transform& t, float y);
    static void SetLocalPositionZ(engine::Transform& t, float z);
    static void SetLocalPositionXY(engine::Transform& t, float x, float y);

    // `root` and every descendant, depth first, each before its children,
    // children in order. Nothing when `action` is absent.
    static void DoForAllHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& action);
    // The same without `root` itself.
    static void DoForOnlyChilds(engine::Transform& root, const std::function<void(engine::Transform&)>& action);

    // Local position zero, then local scale one, then local rotation identity.
    static void ResetLocal(engine::Transform& t);
};

}  // namespace tarnvale
