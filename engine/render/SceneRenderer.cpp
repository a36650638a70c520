#include "engine/render/SceneRenderer.h"

#include "GlApi.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlPlatform.h"
#include "engine/render/ShadowReach.h"

namespace engine {
namespace {

// One hardware-filtered shadow comparison (it blends 2 x 2 texels) gives edges about a pixel
// and a half wide at the default picture size: soft, with no visible steps, for a quarter of
// the fetches of a 2 x 2 pattern of them.
constexpr int kShadowMapSize = 1024;
// 24 bits: the software renderer compares 16-bit depth through a slower path (a fifth more
// instructions a frame in the largest level), for all that it saves in memory.
constexpr std::size_t kMaxParticles = 20000;

// Points the bound vertex array's attributes 0, 1, 2... at consecutive groups of floats of the
// given sizes, interleaved in one buffer.
void SetInterleavedFloats(std::initializer_list<GLint> sizes) {
    GLsizei stride = 0;
    for (GLint n : sizes) {
        stride += n * static_cast<GLsizei>(sizeof(float));
    }
    GLuint index = 0;
    std::size_t offset = 0;
    for (GLint n : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
        ++index;
        offset += static_cast<std::size_t>(n) * sizeof(float);
    }
}

// Lighting is worked out per vertex: the world's meshes are flat faces and smooth low-poly
// shapes lit by diffuse light only, where per-vertex light looks the same as per-pixel light, and
// the software renderer pays for every instruction of the fragment shader on each pixel. The
// fragment shader only picks between the colour in the sun and in shadow by the one shadow
// comparison, times the texture.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvScaleOffset;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec4 uColor;
uniform float uShadowStrength;
out vec2 vUv;
out vec3 vLit;
out vec3 vShaded;
out vec3 vShadow;
#ifdef EDGED
layout(location = 4) in float aEdge;
out float vEdge;
#endif
void main() {
#ifdef EDGED
    vEdge = aEdge;
#endif
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    float facing = max(dot(n, uTowardsSun), 0.0);
    // Lit faces come out at about the material's own colour, shaded ones clearly darker but
    // never murky: colours stay bright, as in a toy world. The colour in the sun and the one
    // in shadow are both worked out here, so a fragment only picks between them.
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * 0.75;
    vec3 sun = uSunColor * facing * 0.5;
    vec3 albedo = uColor.rgb * aColor;
    vLit = albedo * (ambient + sun);
    vShaded = albedo * (ambient + sun * (1.0 - uShadowStrength));
    // The sun's projection is orthographic (w = 1), so the map position interpolates exactly.
    vec3 p = (uLightViewProj * world).xyz * 0.5 + 0.5;
    vShadow = vec3(p.xy, p.z - mix(0.0025, 0.0008, facing));
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    gl_Position = uViewProj * world;
}
)";

// Compiled six times: with TEXTURED for materials with a texture, without it for the plain
// colours most of the world has, which then skip the texture fetch on every fragment; with
// IN_THE_SUN for pixels no shadow can reach, which skip the shadow map's; with EDGED for the
// fringes of smoothed outlines (Mesh::edges), blended over what lies behind, and in the sun:
// a fringe is a pixel wide, where a shadow's soft edge is not seen, and a long thin strip is
// shaded in whole blocks of pixels, a shadow-map look-up for each.
constexpr const char* kLitFragment = R"(
in vec2 vUv;
in vec3 vLit;
in vec3 vShaded;
in vec3 vShadow;
#ifdef EDGED
in float vEdge;
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
#ifdef IN_THE_SUN
    vec3 colour = vLit;
#else
    // Outside the map the border (depth 1) compares as lit.
    vec3 colour = mix(vShaded, vLit, texture(uShadowMap, vShadow));
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(min(colour * texel.rgb, vec3(1.0)), uColor.a * texel.a);
#else
    fragColor = vec4(min(colour, vec3(1.0)), uColor.a);
#endif
#ifdef EDGED
    // The share of the pixel inside the outline, from how far in it lies and how fast that
    // changes from one pixel to the next: a half at the outline, none a pixel beyond it.
    fragColor.a *= clamp(0.5 + vEdge / max(fwidth(vEdge), 1e-6), 0.0, 1.0);
#endif
}
)";

constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Back faces are never drawn: the world's meshes are closed or face the camera, and the
// software renderer would otherwise shade every hidden floor and far side before the depth test
// throws it away. Meshes wind counter-clockwise seen from outside; on screen they stay so under
// a right-handed view (a negative determinant, as the sun's has) and turn clockwise under a
// left-handed one, such as the game camera's.
void CullBackFaces(const glm::mat4& viewProj) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(glm::determinant(viewProj) > 0.0f ? GL_CW : GL_CCW);
}

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Where the camera looks at the ground (y = 0), or a point ahead of it when it looks up.
glm::vec3 PointOfInterest(const Camera& camera) {
    const glm::vec3 from = camera.transform().position();
    const glm::vec3 ahead = camera.transform().forward();
    if (ahead.y < -0.05f) {
        return from + ahead * std::min(-from.y / ahead.y, 60.0f);
    }
    return from + ahead * 10.0f;
}

}  // namespace

struct SceneRenderer::GpuMesh {
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei indexCount = 0;
    // The triangles of a mesh that smooths its outline: the solid ones first, drawn as any
    // other, then those of its fringe (a vertex beyond the outline), drawn blended.
    GLsizei solidCount = 0;
    bool edged = false;
    GLsizei Count(Part part) const {
        return part == Part::Whole ? indexCount
                                   : (part == Part::Solid ? solidCount : indexCount - solidCount);
    }
    const void* First(Part part) const {
        const std::size_t first = part == Part::Fringe ? static_cast<std::size_t>(solidCount) : 0;
        return reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
    }
    Sphere bounds;       // in the mesh's own space
    glm::vec3 lo{0.0f};  // its box, also in its own space
    glm::vec3 hi{0.0f};
    ~GpuMesh() {
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &vao);
    }
};

struct SceneRenderer::DrawItem {
    const GpuMesh* mesh;
    const Material* material;
    glm::mat4 model;
    float depth;  // along the camera's forward axis
    Opening opening;
    bool castsShadow;
    bool receivesShadow;
    Sphere bounds;  // in the world
    bool seen;      // may be in the camera's view
    bool inMap;     // drawn into the shadow map
    ScreenBox box;  // where it shows, when seen
};

