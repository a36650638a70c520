#pragma once
// SceneRenderer: draws the 3D world as the main camera sees it, into the current viewport.
//
// In order: the shadow map of the sun (one directional light) over the part of the world
// around the camera's point of interest; every mesh renderer of an active object with its
// material (colour times texture, the texture's offset and scale), opaque ones near to far,
// then translucent ones from far to near, back faces culled; then the particles of every
// playing particle system as soft round camera-facing sprites. Shadows are filtered (PCF), so
// their edges are soft; an opaque mesh is looked up in the shadow map only where a shadow can
// reach it (ShadowReach.h), which on the track is a small part of the picture. Behind
// everything is the sky colour, which the window clears the picture to: the main camera's
// background colour (a clear costs the software renderer far less than a drawn gradient).
// A mesh with edges (Mesh::edges) is drawn as any other, but for the triangles of its fringe,
// which are blended over what lies beyond its outline once every opaque thing is drawn, the
// outline faded out within a pixel. Openings (MeshRenderer::opening) mark the stencil before
// anything is drawn, and what lies within is drawn only where they show; they are drawn into
// the depth buffer before the opaque cuttable surfaces, drawn last of the opaque things, which
// are then not drawn where one shows.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShadowReach.h"
#include "engine/render/TextureCache.h"

namespace engine {

class World;
class Camera;

struct Lighting {
    glm::vec3 towardsSun = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));
    glm::vec3 sunColor{1.0f, 0.97f, 0.9f};
    glm::vec3 skyAmbient{0.62f, 0.68f, 0.78f};
    glm::vec3 groundAmbient{0.42f, 0.38f, 0.36f};
    float shadowStrength = 0.6f;         // 1: nothing but ambient light in the shade
    float shadowRadius = 24.0f;          // half the side of the shadowed square, world units
    glm::vec3 sky{0.56f, 0.79f, 0.99f};  // behind everything when there is no camera
};

class SceneRenderer {
  public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // A frame in two calls. First the sun's shadow map of what the main camera looks at,
    // before the picture is cleared: the clear then opens the picture's own pass, and the
    // software renderer clears each tile as it starts drawing it instead of in a pass of its own.
    void DrawShadows(World& world);
    // Then the world into the viewport of `width` x `height` pixels at (x, y) (GL's origin,
    // bottom left), as DrawShadows found it.
    void Draw(World& world, int x, int y, int width, int height);
    // The colour the picture is cleared to: the main camera's background, else the sky.
    glm::vec3 background() const;
    Lighting lighting;

  private:
    struct GpuMesh;
    struct DrawItem;
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void SetFrameUniforms(GlProgram& program, const glm::mat4& viewProj,
                          const glm::mat4& lightViewProj);
    struct LitPrograms {
        GlProgram plain;
        GlProgram textured;  // colour times texture
    };
    // Which of a mesh's triangles (GpuMesh): those of a smoothed outline's fringe or the rest.
    enum class Part { Solid, Fringe, Whole };
    void DrawMesh(const DrawItem& item, LitPrograms& programs, Part part);
    // Draws an opaque item with the shadow map only where a shadow can reach it.
    void DrawOpaque(const DrawItem& item);
    void DrawShadowMap(const std::vector<DrawItem>& items, const glm::mat4& lightViewProj);
    // Draws the openings among [begin, end) without colour: into the stencil, for what lies
    // within them (MarkWithin); then into the depth buffer, to cut the surfaces drawn next
    // (CutSurfaces).
    enum class Cut { MarkWithin, CutSurfaces };
    void DrawOpenings(std::vector<DrawItem>::const_iterator begin,
                      std::vector<DrawItem>::const_iterator end, Cut cut);
    // Sets the stencil test for a mesh of that part in openings; false when it is not drawn.
    static bool TestOpenings(Opening opening, bool opened);
    void DrawParticles(World& world, const Camera& camera, const glm::mat4& viewProj);

    TextureCache& textures_;
    LitPrograms lit_;
    LitPrograms inTheSun_;  // where no shadow reaches: no shadow-map look-up
    LitPrograms edged_;     // the fringes of smoothed outlines, in the sun
    GlProgram depth_;
    GlProgram particles_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    unsigned shadowFbo_ = 0;
    unsigned shadowMap_ = 0;
    unsigned particleVao_ = 0;
    unsigned particleVbo_ = 0;
    // Between DrawShadows and Draw.
    const Camera* camera_ = nullptr;
    std::vector<DrawItem> items_;
    glm::mat4 viewProj_{1.0f};
    glm::mat4 lightViewProj_{1.0f};
    std::vector<ScreenBox> reaches_;  // of each shadow drawn into the map
    // During Draw.
    std::array<int, 4> viewport_{};
    std::vector<ScreenBox> overlapping_;
};

}  // namespace engine
