/*
 * Builds the primitive meshes in code and turns mesh names in scene fields into shared meshes. The
 * shape builders append vertices and indices through AddGrid, AddRevolution and AddCap, which
 * number from the vertices already present, so several parts can go into one mesh. Mesh::Primitive
 * builds a shape on its first request, names it and caches it; later requests get the same const
 * object. The codec tries primitives first, then the AssetLibrary.
 */
#include "engine/graphics/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/AssetLibrary.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Shared by the revolved walls and the caps, so that a cylinder's cap rims meet its side vertex
// for vertex.
constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole on a sphere

void AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// Splits the quad along a-c. The corners must go round so that (b - a) x (c - a) points along the
// outward normal; the other order would turn the face inside out.
void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid of (columns + 1) x (rows + 1) vertices from `point(u, v)` with u, v in 0..1, joined into
// quads; `point` also gives the normal. Seen from outside, u runs right and v runs up.
template <class F>
void AddGrid(Mesh& m, int columns, int rows, F point) {
    // Taken before any vertex is added, so the indices below stay right when the mesh already
    // holds other parts. Columns and rows must be at least 1, since both are divisors.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(columns),
                               static_cast<float>(j) / static_cast<float>(rows)};
            const auto [p, n] = point(uv.x, uv.y);
            AddVertex(m, p, n, uv);
        }
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // In a 1 x 1 grid with base 4 the stride is 2, so the quad is 4, 5, 7, 6.
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            AddQuad(m, a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

struct PointNormal {
    glm::vec3 p;
    glm::vec3 n;
};

// A disc of `radius` at height y, facing up (+1) or down (-1).
void AddCap(Mesh& m, float y, float radius, float facing) {
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    const glm::vec3 n{0.0f, facing, 0.0f};
    AddVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    // The rim has kSegments + 1 vertices, the last on top of the first, so the final triangle can
    // use centre + i + 2 without wrapping: for i = 23 that is centre + 25, the last one added.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float x = std::cos(a), z = std::sin(a);
        AddVertex(m, {x * radius, y, z * radius}, n, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
    }
    for (std::uint32_t i = 0; i < kSegments; ++i) {
        // Seen from above, increasing angle runs clockwise (x to z), so swap for the upper cap.
        if (facing > 0.0f) {
            m.indices.insert(m.indices.end(), {centre, centre + i + 2, centre + i + 1});
        } else {
            m.indices.insert(m.indices.end(), {centre, centre + i + 1, centre + i + 2});
        }
    }
}

// A surface of revolution about y: `profile(v)` gives (radius, y, normal radial part, normal y).
template <class F>
void AddRevolution(Mesh& m, int rows, F profile) {
    // The columns at u = 0 and u = 1 share positions but not u, which lets a texture wrap once
    // round without running backwards across the last segment.
    AddGrid(m, kSegments, rows, [&](float u, float v) {
        const glm::vec4 r = profile(v);
        // Going round with -angle keeps u running right when seen from outside.
        const float a = -2.0f * kPi * u;
        const float x = std::cos(a), z = std::sin(a);
        return PointNormal{{r.x * x, r.y, r.x * z},
                           glm::normalize(glm::vec3{r.z * x, r.w, r.z * z})};
    });
}

Mesh MakeCube() {
    Mesh m;
    // Each face: normal, and the directions of u and v seen from outside.
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
    }};
    // The faces share no vertices, giving 24 in all, because each corner needs a separate normal
    // for each of its three faces.
    for (const auto& face : faces) {
        const glm::vec3 n = face[0], u = face[1], v = face[2];
        AddGrid(m, 1, 1, [&](float s, float t) {
            // For the first face, s = t = 0 gives (0.5, -0.5, 0.5), a corner of a unit cube
            // centred on the origin.
            return PointNormal{0.5f * n + (s - 0.5f) * u + (t - 0.5f) * v, n};
        });
    }
    return m;
}

Mesh MakeSphere() {
    Mesh m;
    AddRevolution(m, kRings, [](float v) {
        // Runs from -90 degrees at the bottom pole to +90 at the top. For a sphere the normal is
        // the position's direction, so the same r and y serve both at radius 0.5.
        const float polar = kPi * (v - 0.5f);
        const float r = std::cos(polar), y = std::sin(polar);
        return glm::vec4{0.5f * r, 0.5f * y, r, y};
    });
    return m;
}

