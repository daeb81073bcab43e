#pragma once

#include <map>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class ControlPoint;

// A numbered chain of control points that enemies walk, from a spawn area
// to the altar. Numbers from 100 up serve other uses and are never drawn
// for a wave. Geometry works on the ground plane (x and z).
class Route final : public CachedComponent {
public:
    struct Settings {
        int routeNumber = 1;
        std::vector<engine::Ref<ControlPoint>> points;
    };
    void Configure(const Settings& settings);

    // Route 1 (or nothing) for a number no route holds.
    static Route* GetRoute(int number);
    // A game route other than lastNumber when there is one; the only one
    // when there is just one; 1 (logged) when the scene has none.
    static int GetRandomRouteNumber(int lastNumber);

    int RouteNumber() const { return routeNumber_; }
    void SetRouteNumber(int number);

    int GetCount() const { return static_cast<int>(points_.size()); }
    // A spot around the point at the index clamped to the chain.
    engine::Vector3 GetPoint(int index);
    // False, with the last point, for an index past the end.
    [[nodiscard]] bool GetPoint(engine::Vector3& point, int index);
    int GetNearestNextPoint(const engine::Vector3& position) const;
    void SkipPartOfRoute(const engine::Vector3& position, float partOfRoute, engine::Vector3& nextPosition,
                         int& indexPoint);

    static constexpr int kFirstNonGameRoute = 100;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The control point's own position (no spread).
    engine::Vector3 PointAt(int index) const;
    void Register();
    void Unregister();

    int routeNumber_ = 1;
    std::vector<engine::Ref<ControlPoint>> points_;
    bool registered_ = false;

    static inline engine::Static<std::map<int, engine::Ref<Route>>> routes_;
    static inline engine::Static<std::vector<int>> gameRouteNumbers_;
};

}  // namespace tarnvale
