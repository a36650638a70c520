#pragma once
// Mesh: triangles as data (positions, normals, texture coordinates, indices), and the built-in
// primitive shapes generated once and shared.
//
// Primitive sizes, centred on the origin: Cube 1 x 1 x 1; Sphere radius 0.5; Cylinder radius
// 0.5 and height 2 along y; Capsule radius 0.5 and height 2 along y; Plane 10 x 10 and Disc
// radius 0.5, both in the x-z plane facing +y. Triangles wind counter-clockwise seen from
// outside; every index is below vertexCount().
//
// A mesh may colour its vertices (a low-poly figure of several colours drawn at once); the
// material's colour multiplies them. A mesh may also smooth its own outline where it is seen
// against what lies behind it (edges): each vertex says how far inside the outline it lies,
// and vertices below zero lie on a thin fringe beyond it, which the renderer fades out within
// a pixel of the outline. That smooths the outline on every renderer, multisampling or none.
// Meshes made in code are registered by name in
// AssetLibrary<const Mesh>, and a scene's mesh field names a primitive or one of those.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldCodec.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Plane, Disc, Capsule };

template <>
struct EnumNames<PrimitiveType> {
    using P = PrimitiveType;
    static constexpr std::array table{
        EnumName<P>{P::Cube, "Cube"},         EnumName<P>{P::Sphere, "Sphere"},
        EnumName<P>{P::Cylinder, "Cylinder"}, EnumName<P>{P::Plane, "Plane"},
        EnumName<P>{P::Disc, "Disc"},         EnumName<P>{P::Capsule, "Capsule"},
    };
};

struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // one per position, unit length
    std::vector<glm::vec2> uvs;          // one per position, in 0..1
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<glm::vec3> colors;       // one per position, or none (white)
    // One per position, or none (an outline left as rasterised): how far inside the outline,
    // in any unit but one over the mesh, changing linearly across each triangle; below zero
    // on the fringe.
    std::vector<float> edges;
    static constexpr const char* kAssetKind = "mesh";

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    // The shared mesh of a primitive, generated on first use.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

// "Cube", "Sphere", "Cylinder", "Plane", "Disc", "Capsule"; nullopt for anything else.
std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name);

// A scene field holding a mesh names a primitive or a registered mesh.
template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
    static void Read(const Value& v, FieldContext& ctx, std::shared_ptr<const Mesh>& out);
};

}  // namespace engine
