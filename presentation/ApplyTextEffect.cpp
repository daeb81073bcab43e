/*
 * Reveals a label's text by moving an offset through it and rewriting the label around that
 * offset. Play only sets the start time; the first OnUpdate after that time looks up the label and
 * captures its text. ResetToBeginning is needed before a new run, since otherwise the old text and
 * offset are kept.
 */
#include "presentation/ApplyTextEffect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ApplyTextEffect::Settings, charsPerSecond, prefix, postfix)
TARNVALE_REGISTER_COMPONENT(ApplyTextEffect);

void ApplyTextEffect::Play(float delay) {
    isActive_ = true;
    startTime_ = engine::Time::RealTimeSinceStart() + delay;
}

void ApplyTextEffect::Finish() {
    if (!isActive_) return;
    isActive_ = false;
    if (needReset_) return;  // no run has begun: the label keeps its text
    currentOffset_ = fullText_.size();
    Show(currentOffset_);
}

void ApplyTextEffect::ResetToBeginning() {
    Finish();
    needReset_ = true;
    isActive_ = false;
    currentOffset_ = 0;
    timeOut_ = 0;
}

void ApplyTextEffect::Show(std::size_t typed) {
    ui::Label* label = view_.Get();
    if (label == nullptr) return;
    // substr throws when its start lies past the end, hence the clamp. With the default marks, 2
    // of "Hello" gives "[]He[/]llo".
    typed = std::min(typed, fullText_.size());
    label->SetText(settings_.prefix + fullText_.substr(0, typed) + settings_.postfix + fullText_.substr(typed));
}

void ApplyTextEffect::OnUpdate() {
    const float now = engine::Time::RealTimeSinceStart();
    if (!isActive_ || now < startTime_) return;
    if (needReset_) {
        needReset_ = false;
        currentOffset_ = 0;
        ui::Label* label = GetGameObject().GetComponent<ui::Label>();
        if (label == nullptr) Console::Error("ApplyTextEffect", "OnUpdate()", "no label on", GetGameObject().Name());
        view_ = engine::Ref<ui::Label>(label);
        fullText_ = label != nullptr ? label->Text() : std::string();
    }
    if (fullText_.empty()) return;
    const std::size_t length = fullText_.size();
    const bool markup = view_ && view_->SupportsMarkup();
    while (currentOffset_ < length && timeOut_ <= now) {
        settings_.charsPerSecond = std::max(1, settings_.charsPerSecond);
        if (markup) {
            // Symbols cost no typing time: a run of them is stepped over whole before the next
            // character.
            while (const std::size_t symbol = ui::Label::SymbolLengthAt(fullText_, currentOffset_, true)) {
                currentOffset_ += symbol;
            }
        }
        // Closing symbols may have used up the text, leaving no character to measure.
        if (currentOffset_ >= length) break;
        currentOffset_ += ui::Label::CharacterLengthAt(fullText_, currentOffset_);
        if (timeOut_ == 0) timeOut_ = now;
        // Adding to the due time, not to now, lets a slow frame catch up: at 20 per second, with
        // 10.05 due and an update at 10.12, two characters appear.
        timeOut_ += 1.0f / static_cast<float>(settings_.charsPerSecond);
        Show(currentOffset_);
    }
    if (currentOffset_ >= length) {
        Show(length);
        ActionExtension::SafeInvoke(OnFinished, *this);
        isActive_ = false;
    }
}

}  // namespace tarnvale
