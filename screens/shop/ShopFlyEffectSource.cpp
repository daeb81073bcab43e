/*
 * Aims an already created fly effect along its first position parameter, restarts it and reports
 * back once when it finishes. Landing does not destroy the effect: the callback receives it and
 * can pass it on to DestroyFlight.
 */
#include "screens/shop/ShopFlyEffectSource.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

void ShopFlyEffectSource::LaunchFlight(TweensPlayer& flight, engine::Transform* from, engine::Transform* to,
                                       std::function<void(TweensPlayer*)> landed) {
    // Only the first position parameter counts: the break is reached whether or not it is a
    // TransformTweening, so with another kind of tween both ends stay as they were.
    for (TweeningParameter* parameter : flight.Parameters()) {
        if (parameter->ParameterType() != TweeningParameter::Type::Position) continue;
        if (auto* blend = dynamic_cast<TransformTweening*>(parameter)) {
            if (from != nullptr) blend->SetFrom(from);
            if (to != nullptr) blend->SetTo(to);
        }
        break;
    }
    flight.ResetForForwardPlaying();
    flight.PlayForward();
    engine::Ref<TweensPlayer> flying(&flight);
    // Each flight's finish is heard once: the copy goes with it.
    auto finished = std::make_shared<engine::ListenHandle>();
    *finished = Listen(flight.OnFinished, [this, flying, finished, landed = std::move(landed)](TweensPlayer&) {
        Drop(*finished);
        if (landed) landed(flying.Get());
    });
}

void ShopFlyEffectSource::DestroyFlight(TweensPlayer* flight) {
    if (flight != nullptr) engine::Destroy(&flight->GetGameObject());
}

}  // namespace tarnvale
