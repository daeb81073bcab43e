/*
 * Shows one quest in full and handles its two buttons, one taking the award and one skipping the
 * quest. Init binds the quest with its callbacks and sets the view for either the done or the
 * running state. A click on either button acts on the quest, fades the item out, unbinds the quest
 * and then tells the owner through the callback. A taken award also starts a fly effect, whose end
 * plays the sound and refreshes the matching counter.
 */
#include "adventure/DailyTaskItem.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskItem::Settings, root, icon, skipTask, description, indicator,
                                                progress, getAward, awardGetRoot, awardInfoRoot, awardGetCount,
                                                awardInfoCount, flyGoldEffectId, flyRuneEffectId)
TARNVALE_REGISTER_COMPONENT(DailyTaskItem);

std::string DailyTaskItem::AwardCountText(int award) {
    return TextFormat::GroupedNumberTrimmed(award, TextFormat::kGroupedSix);
}

void DailyTaskItem::Init(DailyQuest& quest, AwardGettedCallback awardGetted, SkipTaskCallback skipTask) {
    myQuest_ = engine::Ref<DailyQuest>(&quest);
    awardGettedCallback_ = std::move(awardGetted);
    skipTaskCallback_ = std::move(skipTask);
    // Both old handlers go before new ones are added, so an item used again does not react twice.
    // A done quest thus ends up with no skip handler at all.
    Drop(awardClick_);
    Drop(skipClick_);
    if (ui::Button* award = settings_.getAward.Get()) awardClick_ = Listen(award->OnClick(), [this] { GetAward(); });
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(quest.IconName());
    if (ui::Label* description = settings_.description.Get()) description->SetText(quest.Description());
    const bool done = quest.IsDone();
    DailyTaskProgress* indicator = settings_.indicator.Get();
    if (done) {
        if (indicator != nullptr) {
            indicator->ShowSuccesImmediate();
            indicator->BlinkingSelector();
        }
    } else {
        if (indicator != nullptr) {
            indicator->UpdateCounter(quest.CurrentProgress(), quest.TargetProgress());
            indicator->UpdateProgress(quest.Progress());
            indicator->ShowProgressImmediate();
            indicator->HideSelector(true);
        }
        if (ui::Button* skip = settings_.skipTask.Get()) skipClick_ = Listen(skip->OnClick(), [this] { SkipTask(); });
    }
    // A done quest cannot be skipped.
    if (ui::Button* skip = settings_.skipTask.Get()) {
        // Only the alpha changes, so the button's object stays active; it is the missing handler
        // that makes a click do nothing.
        if (auto* widget = skip->GetGameObject().GetComponent<ui::Widget>()) widget->SetAlpha(done ? 0.0f : 1.0f);
    }
    if (ui::ProgressBar* progress = settings_.progress.Get()) progress->SetValue(quest.Progress());
    // The two award roots take turns: one shows the award to come, the other the award ready to be
    // taken.
    if (engine::GameObject* info = settings_.awardInfoRoot.Get()) info->SetActive(!done);
    if (engine::GameObject* get = settings_.awardGetRoot.Get()) get->SetActive(done);
    const char* symbol = quest.AwardType() == PriceTypeEnum::Gold   ? "(gold)"
                         : quest.AwardType() == PriceTypeEnum::Rune ? "(rune)"
                                                                    : nullptr;
    // For an award that is neither gold nor rune both labels keep the text they had.
    if (symbol != nullptr) {
        const std::string amount = AwardCountText(quest.Award());
        if (ui::Label* info = settings_.awardInfoCount.Get()) info->SetText(std::string(symbol) + "\n" + amount);
        if (ui::Label* get = settings_.awardGetCount.Get()) get->SetText(std::string(symbol) + " " + amount);
    }
}

// Hiding and the callback follow even when TryGetAward returns false; only the effect and the
// sound depend on it.
void DailyTaskItem::GetAward() {
    DailyQuest* quest = myQuest_.Get();
    if (quest == nullptr) return;
    if (quest->TryGetAward()) {
        // Needs myQuest_ for the award type, so it must run before the quest is unbound below.
        PlayFlyEffect();
        AudioManager::PlayGUIsound(GuiSounds::CompleteQuest);
    }
    HideTask(false);
    // Unbound before the callback, so another click during the fade finds no quest and returns.
    // The local pointer still serves the callback.
    myQuest_ = engine::Ref<DailyQuest>();
    if (awardGettedCallback_) awardGettedCallback_(*quest);
}