Mesh MakeCylinder() {
    Mesh m;
    AddRevolution(m, 1, [](float v) { return glm::vec4{0.5f, 2.0f * v - 1.0f, 1.0f, 0.0f}; });
    // The caps bring their own vertices with vertical normals, which keeps the edge sharp against
    // the radial normals of the side.
    AddCap(m, 1.0f, 0.5f, 1.0f);
    AddCap(m, -1.0f, 0.5f, -1.0f);
    return m;
}

Mesh MakeCapsule() {
    Mesh m;
    // Lower hemisphere (v 0..0.25 of the rows), the straight side, upper hemisphere.
    constexpr int half = kRings / 2;
    // With half = 8 there are 17 rows: 0 to 8 form the lower hemisphere, 8 to 9 the side and 9 to
    // 17 the upper one, for a height of 2. The formulas agree where they join (radius 0.5, y -0.5
    // or 0.5), so rounding in row cannot open a gap.
    AddRevolution(m, kRings + 1, [](float v) {
        const float row = v * static_cast<float>(2 * half + 1);
        if (row <= static_cast<float>(half)) {
            const float polar = 0.5f * kPi * (row / static_cast<float>(half) - 1.0f);
            return glm::vec4{0.5f * std::cos(polar), -0.5f + 0.5f * std::sin(polar),
                             std::cos(polar), std::sin(polar)};
        }
        if (row >= static_cast<float>(half + 1)) {
            const float polar =
                0.5f * kPi * (row - static_cast<float>(half + 1)) / static_cast<float>(half);
            return glm::vec4{0.5f * std::cos(polar), 0.5f + 0.5f * std::sin(polar), std::cos(polar),
                             std::sin(polar)};
        }
        return glm::vec4{0.5f, row - static_cast<float>(half) - 0.5f, 1.0f, 0.0f};
    });
    return m;
}

Mesh MakePlane() {
    Mesh m;
    AddGrid(m, 10, 10, [](float u, float v) {
        // z falls as v rises, which makes the winding face up, matching the normal.
        return PointNormal{{10.0f * u - 5.0f, 0.0f, 5.0f - 10.0f * v}, {0.0f, 1.0f, 0.0f}};
    });
    return m;
}

Mesh MakeDisc() {
    Mesh m;
    AddCap(m, 0.0f, 0.5f, 1.0f);
    return m;
}

}  // namespace

std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name) {
    return EnumValueOf<PrimitiveType>(name);
}

namespace {
struct PrimitiveMeshes {
    std::array<std::shared_ptr<const Mesh>, EnumNames<PrimitiveType>::table.size()> meshes;
};
}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    auto& cache = ProcessState::Lasting<PrimitiveMeshes>().meshes;
    const auto index = static_cast<std::size_t>(type);
    if (!cache[index]) {
        Mesh m;
        // A new PrimitiveType needs a case here; without one an empty mesh would be cached under
        // its name.
        switch (type) {
            case PrimitiveType::Cube:
                m = MakeCube();
                break;
            case PrimitiveType::Sphere:
                m = MakeSphere();
                break;
            case PrimitiveType::Cylinder:
                m = MakeCylinder();
                break;
            case PrimitiveType::Plane:
                m = MakePlane();
                break;
            case PrimitiveType::Disc:
                m = MakeDisc();
                break;
            case PrimitiveType::Capsule:
                m = MakeCapsule();
                break;
        }
        m.name = std::string(EnumNameOf(type));
        cache[index] = std::make_shared<const Mesh>(std::move(m));
    }
    return cache[index];
}

void FieldCodec<std::shared_ptr<const Mesh>>::Read(const Value& v, FieldContext& ctx,
                                                   std::shared_ptr<const Mesh>& out) {
    if (v.isNull()) {
        out = nullptr;
        return;
    }
    ctx.Expect(v, Value::Kind::String);
    // Primitive names win, so a registered mesh called "Cube" cannot be reached from a scene
    // field.
    if (const auto type = ParsePrimitiveType(v.asString())) {
        out = Mesh::Primitive(*type);
        return;
    }
    out = AssetLibrary<const Mesh>::Find(v.asString());
    // An unknown name is reported as an error; only an explicit null means no mesh.
    if (!out) {
        ctx.Fail("unknown mesh '" + v.asString() +
                 "' (expected Cube, Sphere, Cylinder, Plane, Disc, Capsule or a mesh the game "
                 "registered)");
    }
}

}  // namespace engine
