#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// Types its label's text one character at a time, in real time, keeping
// colour tags and icon symbols whole. The typed part sits between `prefix`
// and `postfix`, so a screen can mark it up.
class ApplyTextEffect final : public engine::Component {
public:
    struct Settings {
        int charsPerSecond = 20;
        std::string prefix = "[]";
        std::string postfix = "[/]";
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(ApplyTextEffect&)> OnFinished;

    void Play(float delay);
    // Shows the whole text at once, without OnFinished.
    void Finish();
    void ResetToBeginning();
    bool IsActive() const { return isActive_; }

    int CharsPerSecond() const { return settings_.charsPerSecond; }
    void SetCharsPerSecond(int value) { settings_.charsPerSecond = value; }
    int CurrentOffset() const { return static_cast<int>(currentOffset_); }

protected:
    void OnUpdate() override;
    void OnDestroy() override { OnFinished.Clear(); }

private:
    void Show(std::size_t typed);

    Settings settings_;
    engine::Ref<ui::Label> view_;
    std::string fullText_;
    std::size_t currentOffset_ = 0;
    float timeOut_ = 0;
    bool needReset_ = true;
    bool isActive_ = false;
    float startTime_ = 0;
};

}  // namespace tarnvale
