/*
 * Plays a page of pictures as a chain in which the end of one tween starts the next. Init hooks up
 * the click and the finish of each picture, Show starts the one at currentIndexImage_, and
 * PlayAnimationDone moves that index on until the last picture is reached. The last one starts the
 * timed close and makes the background clickable. The handles in finished_ run parallel to the
 * images, so one index serves both.
 */
#include "adventure/ComicsPanelControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ComicsPanelControl::Settings, PanelControl::Settings, background, images,
                              showImageDuration, showAllImagesDuration, animateDuration)
TARNVALE_REGISTER_COMPONENT(ComicsPanelControl);

void ComicsPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

TweensPlayer* ComicsPanelControl::Image(int index) const {
    if (index < 0 || index >= static_cast<int>(settings_.images.size())) return nullptr;
    return settings_.images[static_cast<std::size_t>(index)].Get();
}

void ComicsPanelControl::Init() {
    // One handle for each slot, null pictures included, so finished_[i] belongs to images[i].
    finished_.assign(settings_.images.size(), engine::ListenHandle{});
    for (std::size_t i = 0; i < settings_.images.size(); ++i) {
        TweensPlayer* image = settings_.images[i].Get();
        if (image == nullptr) continue;
        Listen(ui::EventListener::Get(image->GetGameObject()).OnClick(),
               [this](engine::GameObject& clicked) { ForcePlayAnimation(clicked); });
        finished_[i] = Listen(image->OnFinished, [this](TweensPlayer& done) { PlayAnimationDone(done); });
    }
}

void ComicsPanelControl::Show() {
    PlayAnimatin(currentIndexImage_);
    PanelControl::Show();
}

void ComicsPanelControl::PlayAnimatin(int index) {
    TweensPlayer* image = Image(index);
    if (image == nullptr) return;
    image->GetGameObject().SetActive(true);
    // The first duration is the wait before the picture plays, the second the length of the play
    // itself.
    image->SetDelay(settings_.showImageDuration);
    image->SetDuration(settings_.animateDuration);
    image->PlayForward();
}

void ComicsPanelControl::RemoveClickArea(engine::GameObject& picture) {
    if (ui::Widget* area = picture.GetComponent<ui::Widget>()) area->SetColliderEnabled(false);
}

void ComicsPanelControl::ForcePlayAnimation(engine::GameObject& target) {
    // Without its delay a waiting picture plays now; its finish then carries the chain on as
    // usual.
    if (TweensPlayer* image = target.GetComponent<TweensPlayer>()) image->ResetDelay();
    RemoveClickArea(target);
}

void ComicsPanelControl::PlayAnimationDone(TweensPlayer& image) {
    const auto found = std::find_if(settings_.images.begin(), settings_.images.end(),
                                    [&image](const engine::Ref<TweensPlayer>& each) { return each.Get() == &image; });
    if (found == settings_.images.end()) return;
    const auto index = static_cast<std::size_t>(found - settings_.images.begin());
    // This listener has done its work; if it stayed, a later finish of the same picture would
    // advance the page again.
    Drop(finished_[index]);
    // With 3 pictures, the ends of 0 and 1 start 1 and 2, and the end of 2 goes on to the closing
    // part below.
    if (index + 1 < settings_.images.size()) {
        RemoveClickArea(image.GetGameObject());
        currentIndexImage_ = static_cast<int>(index + 1);
        PlayAnimatin(currentIndexImage_);
        return;
    }
    StartRoutine(HideAfter(settings_.showAllImagesDuration));
    if (engine::GameObject* background = settings_.background.Get()) {
        // Drops the listener of an earlier run, so the background holds one from here at a time.
        Drop(backgroundClick_);
        backgroundClick_ = Listen(ui::EventListener::Get(*background).OnClick(),
                                  [this](engine::GameObject& clicked) { ForceHide(clicked); });
    }
}

engine::Routine ComicsPanelControl::HideAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Hide();
}

void ComicsPanelControl::ForceHide(engine::GameObject& /*target*/) { Hide(); }

}  // namespace tarnvale