namespace {

std::string Lit(const char* defines, const char* body) {
    return std::string("#version 330 core\n") + defines + body;
}

GlProgram LitProgram(const char* name, const char* defines) {
    return {name, Lit(defines, kLitVertex).c_str(), Lit(defines, kLitFragment).c_str()};
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      lit_{LitProgram("lit", ""), LitProgram("lit textured", "#define TEXTURED\n")},
      inTheSun_{LitProgram("in the sun", "#define IN_THE_SUN\n"),
                LitProgram("in the sun textured", "#define IN_THE_SUN\n#define TEXTURED\n")},
      edged_{LitProgram("edged", "#define EDGED\n#define IN_THE_SUN\n"),
             LitProgram("edged textured", "#define EDGED\n#define IN_THE_SUN\n#define TEXTURED\n")},
      depth_("shadow depth", kDepthVertex, kDepthFragment),
      particles_("particles", kParticleVertex, kParticleFragment) {
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_platform::ClampToFarthest();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    SetInterleavedFloats({3, 2, 4});  // position, corner, colour
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    meshes_.clear();
    glDeleteBuffers(1, &particleVbo_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

const SceneRenderer::GpuMesh& SceneRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // Meshes are shared and immutable once made: one upload per mesh for the run.
    auto& slot = meshes_[mesh.get()];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<GpuMesh>();
    slot->edged = !mesh->edges.empty() && mesh->edges.size() == mesh->vertexCount();
    std::vector<float> vertices;
    vertices.reserve(mesh->vertexCount() * 12);
    for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
        const glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0.0f);
        const glm::vec3 c = i < mesh->colors.size() ? mesh->colors[i] : glm::vec3(1.0f);
        vertices.insert(vertices.end(),
                        {mesh->positions[i].x, mesh->positions[i].y, mesh->positions[i].z, n.x, n.y,
                         n.z, uv.x, uv.y, c.r, c.g, c.b});
        if (slot->edged) {
            vertices.push_back(mesh->edges[i]);
        }
    }
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(2, slot->buffers);
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // The solid triangles first, then the fringe's: those with a vertex beyond the outline.
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> fringe;
    indices.reserve(mesh->indices.size());
    for (std::size_t t = 0; t + 3 <= mesh->indices.size(); t += 3) {
        const std::uint32_t* corners = mesh->indices.data() + t;
        const bool beyond = slot->edged && std::any_of(corners, corners + 3, [&](std::uint32_t v) {
                                return mesh->edges[v] < 0.0f;
                            });
        std::vector<std::uint32_t>& part = beyond ? fringe : indices;
        part.insert(part.end(), corners, corners + 3);
    }
    slot->solidCount = static_cast<GLsizei>(indices.size());
    indices.insert(indices.end(), fringe.begin(), fringe.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    if (slot->edged) {
        SetInterleavedFloats({3, 3, 2, 3, 1});  // position, normal, uv, colour, edge
    } else {
        SetInterleavedFloats({3, 3, 2, 3});
    }
    glBindVertexArray(0);
    slot->indexCount = static_cast<GLsizei>(mesh->indices.size());
    slot->bounds = BoundingSphere(mesh->positions);
    slot->lo = slot->hi = mesh->positions.empty() ? glm::vec3(0.0f) : mesh->positions.front();
    for (const glm::vec3& p : mesh->positions) {
        slot->lo = glm::min(slot->lo, p);
        slot->hi = glm::max(slot->hi, p);
    }
    return *slot;
}

void SceneRenderer::DrawShadowMap(const std::vector<DrawItem>& items,
                                  const glm::mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // The whole map: the software renderer clears whole tiles as it starts them, while a clear
    // of part of the map is a drawn rectangle of depth, dearer than the texels it spares.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    CullBackFaces(lightViewProj);
    depth_.Use();
    depth_.Set("uLightViewProj", lightViewProj);
    for (const DrawItem& item : items) {
        if (!item.inMap) {
            continue;
        }
        depth_.Set("uModel", item.model);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawParticles(World& world, const Camera& camera, const glm::mat4& viewProj) {
    const GraphicsSystem* graphics = world.GetSystem<GraphicsSystem>();
    if (!graphics) {
        return;
    }
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    std::vector<float> vertices;
    for (const Ref<ParticleSystem>& ref : graphics->particleSystems()) {
        const ParticleSystem* system = ref.get();
        if (!system) {
            continue;
        }
        for (const Particle& p : system->particles()) {
            if (vertices.size() >= kMaxParticles * 54) {
                break;
            }
            const float half = p.size * 0.5f;
            const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (const glm::vec2& c : corners) {
                const glm::vec3 at = p.position + (right * c.x + up * c.y) * half;
                vertices.insert(vertices.end(), {at.x, at.y, at.z, c.x, c.y, p.color.r, p.color.g,
                                                 p.color.b, p.color.a});
            }
        }
    }
    if (vertices.empty()) {
        return;
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particles_.Use();
    particles_.Set("uViewProj", viewProj);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 9));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

namespace {

void CollectRenderers(GameObject& object, std::vector<std::pair<MeshRenderer*, MeshFilter*>>& out) {
    if (!object.activeSelf()) {
        return;
    }
    MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (renderer && renderer->enabled() && filter && filter->mesh &&
        !filter->mesh->indices.empty()) {
        out.emplace_back(renderer, filter);
    }
    for (Transform* child : object.transform().children()) {
        CollectRenderers(child->gameObject(), out);
    }
}

}  // namespace

void SceneRenderer::DrawShadows(World& world) {
    items_.clear();
    camera_ = Camera::main();
    if (!camera_) {
        return;  // a world with no camera shows its sky, and its UI
    }
    static const Material kDefaultMaterial;
    std::vector<std::pair<MeshRenderer*, MeshFilter*>> found;
    for (GameObject* root : world.roots()) {
        if (!root->isPendingDestroy()) {
            CollectRenderers(*root, found);
        }
    }
    const glm::mat4 view = camera_->worldToCameraMatrix();
    viewProj_ = camera_->projectionMatrix() * view;
    const Frustum cameraSees(viewProj_);
    // The lowest point of what the camera may see: shadows fall no further down.
    std::optional<float> lowest;
    items_.reserve(found.size());
    for (auto [renderer, filter] : found) {
        const Material* material = renderer->sharedMaterial().get();
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const float depth = (view * model[3]).z;
        const Material& drawn = material ? *material : kDefaultMaterial;
        // Glass-like things cast no shadow, and an opening is no thing at all.
        const bool castsShadow = renderer->castShadows && drawn.color().a >= 1.0f &&
                                 renderer->opening != Opening::Cutter;
        const GpuMesh& mesh = Upload(filter->mesh);
        const Sphere bounds = Transformed(mesh.bounds, model);
        const bool seen = cameraSees.MayShow(bounds);
        if (seen) {
            const float low = HeightRange(mesh.lo, mesh.hi, model).first;
            lowest = std::min(lowest.value_or(low), low);
        }
        items_.push_back({&mesh,
                          &drawn,
                          model,
                          depth,
                          renderer->opening,
                          castsShadow,
                          renderer->receiveShadows,
                          bounds,
                          seen,
                          false,
                          {}});
    }
    if (!lowest) {
        return;  // nothing in view: no shadow is seen, and Draw draws none of the items
    }

    const glm::vec3 centre = PointOfInterest(*camera_);
    const glm::vec3 sun = glm::normalize(lighting.towardsSun);
    const glm::vec3 lightUp = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const float r = lighting.shadowRadius;
    lightViewProj_ =
        glm::ortho(-r, r, -r, r, 0.5f, 160.0f) * glm::lookAt(centre + sun * 60.0f, centre, lightUp);
    // Four texels more, for the filter's reach and the depth bias.
    const float grow = 4.0f * 2.0f * r / static_cast<float>(kShadowMapSize);
    const Frustum sunSees(lightViewProj_);
    reaches_.clear();
    for (DrawItem& item : items_) {
        const std::array<glm::vec3, 8> corners =
            WorldCorners(item.mesh->lo, item.mesh->hi, item.model);
        if (item.seen) {
            item.box = OnScreen(viewProj_, corners);
        }
        item.inMap = item.castsShadow && sunSees.MayShow(item.bounds);
        if (item.inMap) {
            reaches_.push_back(ShadowReach(viewProj_, corners, sun, *lowest, grow));
        }
    }
    DrawShadowMap(items_, lightViewProj_);
}

glm::vec3 SceneRenderer::background() const {
    if (!camera_) {
        return lighting.sky;
    }
    const Color& c = camera_->backgroundColor;
    return {c.r, c.g, c.b};
}

void SceneRenderer::Draw(World& world, int x, int y, int width, int height) {
    if (!camera_) {
        return;
    }
    glViewport(x, y, width, height);
    // What the camera cannot see is not drawn (its shadow may still be, above).
    std::erase_if(items_, [](const DrawItem& i) { return !i.seen; });

    // Openings first, as they decide where what lies within them shows; then the opaque
    // things near to far, so that the depth test spares the shading of what they hide, the
    // surfaces the openings cut last of them; then the fringes of smoothed outlines and the
    // translucent things far to near, so what is behind shows through.
    const auto firstDrawn =
        std::stable_partition(items_.begin(), items_.end(),
                              [](const DrawItem& i) { return i.opening == Opening::Cutter; });
    const auto firstClear = std::stable_partition(
        firstDrawn, items_.end(), [](const DrawItem& i) { return i.material->color().a >= 1.0f; });
    const auto firstCut = std::stable_partition(
        firstDrawn, firstClear, [](const DrawItem& i) { return i.opening != Opening::Cuttable; });
    const auto nearToFar = [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; };
    std::stable_sort(firstDrawn, firstCut, nearToFar);
    std::stable_sort(firstCut, firstClear, nearToFar);
    std::stable_sort(firstClear, items_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    for (LitPrograms* programs : {&lit_, &inTheSun_, &edged_}) {
        SetFrameUniforms(programs->plain, viewProj_, lightViewProj_);
        SetFrameUniforms(programs->textured, viewProj_, lightViewProj_);
    }
    viewport_ = {x, y, width, height};
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    CullBackFaces(viewProj_);
    const bool opened = firstDrawn != items_.begin();
    if (opened) {
        DrawOpenings(items_.begin(), firstDrawn, Cut::MarkWithin);
    }
    for (auto it = firstDrawn; it != firstCut; ++it) {
        if (TestOpenings(it->opening, opened)) {
            DrawOpaque(*it);
        }
    }
    if (opened) {
        DrawOpenings(items_.begin(), firstDrawn, Cut::CutSurfaces);
    }
    for (auto it = firstCut; it != firstClear; ++it) {
        DrawOpaque(*it);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // What lies beside a smoothed outline is drawn: the opaque things' fringes over it. What
    // shows through a translucent thing is drawn too: it is drawn whole, shadowed.
    for (auto it = firstDrawn; it != firstClear; ++it) {
        if (it->mesh->edged && TestOpenings(it->opening, opened)) {
            DrawMesh(*it, edged_, Part::Fringe);
        }
    }
    for (auto it = firstClear; it != items_.end(); ++it) {
        if (TestOpenings(it->opening, opened)) {
            DrawMesh(*it, it->mesh->edged ? edged_ : (it->receivesShadow ? lit_ : inTheSun_),
                     Part::Whole);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    DrawParticles(world, *camera_, viewProj_);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    items_.clear();
    camera_ = nullptr;
}

void SceneRenderer::DrawOpenings(std::vector<DrawItem>::const_iterator begin,
                                 std::vector<DrawItem>::const_iterator end, Cut cut) {
    // Neither pass draws colour. The first marks the stencil (1) where an opening shows, for
    // what lies within, which is tested against it: the few pixels of the well. The second,
    // once everything but the cut surfaces is drawn, writes the openings' depth a hair nearer
    // than the surfaces they lie on, where nothing nearer is drawn: the cut surfaces, drawn
    // next, then fail the depth test there, while what stands over an opening and what lies
    // within it keep their pixels. No stencil test runs over the cut surfaces, most of the
    // picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (cut == Cut::MarkWithin) {
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_ALWAYS);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glDepthFunc(GL_LESS);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
    }
    depth_.Use();
    depth_.Set("uLightViewProj", viewProj_);
    for (auto it = begin; it != end; ++it) {
        depth_.Set("uModel", it->model);
        glBindVertexArray(it->mesh->vao);
        glDrawElements(GL_TRIANGLES, it->mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

bool SceneRenderer::TestOpenings(Opening opening, bool opened) {
    // With no opening on screen nothing within shows.
    if (opened && opening == Opening::Within) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 1, 0xFF);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    return opened || opening != Opening::Within;
}

void SceneRenderer::SetFrameUniforms(GlProgram& program, const glm::mat4& viewProj,
                                     const glm::mat4& lightViewProj) {
    program.Use();
    program.Set("uViewProj", viewProj);
    program.Set("uLightViewProj", lightViewProj);
    program.Set("uTowardsSun", glm::normalize(lighting.towardsSun));
    program.Set("uSunColor", lighting.sunColor);
    program.Set("uSkyAmbient", lighting.skyAmbient);
    program.Set("uGroundAmbient", lighting.groundAmbient);
    program.Set("uShadowStrength", lighting.shadowStrength);
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
}

void SceneRenderer::DrawMesh(const DrawItem& item, LitPrograms& programs, Part part) {
    const Material& m = *item.material;
    const std::shared_ptr<Texture> texture = m.mainTexture();
    GlProgram& program = texture ? programs.textured : programs.plain;
    program.Use();
    program.Set("uModel", item.model);
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    program.Set("uColor", ToVec4(m.color()));
    if (texture) {
        const glm::vec2 scale = m.GetTextureScale(Material::kMainTexture);
        program.Set("uUvScaleOffset", glm::vec4(scale, m.mainTextureOffset()));
        glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    }
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->Count(part), GL_UNSIGNED_INT, item.mesh->First(part));
}

void SceneRenderer::DrawOpaque(const DrawItem& item) {
    if (!item.receivesShadow) {
        DrawMesh(item, inTheSun_, Part::Solid);
        return;
    }
    std::vector<ScreenBox>& shaded = overlapping_;
    shaded.clear();
    float shadedArea = 0.0f;
    for (const ScreenBox& reach : reaches_) {
        if (reach.Overlaps(item.box)) {
            ScreenBox part{glm::max(reach.lo, item.box.lo), glm::min(reach.hi, item.box.hi)};
            shadedArea += part.Area();
            shaded.push_back(part);
        }
    }
    if (shaded.empty()) {
        DrawMesh(item, inTheSun_, Part::Solid);
        return;
    }
    // A thing mostly in reach of a shadow (an enemy always is, of its own) is drawn once with
    // the shadow map; a large one, such as the track, is drawn in the sun and then again with
    // the shadow map inside each shadow's reach, where the depth test lets its own pixels
    // through again.
    if (shadedArea >= 0.5f * item.box.Area()) {
        DrawMesh(item, lit_, Part::Solid);
        return;
    }
    DrawMesh(item, inTheSun_, Part::Solid);
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenBox& part : shaded) {
        const auto pixel = [](float clip, int origin, int size, float round) {
            const float at = static_cast<float>(origin) +
                             (clip * 0.5f + 0.5f) * static_cast<float>(size) + round;
            return std::clamp(static_cast<int>(round < 0.0f ? std::floor(at) : std::ceil(at)),
                              origin, origin + size);
        };
        const int x0 = pixel(part.lo.x, viewport_[0], viewport_[2], -1.0f);
        const int y0 = pixel(part.lo.y, viewport_[1], viewport_[3], -1.0f);
        const int x1 = pixel(part.hi.x, viewport_[0], viewport_[2], 1.0f);
        const int y1 = pixel(part.hi.y, viewport_[1], viewport_[3], 1.0f);
        if (x1 > x0 && y1 > y0) {
            glScissor(x0, y0, x1 - x0, y1 - y0);
            DrawMesh(item, lit_, Part::Solid);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
