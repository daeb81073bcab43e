#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarnvale::engine {

// One key of a curve: where it is, and the slopes going in and coming out.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

// A keyed curve, cubic Hermite between neighbouring keys and flat beyond the
// first and the last key. A non-finite tangent holds the left key's value up
// to the next key (a step). No keys reads 0.
class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    void AddKey(const CurveKey& key);
    // Time of the last key (0 with none).
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    void Sort();
    std::vector<CurveKey> keys_;
};

// In data a curve is its list of keys: [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...].
void to_json(nlohmann::json& j, const CurveKey& key);
void from_json(const nlohmann::json& j, CurveKey& key);
void to_json(nlohmann::json& j, const Curve& curve);
void from_json(const nlohmann::json& j, Curve& curve);

}  // namespace tarnvale::engine
