#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with a material.
//
// Renderers may share one material; sharedMaterial() is that material. The first call of
// material() gives this renderer its own copy (named "<name> (Instance)") and from then on both
// calls return the copy, so per-object changes (a colour, a scrolling texture offset) never leak
// into other renderers. Setting a shared material drops the instance.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/NamedEnumField.h"
#include "engine/graphics/Material.h"

namespace engine {

class TypeRegistry;

// How a mesh takes part in openings cut through surfaces, such as a hole in the ground: the
// surface is not drawn where an opening shows on screen, and what lies inside the opening is
// seen only through it. Scene files name it ("Cutter").
enum class Opening {
    None,      // drawn as usual
    Cutter,    // not drawn itself: where it shows, Cuttable surfaces are cut away
    Cuttable,  // drawn only where no Cutter shows (an opaque one: the ground; drawn first)
    Within,    // drawn only where a Cutter shows
};

template <>
struct EnumNames<Opening> {
    using O = Opening;
    static constexpr std::array table{
        EnumName<O>{O::None, "None"}, EnumName<O>{O::Cutter, "Cutter"},
        EnumName<O>{O::Cuttable, "Cuttable"}, EnumName<O>{O::Within, "Within"}};
};
template <>
struct FieldCodec<Opening> : NamedEnumField<Opening> {};

class MeshRenderer : public Component {
  public:
    // Shared with others unless material() made an instance; may be null.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or a new default material when
    // there is none) on first access.
    Material& material();
    bool hasMaterialInstance() const { return instanced_; }
    // Whether the mesh darkens what lies behind it from the sun. Off for surfaces nothing
    // stands under (a floor over the void), whose shadow no one sees but every frame pays for.
    bool castShadows = true;
    // Whether shadows darken the mesh. Off for what no shadow is seen on (the inside of a dark
    // well), which then skips the shadow map's look-up on every pixel.
    bool receiveShadows = true;
    Opening opening = Opening::None;

  private:
    friend void RegisterGraphicsTypes(TypeRegistry& registry);
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
};

}  // namespace engine
