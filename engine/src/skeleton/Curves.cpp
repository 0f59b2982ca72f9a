// Sampling keyed values: linear, stepped and absolute cubic bezier segments.
#include <engine/SkeletonAnimation.h>

#include <algorithm>

namespace engine {
namespace {

// Halving the parameter range this often resolves a segment to about 1e-7 of its length.
constexpr int kBisections = 24;

float cubic(float s, float p0, float p1, float p2, float p3) {
    const float u = 1 - s;
    return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
}

// The curve's value at `time`: solve x(s) = time by bisection (x rises with s for exported
// curves), then y(s).
float bezierAt(const Curve& c, float time, float t0, float v0, float t1, float v1) {
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float mid = (low + high) / 2;
        if (cubic(mid, t0, c.cx1, c.cx2, t1) < time) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return cubic((low + high) / 2, v0, c.cy1, c.cy2, v1);
}

}  // namespace

int keyAt(std::span<const float> times, float time) {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(after - times.begin()) - 1;
}

bool KeyedValues::sample(float time, std::span<float> out) const {
    const int key = keyAt(times, time);
    if (key < 0) return false;
    const auto n = static_cast<std::size_t>(channels);
    const auto k = static_cast<std::size_t>(key);
    const float* v = values.data() + k * n;
    if (k + 1 == times.size()) {
        std::copy_n(v, n, out.begin());
        return true;
    }
    // times[k] <= time < times[k + 1], so the segment has a length.
    const float t0 = times[k];
    const float t1 = times[k + 1];
    const float p = (time - t0) / (t1 - t0);
    for (std::size_t j = 0; j < n; ++j) {
        const float v0 = v[j];
        const float v1 = v[n + j];
        const Curve& curve = curves[k * n + j];
        switch (curve.kind) {
            case CurveKind::Linear:
                out[j] = v0 + (v1 - v0) * p;
                break;
            case CurveKind::Stepped:
                out[j] = v0;
                break;
            case CurveKind::Bezier:
                out[j] = bezierAt(curve, time, t0, v0, t1, v1);
                break;
        }
    }
    return true;
}

}  // namespace engine
