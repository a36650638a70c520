#pragma once
// Frustum: the part of the world a view projection shows, as six planes, and whether a
// bounding sphere can be seen in it. The renderer skips what cannot: in a long level most
// enemies stand far ahead of the camera or behind it, and the software renderer would still
// shade their vertices and clip every triangle, for the picture and for the sun's shadow map.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <array>

#include <glm/glm.hpp>

namespace engine {

struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// The smallest sphere around the box of `points`' extremes: not the tightest, but one pass and
// never too small.
template <typename Points>
Sphere BoundingSphere(const Points& points) {
    if (points.empty()) {
        return {};
    }
    glm::vec3 lo = points.front();
    glm::vec3 hi = points.front();
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f};
}

// `local` moved by `model`; a scale stretches the radius by the longest of its axes.
inline Sphere Transformed(const Sphere& local, const glm::mat4& model) {
    const float stretch =
        glm::max(glm::length(glm::vec3(model[0])),
                 glm::max(glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))));
    return {glm::vec3(model * glm::vec4(local.centre, 1.0f)), local.radius * stretch};
}

class Frustum {
  public:
    // The planes of clip space (-w <= x, y, z <= w) taken back to the world through the view
    // projection, each scaled so its normal has unit length.
    explicit Frustum(const glm::mat4& viewProj) {
        const glm::mat4 m = glm::transpose(viewProj);  // rows of viewProj as columns
        planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& p : planes_) {
            p /= glm::length(glm::vec3(p));
        }
    }

    // False only when the sphere lies wholly outside one of the planes: a sphere near a
    // corner may be kept although it is out of sight, which costs a little drawing, never a
    // missing object.
    bool MayShow(const Sphere& s) const {
        for (const glm::vec4& p : planes_) {
            if (glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius) {
                return false;
            }
        }
        return true;
    }

  private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
