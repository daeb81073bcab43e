/*
 * Stages one hero model on a turntable, with a background that cross-fades when the hero changes.
 * UpdateAvatar starts an asynchronous load whose completion reaches ShowLoaded, and that swaps the
 * model and calls SwitchBack. OnUpdate and Rotate turn the same turntable and share currentTime_,
 * the counter that holds the automatic turn back after a manual one. OnCreate records the
 * turntable's rotation before anything turns it, because Reset goes back to that value.
 */
#include "screens/heroes/HeroRenderCamera.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HeroRenderCamera::Settings, heroPivot, basePivot, foxBack, hawkBack, snakeBack, lionBack,
                     salamanderBack, bearBack, crowBack, spiderBack, pivotOfTablet, pivotOfPhone, mainPivot, freezTime,
                     autoRotateAngle)
TARNVALE_REGISTER_COMPONENT(HeroRenderCamera);

std::string HeroRenderCamera::AvatarPath(HeroType hero) {
    const std::string_view name = HeroTypeName(hero);
    // None and a value without a name both give an empty path, which UpdateAvatar still hands to
    // the loader; a null result then ends in ShowLoaded's error branch.
    if (hero == HeroType::None || name.empty()) return {};
    return "HeroAvatars/" + std::string(name) + "_avatar_3d";
}

void HeroRenderCamera::OnCreate() {
    if (const engine::Transform* turntable = settings_.basePivot.Get()) startRotation_ = turntable->Rotation();
    UpdateAvatar(SelectHeroManager::SelectedHeroType());
    engine::Transform* stage = settings_.mainPivot.Get();
    // The phone or tablet place is chosen once, at creation, and its position is copied; if either
    // transform is unset the stage stays where it is.
    const engine::Transform* place =
        UIManager::ScreenOfMobile() ? settings_.pivotOfPhone.Get() : settings_.pivotOfTablet.Get();
    if (stage != nullptr && place != nullptr) stage->SetPosition(place->Position());
}

void HeroRenderCamera::OnUpdate() {
    // The counter starts at 0, so the stage also rests after creation. With freezTime 3 and frames
    // of 0.5 s, six frames only count and the seventh is the first to turn. At 0.25 degrees a
    // frame, 60 frames a second make 15 degrees a second.
    if (currentTime_ < settings_.freezTime) {
        currentTime_ += engine::Time::DeltaTime();
        return;
    }
    // Per frame on purpose: the turntable's speed follows the frame rate.
    if (engine::Transform* turntable = settings_.basePivot.Get()) {
        turntable->TurnAboutOwnAxis(engine::Vector3(0, 1, 0), settings_.autoRotateAngle);
    }
}

void HeroRenderCamera::TurnOn() {
    GetGameObject().SetActive(true);
    // The model is requested again because TurnOff drops a pending load, and the selection may
    // have changed while the stage was off.
    UpdateAvatar(SelectHeroManager::SelectedHeroType());
}

void HeroRenderCamera::TurnOff() { GetGameObject().SetActive(false); }

void HeroRenderCamera::UpdateAvatar(HeroType hero) {
    // The callback holds a Ref instead of a bare this, so a completion that finds the component
    // gone does nothing.
    const engine::Ref<HeroRenderCamera> self(this);
    // Loads are neither merged nor cancelled: each completion shows its hero.
    StartRoutine(LoadTempalteHeroByType(hero, [self, hero](std::shared_ptr<const engine::Template> model) {
        if (HeroRenderCamera* stage = self.Get()) stage->ShowLoaded(hero, model);
    }));
}

// Both parameters are taken by value because the coroutine outlives the call: its frame keeps
// their copies across the co_await, where references to the caller's arguments could dangle.
engine::Routine HeroRenderCamera::LoadTempalteHeroByType(HeroType hero, LoadingDone loadingDoneCallback) {
    const std::shared_ptr<engine::TemplateRequest> request = engine::Resources::LoadTemplateAsync(AvatarPath(hero));
    co_await request;
    if (loadingDoneCallback) loadingDoneCallback(request->Asset());
}

void HeroRenderCamera::ShowLoaded(HeroType hero, const std::shared_ptr<const engine::Template>& model) {
    // This test comes before anything is destroyed or faded, so a failed load leaves the old model
    // and background together.
    if (model == nullptr) {
        Console::Error("HeroRenderCamera", "UpdateAvatar()", "no avatar model for", ToString(hero), "at",
                       AvatarPath(hero), "; the stage keeps what it shows");
        return;
    }
    if (engine::GameObject* shown = currentHero_.Get()) engine::Destroy(shown);
    SwitchBack(hero);
    const engine::Transform* pivot = settings_.heroPivot.Get();
    const engine::Vector3 position = pivot != nullptr ? pivot->Position() : GetGameObject().GetTransform().Position();
    engine::GameObject& made = engine::Instantiate(*model, position);
    engine::Transform& placed = made.GetTransform();
    // The scale is read before the parent changes and written back afterwards, so the turntable's
    // own scale cannot alter the model's local scale. The rotation is set as a local one too, so
    // the model keeps its template's facing relative to the turntable, however far that has
    // turned.
    const engine::Vector3 scale = placed.LocalScale();
    placed.SetParent(settings_.basePivot.Get(), true);
    placed.SetLocalRotation(model->rotation);
    placed.SetLocalScale(scale);
    currentHero_ = &made;
}

void HeroRenderCamera::Rotate(float angle) {
    // Restarting the count here makes the automatic turn wait the full freezTime again after each
    // manual turn.
    currentTime_ = 0;
    if (engine::Transform* turntable = settings_.basePivot.Get()) {
        turntable->TurnAboutOwnAxis(engine::Vector3(0, 1, 0), angle);
    }
}

// The counter is left alone, so if the turntable was already turning by itself it carries on from
// the start rotation at the next frame.
void HeroRenderCamera::Reset() {
    if (engine::Transform* turntable = settings_.basePivot.Get()) turntable->SetRotation(startRotation_);
}

engine::GameObject* HeroRenderCamera::BackOf(HeroType hero) const {
    switch (hero) {
        case HeroType::Fox: return settings_.foxBack.Get();
        case HeroType::Hawk: return settings_.hawkBack.Get();
        case HeroType::Lion: return settings_.lionBack.Get();
        case HeroType::Salamander: return settings_.salamanderBack.Get();
        case HeroType::Bear: return settings_.bearBack.Get();
        case HeroType::Snake: return settings_.snakeBack.Get();
        case HeroType::Crow: return settings_.crowBack.Get();
        case HeroType::Spider: return settings_.spiderBack.Get();
        case HeroType::None: break;
    }
    // None and values outside the enum fall back to the fox background.
    return settings_.foxBack.Get();
}

void HeroRenderCamera::SwitchBack(HeroType hero) {
    // The old background must start fading before currentBack_ is overwritten, as nothing else
    // here remembers which one was shown.
    if (engine::GameObject* shown = currentBack_.Get()) ui::AlphaTween::Start(*shown, kBackFadeSeconds, 0.0f);
    engine::GameObject* back = BackOf(hero);
    currentBack_ = back;
    // The same background again: its fade in takes over from the fade out.
    if (back != nullptr) ui::AlphaTween::Start(*back, kBackFadeSeconds, 1.0f);
}

}  // namespace tarnvale
