#pragma once
// ProcessState: the one owner of process-wide state, which lives until the process ends. Scene
// loads never reset it; tests do, through ResetAll, so each test starts from a fresh process's
// state.
//
// A module keeps its process-wide state in one struct and reaches it with Get<T>(): created on
// first use, never moved (so a reference to a field stays good for the whole process, and the
// game's static names are such references), put back to a fresh T{} by ResetAll (or by T's own
// Reset(), for state that must do more than forget, such as a store that flushes first).
//
// Lasting<T>() is state that ResetAll leaves alone, because what it holds belongs to someone
// who outlives the reset and takes it back themselves. These are all of them, and why:
//   - HandleTable (Object.cpp): objects may be alive across a reset and keep their handles.
//   - TypeRegistry (TypeRegistry.cpp): component types are registered once, at start.
//   - LogSinks (Log.cpp): a sink is added and removed by whoever owns it.
//   - PrefabIndex (Resources.cpp): prefabs are content, registered when it is installed.
//   - StoreHooks (Application.cpp): the stores' flush and close calls, registered at start.
//   - FocusListeners (Application.cpp): a listener belongs to a live system, which removes it.
//   - CurrentWorld (World.cpp): the running world sets and clears itself.
//   - LiveCanvasList (Canvas.cpp): enabled canvases add and remove themselves.
//   - PrimitiveMeshes (Mesh.cpp): meshes made from constants, the same after any reset.
//   - TempFileNumbers (AtomicFile.cpp): a temporary file's name is never given out twice.
//   - InputCover (InputSystem.cpp): set by the SDK's wiring for the whole process.
//   - RectWiring (SdkBackend.cpp): how the UI layer turns rectangles into pixels, set at start.
// A test (tests/StateOwnerTest) fails on a mutable static anywhere else, and on a Lasting<T>
// not in this list.
#include <functional>

namespace engine {

class ProcessState {
  public:
    template <class T>
    static T& Get() {
        static T* const state = Own<T>();
        return *state;
    }

    // Never reset and never destroyed: see the list above.
    template <class T>
    static T& Lasting() {
        static T* const state = new T();
        return *state;
    }

    // Every Get<T> state, in the order first used.
    static void ResetAll();

  private:
    template <class T>
    static T* Own() {
        T* state = new T();  // owned for the life of the process, like a function-local static
        Adopt([state] {
            if constexpr (requires(T & t) { t.Reset(); }) {
                state->Reset();
            } else {
                *state = T{};
            }
        });
        return state;
    }
    static void Adopt(std::function<void()> reset);
};

}  // namespace engine
