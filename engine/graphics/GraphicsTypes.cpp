/*
 * Binds the names used in scene files to the members of the graphics components. The strings are
 * the file format: changing one breaks scenes that use it, while a C++ member can be renamed with
 * only its pointer here updated.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("fullWidthAspect", &Camera::fullWidthAspect)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
    registry.Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
    // The material is bound to the member material_ itself under the name "material", without the
    // underscore.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("material", &MeshRenderer::material_)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("opening", &MeshRenderer::opening);
    // Names given to Method are what an animation event can call on the components of its object,
    // so a clip can start, stop or clear particles.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
    // SetTrigger is registered but Play is not, so an animation event changes state through the
    // controller's transitions rather than by naming a state.
    registry.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}

}  // namespace engine
