/*
 * Keeps routes under their numbers in tables shared by all routes, and turns a position into a
 * place along a chain of points. Creation enters a route in the tables and destruction takes it
 * out; the static lookups read only those tables. For movement, GetNearestNextPoint finds the leg
 * closest to a unit and SkipPartOfRoute walks on from there.
 */
#include "units/ai/Route.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/ControlPoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Route::Settings, routeNumber, points)
TARNVALE_REGISTER_COMPONENT(Route);

namespace {
float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

// Leaves the shared tables alone, so it must run before OnCreate; a registered route changes its
// number through SetRouteNumber.
void Route::Configure(const Settings& settings) {
    routeNumber_ = settings.routeNumber;
    points_ = settings.points;
}

void Route::OnCreate() { Register(); }

void Route::OnDestroy() {
    Unregister();
    points_.clear();
}

void Route::Register() {
    // An entry whose reference reads as null counts as free and is overwritten.
    if (routes_->contains(routeNumber_) && routes_->at(routeNumber_)) {
        Console::Error("Route", "OnCreate()", GetGameObject().Name(), "route number", routeNumber_,
                       "is taken already; this route is left out");
        return;
    }
    (*routes_)[routeNumber_] = this;
    if (routeNumber_ < kFirstNonGameRoute) gameRouteNumbers_->push_back(routeNumber_);
    registered_ = true;
}

void Route::Unregister() {
    // A route refused as a duplicate does not own the entry under its number and must not erase
    // it.
    if (!registered_) return;
    routes_->erase(routeNumber_);
    std::erase(gameRouteNumbers_.Get(), routeNumber_);
    registered_ = false;
}

void Route::SetRouteNumber(int number) {
    if (number == routeNumber_) return;
    // The old entry has to go while routeNumber_ still holds the old number. A route outside the
    // tables just stores the new one, and one that moves to a taken number ends up unregistered.
    const bool wasRegistered = registered_;
    Unregister();
    routeNumber_ = number;
    if (wasRegistered) Register();
}

Route* Route::GetRoute(int number) {
    if (const auto found = routes_->find(number); found != routes_->end() && found->second) return found->second.Get();
    Console::DebugLog("Try get route by ", number, "index. Route doesn't exist!");
    const auto first = routes_->find(1);
    return first != routes_->end() ? first->second.Get() : nullptr;
}

int Route::GetRandomRouteNumber(int lastNumber) {
    const std::vector<int>& numbers = gameRouteNumbers_.Get();
    if (numbers.empty()) {
        Console::Error("Route", "GetRandomRouteNumber()", "the scene has no game route; route 1 is used");
        return 1;
    }
    if (numbers.size() == 1) return numbers.front();
    // An even draw among the others: the same odds as drawing again until
    // the number differs, without the loop.
    std::vector<int> others;
    // Two or more distinct numbers leave at least one here: from 1, 2 and 3 with lastNumber 2, the
    // draw is between 1 and 3.
    others.reserve(numbers.size());
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(others),
                 [lastNumber](int n) { return n != lastNumber; });
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

// The index is not checked and must lie within the chain; an empty reference reads as the origin.
engine::Vector3 Route::PointAt(int index) const {
    const engine::Ref<ControlPoint>& point = points_[static_cast<std::size_t>(index)];
    return point ? point->Position() : engine::Vector3(0, 0, 0);
}

engine::Vector3 Route::GetPoint(int index) {
    if (points_.empty()) {
        Console::Error("Route", "GetPoint()", GetGameObject().Name(), "has no points");
        return Position();
    }
    const int clamped = std::clamp(index, 0, GetCount() - 1);
    const engine::Ref<ControlPoint>& point = points_[static_cast<std::size_t>(clamped)];
    return point ? point->GetPosition() : PointAt(clamped);
}

bool Route::GetPoint(engine::Vector3& point, int index) {
    const int from = std::max(index, 0);
    if (from < GetCount()) {
        point = GetPoint(from);
        return true;
    }
    point = GetPoint(GetCount() - 1);
    return false;
}

// Returns the index of the closest leg's end, or 1 with fewer than two points. With points at x =
// 0, 10 and 20 and a unit at x = 4, the first leg has t = 0.4 and distance 0, so the result is 1.
int Route::GetNearestNextPoint(const engine::Vector3& p) const {
    float best = std::numeric_limits<float>::max();
    int result = 1;
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const engine::Vector3 a = PointAt(i);
        const engine::Vector3 b = PointAt(i + 1);
        // The projection works on the ground plane: heights of units and
        // points differ, and must not move the foot of the perpendicular.
        const engine::Vector2 ab(b.x - a.x, b.z - a.z);
        const engine::Vector2 ap(p.x - a.x, p.z - a.z);
        // Two points on the same ground spot give 0 / 0 here, a NaN that fails the range test
        // below, so such a leg counts only by its distance to b.
        const float t = glm::dot(ap, ab) / glm::dot(ab, ab);
        if (const float toB = SqrDistance(p, b); toB < best) {
            best = toB;
            result = i + 1;
        }
        if (t >= 0.0f && t <= 1.0f) {
            const engine::Vector3 foot = a + (b - a) * t;
            if (const float toFoot = SqrDistance(p, foot); toFoot < best) {
                best = toFoot;
                result = i + 1;
            }
        }
    }
    return result;
}

void Route::SkipPartOfRoute(const engine::Vector3& p, float partOfRoute, engine::Vector3& nextPosition,
                            int& indexPoint) {
    const int count = GetCount();
    if (count == 0) {
        indexPoint = 0;
        nextPosition = p;
        return;
    }
    // A single point makes the search return 1, which the minimum brings back to 0.
    const int i = std::min(GetNearestNextPoint(p), count - 1);
    if (i == count - 1 || i == 0) {
        indexPoint = i;
        nextPosition = GetPoint(i);
        return;
    }
    // The walk starts level with the unit on its current segment.
    const engine::Vector3 a = PointAt(i - 1);
    const engine::Vector3 b = PointAt(i);
    const engine::Vector2 ab(b.x - a.x, b.z - a.z);
    const engine::Vector2 ap(p.x - a.x, p.z - a.z);
    const float len = glm::dot(ab, ab);
    const float t = len > 0 ? std::clamp(glm::dot(ap, ab) / len, 0.0f, 1.0f) : 1.0f;
    engine::Vector3 cur = a + (b - a) * t;
    float rest = std::isfinite(partOfRoute) ? std::max(partOfRoute, 0.0f) : 0.0f;
    // With points at x = 0, 10, 20 and 30, a unit at 4 and partOfRoute 9, the first leg uses up 6
    // and the other 3 end at x = 13 with index 2.
    for (int j = i; j < count; ++j) {
        const engine::Vector3 target = PointAt(j);
        const float seg = std::sqrt(SqrDistance(cur, target));
        if (rest > seg) {
            cur = target;
            rest -= seg;
            continue;
        }
        indexPoint = j;
        // A leg of zero length gets here only when rest is 0, and must not be divided by.
        nextPosition = seg > 0 ? cur + (target - cur) * (rest / seg) : cur;
        return;
    }
    indexPoint = count - 1;
    nextPosition = GetPoint(count - 1);
}

}  // namespace tarnvale
