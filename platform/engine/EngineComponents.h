#pragma once

// The engine's own component types register in their .cpp files, like the
// game's. The engine is a static archive, so a type that only scene data
// names would be dropped by the linker together with its registration: the
// runtime asks each of them here, which keeps them all in every executable.
// Include it only from Runtime.cpp.

namespace tarnvale::engine::detail {

bool ColliderRegistered();
bool RigidbodyRegistered();
bool CameraRegistered();
bool AnimationControllerRegistered();
bool ClipPlayerRegistered();
bool ParticleEmitterRegistered();
bool LightSourceRegistered();
bool RendererRegistered();
bool SoundListenerRegistered();
bool ScreenTextRegistered();
bool VideoPlayerRegistered();

inline bool EngineComponentsRegistered() {
    return ColliderRegistered() && RigidbodyRegistered() && CameraRegistered() && AnimationControllerRegistered() &&
           ClipPlayerRegistered() && ParticleEmitterRegistered() && LightSourceRegistered() && RendererRegistered() &&
           SoundListenerRegistered() && ScreenTextRegistered() && VideoPlayerRegistered();
}

}  // namespace tarnvale::engine::detail