void DailyTaskItem::SkipTask() {
    DailyQuest* quest = myQuest_.Get();
    if (quest == nullptr) return;
    // The id is handed to the callback as it came, so the owner has to deal with an empty one,
    // which ReplaceAtCurrent uses for a quest removed without a successor.
    const std::string newId = quest->TryReplace();
    HideTask(false);
    myQuest_ = engine::Ref<DailyQuest>();
    if (skipTaskCallback_) skipTaskCallback_(*quest, newId, *this);
}

// Moves the root's alpha to the given value, at once or over kFadeSeconds. Without a root nothing
// happens.
void DailyTaskItem::Fade(float alpha, bool immediately) {
    ui::Widget* root = settings_.root.Get();
    if (root == nullptr) return;
    if (immediately) {
        // A fade still running would overwrite the alpha set on the next line.
        if (auto* tween = root->GetGameObject().GetComponent<ui::AlphaTween>()) tween->Stop();
        root->SetAlpha(alpha);
    } else {
        ui::AlphaTween::Start(root->GetGameObject(), kFadeSeconds, alpha);
    }
}

void DailyTaskItem::ShowTask(bool immediately) { Fade(1.0f, immediately); }

// Hides the selector along with the root, in the same immediate or gradual way.
void DailyTaskItem::HideTask(bool immediately) {
    Fade(0.0f, immediately);
    HideSelector(immediately);
}

void DailyTaskItem::ShowSelector() {
    if (DailyTaskProgress* indicator = settings_.indicator.Get()) indicator->ShowSelector();
}

void DailyTaskItem::BlinkingSelector() {
    if (DailyTaskProgress* indicator = settings_.indicator.Get()) indicator->BlinkingSelector();
}

void DailyTaskItem::HideSelector(bool immediately) {
    if (DailyTaskProgress* indicator = settings_.indicator.Get()) indicator->HideSelector(immediately);
}

void DailyTaskItem::PlayFlyEffect() {
    const DailyQuest* quest = myQuest_.Get();
    if (quest == nullptr) return;
    if (quest->AwardType() == PriceTypeEnum::Gold) PlayFly(FlyKind::Gold);
    if (quest->AwardType() == PriceTypeEnum::Rune) PlayFly(FlyKind::Rune);
}

void DailyTaskItem::PlayFly(FlyKind kind) {
    TweensPlayer* effect = FlyEffectsControl::GetFlyEffectById(kind == FlyKind::Gold ? settings_.flyGoldEffectId
                                                                                     : settings_.flyRuneEffectId);
    if (effect == nullptr) {
        // Without an effect the sound and the counter update still have to happen, so they follow
        // at once.
        PlayEffectDone(nullptr, kind);
        return;
    }
    // The coins leave from the award's count.
    for (TweeningParameter* parameter : effect->Parameters()) {
        // Only the first position parameter is considered. The loop ends there even if it is no
        // TransformTweening, and later ones keep their own start.
        if (parameter->ParameterType() != TweeningParameter::Type::Position) continue;
        if (auto* move = dynamic_cast<TransformTweening*>(parameter)) {
            if (ui::Label* from = settings_.awardGetCount.Get()) move->SetFrom(&from->GetTransform());
        }
        break;
    }
    effect->ResetForForwardPlaying();
    effect->PlayForward();
    // The effect can outlast this item, so the handler holds refs and tests them instead of
    // capturing this.
    const engine::Ref<DailyTaskItem> self(this);
    const engine::Ref<TweensPlayer> flying(effect);
    // Listen returns the handle only after the handler has been built, so the handler captures a
    // shared slot that is filled afterwards and uses it to drop itself.
    auto finished = std::make_shared<engine::ListenHandle>();
    *finished = Listen(effect->OnFinished, [self, flying, finished, kind](TweensPlayer&) {
        DailyTaskItem* item = self.Get();
        if (item == nullptr) return;
        item->Drop(*finished);
        item->PlayEffectDone(flying.Get(), kind);
    });
}

// Ends a flight: the counter is refreshed only now, when the coins have arrived. The effect's
// whole game object is destroyed, so it must not be used after this call; null means there was no
// flight.
void DailyTaskItem::PlayEffectDone(TweensPlayer* effect, FlyKind kind) {
    if (effect != nullptr) engine::Destroy(&effect->GetGameObject());
    AudioManager::PlayGUIsound(kind == FlyKind::Gold ? GuiSounds::Gold : GuiSounds::Rune);
    CountersManager::UpdateCounters(kind == FlyKind::Gold ? CouterValueType::Gold : CouterValueType::Rune);
}

}  // namespace tarnvale
