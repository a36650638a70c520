#include "engine/physics/Overlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct Segment {
    glm::vec3 a;
    glm::vec3 b;
};

// Spheres are capsules whose segment is a point.
Segment SegmentOf(const WorldShape& s) {
    if (s.geometry.kind != ColliderShape::Kind::Capsule) {
        return {s.center, s.center};
    }
    const float half = std::max(0.0f, s.geometry.height * 0.5f - s.geometry.radius);
    const glm::vec3 along = s.axes[s.geometry.direction] * half;
    return {s.center - along, s.center + along};
}

float Length2(const glm::vec3& v) {
    return glm::dot(v, v);
}

// Squared distance between two segments (a point is a segment of no length).
float SegmentDistance2(const Segment& s1, const Segment& s2) {
    const glm::vec3 d1 = s1.b - s1.a;
    const glm::vec3 d2 = s2.b - s2.a;
    const glm::vec3 r = s1.a - s2.a;
    const float a = Length2(d1);
    const float e = Length2(d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a == 0.0f && e == 0.0f) {
        return Length2(r);
    }
    if (a == 0.0f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e == 0.0f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return Length2((s1.a + d1 * s) - (s2.a + d2 * t));
}

// Squared distance from a point to a box centred at the origin (box space).
float PointBoxDistance2(const glm::vec3& p, const glm::vec3& half) {
    return Length2(p - glm::clamp(p, -half, half));
}

// The point of a segment nearest a box centred at the origin (box space). Along the segment the
// distance is a convex piecewise quadratic whose pieces end where a coordinate crosses a face's
// plane: the nearest of each piece's least point is the answer.
glm::vec3 NearestToBox(const Segment& s, const glm::vec3& half) {
    const glm::vec3 d = s.b - s.a;
    if (d == glm::vec3(0.0f)) {
        return s.a;
    }
    std::array<float, 8> cuts{0.0f, 1.0f};  // in ascending order
    std::size_t count = 2;
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0.0f) {
            continue;
        }
        for (const float plane : {-half[k], half[k]}) {
            const float t = (plane - s.a[k]) / d[k];
            if (t > 0.0f && t < 1.0f) {
                std::size_t at = count++;
                for (; at > 0 && cuts[at - 1] > t; --at) {
                    cuts[at] = cuts[at - 1];
                }
                cuts[at] = t;
            }
        }
    }
    glm::vec3 nearest = s.a;
    float best = PointBoxDistance2(s.a, half);
    const auto consider = [&](float t) {
        const glm::vec3 p = s.a + d * t;
        if (const float d2 = PointBoxDistance2(p, half); d2 < best) {
            best = d2;
            nearest = p;
        }
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float t0 = cuts[i];
        const float t1 = cuts[i + 1];
        const glm::vec3 mid = s.a + d * ((t0 + t1) * 0.5f);
        float num = 0.0f;
        float den = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float plane = std::clamp(mid[k], -half[k], half[k]);
            if (plane != mid[k]) {
                num += (s.a[k] - plane) * d[k];
                den += d[k] * d[k];
            }
        }
        consider(den > 0.0f ? std::clamp(-num / den, t0, t1) : t0);
        consider(t1);
    }
    return nearest;
}

// A sphere of radius r at p (box space) against the box of half extents `half` whose edges and
// corners are rounded by `margin`. Beside a face the test is on that face's plane itself, so a
// sphere resting on a face touches it exactly, whatever the margin.
bool SphereMeetsRoundedBox(const glm::vec3& p, const glm::vec3& half, float margin, float r) {
    float beyondCore2 = 0.0f;
    int facesPassed = 0;
    int face = 0;
    for (int k = 0; k < 3; ++k) {
        const float out = std::fabs(p[k]) - (half[k] - margin);
        if (out > 0.0f) {
            beyondCore2 += out * out;
            ++facesPassed;
            face = k;
        }
    }
    if (facesPassed == 1) {
        return std::fabs(p[face]) - half[face] < r;
    }
    const float reach = r + margin;
    return beyondCore2 < reach * reach;
}

// Separating axes: the boxes overlap unless some axis has their projections at least touching
// apart. Edge-pair axes of parallel edges are no axes (the face axes cover them).
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 ha = a.geometry.halfExtents;
    const glm::vec3 hb = b.geometry.halfExtents;
    const glm::vec3 between = b.center - a.center;
    const auto separated = [&](const glm::vec3& axis) {
        float ra = 0.0f;
        float rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += ha[k] * std::fabs(glm::dot(a.axes[k], axis));
            rb += hb[k] * std::fabs(glm::dot(b.axes[k], axis));
        }
        return std::fabs(glm::dot(between, axis)) >= ra + rb;
    };
    for (int k = 0; k < 3; ++k) {
        if (separated(a.axes[k]) || separated(b.axes[k])) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            if (Length2(axis) > 1.0e-12f && separated(axis)) {
                return false;
            }
        }
    }
    return true;
}

float RadiusOf(const WorldShape& s) {
    return s.geometry.kind == ColliderShape::Kind::Box ? 0.0f : s.geometry.radius;
}

}  // namespace

float BoxMargin(const glm::vec3& halfExtents) {
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return std::min(0.04f, 0.1f * thinnest);
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    const bool boxA = a.geometry.kind == ColliderShape::Kind::Box;
    const bool boxB = b.geometry.kind == ColliderShape::Kind::Box;
    if (boxA && boxB) {
        return BoxesOverlap(a, b);
    }
    if (boxA || boxB) {
        const WorldShape& box = boxA ? a : b;
        const WorldShape& round = boxA ? b : a;
        const Segment world = SegmentOf(round);
        // Into box space: the axes are a rotation, so their transpose is the inverse.
        const glm::mat3 toBox = glm::transpose(box.axes);
        const Segment local{toBox * (world.a - box.center), toBox * (world.b - box.center)};
        const glm::vec3& half = box.geometry.halfExtents;
        const float margin = BoxMargin(half);
        const glm::vec3 core = half - glm::vec3(margin);
        return SphereMeetsRoundedBox(NearestToBox(local, core), half, margin, RadiusOf(round));
    }
    const float r = RadiusOf(a) + RadiusOf(b);
    return SegmentDistance2(SegmentOf(a), SegmentOf(b)) < r * r;
}

glm::vec3 BoundingHalfExtents(const WorldShape& s) {
    if (s.geometry.kind == ColliderShape::Kind::Box) {
        const glm::vec3& h = s.geometry.halfExtents;
        return glm::abs(s.axes[0]) * h.x + glm::abs(s.axes[1]) * h.y + glm::abs(s.axes[2]) * h.z;
    }
    const Segment seg = SegmentOf(s);
    return glm::abs(seg.b - seg.a) * 0.5f + glm::vec3(s.geometry.radius);
}

}  // namespace engine
