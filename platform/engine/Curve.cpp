/*
 * Evaluates keyed curves and converts them to and from JSON. The constructor and AddKey both sort
 * the keys by time, and Evaluate depends on that order for its end checks and its binary search.
 */
#include "platform/engine/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace tarnvale::engine {

void to_json(nlohmann::json& j, const CurveKey& key) {
    j = {{"time", key.time}, {"value", key.value}, {"inTangent", key.inTangent}, {"outTangent", key.outTangent}};
}

void from_json(const nlohmann::json& j, CurveKey& key) {
    // Missing fields keep their zero defaults. Reading into a local first leaves the caller's key
    // untouched if a field of the wrong type throws.
    CurveKey read;
    read.time = j.value("time", read.time);
    read.value = j.value("value", read.value);
    read.inTangent = j.value("inTangent", read.inTangent);
    read.outTangent = j.value("outTangent", read.outTangent);
    key = read;
}

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Sort(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // From (0, 0) to (2, 6) the slope is 3; equal times give 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void Curve::AddKey(const CurveKey& key) {
    keys_.push_back(key);
    Sort();
}

void Curve::Sort() {
    // Stable, so keys sharing a time keep the order they were added in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // NaN reads as the first key. Together with the next check this leaves t strictly inside the
    // range, so the search below finds a key on both sides.
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The pair of keys around t: the first key later than t and the one before it.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // the line from (0, 0) to (2, 6) at t = 1, s is 0.5 and the terms are 0 + 0.75 + 3 - 0.75 = 3.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void to_json(nlohmann::json& j, const Curve& curve) { j = curve.Keys(); }

void from_json(const nlohmann::json& j, Curve& curve) { curve = Curve(j.get<std::vector<CurveKey>>()); }

}  // namespace tarnvale::engine
