#pragma once

// Where the game's managers sit within each pass of a frame (lower runs
// first, then creation order). Every order that matters is set here, so no
// order rides on how a scene file lists its objects. Ordinary components
// keep the default 0 and run between the AI and the damage drain.
namespace tarnvale::FrameOrder {

// Within the engine's input slot, which runs before every pass: the UI camera
// decides what a widget takes, then the touch cache is filled, then the
// router hands what is left to the focus stack (the hero, an aim or a
// placement), so a tap acts in the frame it lands.
inline constexpr int kUiCamera = -100;  // ui::UiCamera::kInputOrder, held to it where the router adds itself
inline constexpr int kTouchTracking = kUiCamera + 10;
inline constexpr int kInputRouting = kUiCamera + 20;

// Within the frame's passes:
// Minds decide before their units move, animate and tick their effects, so a
// choice is carried out in the frame it is made.
inline constexpr int kAi = -200;
// The damage queue drains after every unit has had its frame, so every hit
// queued by then is dealt in the same frame, in arrival order.
inline constexpr int kDamageDrain = 100;
// Received server events are handled after the local units acted, so what
// the server says overrides this frame's local guess, not the other way round.
inline constexpr int kNetworkDispatch = 200;
// Requests go out after the connection's dispatch, so a new connection's
// "open" is handled before anything pending is sent on it.
inline constexpr int kNetworkRequests = kNetworkDispatch + 10;
// The interface shows the frame's final state: last of all.
inline constexpr int kHud = 300;

}  // namespace tarnvale::FrameOrder
