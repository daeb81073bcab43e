#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "levels/DialogPreset.h"
#include "levels/DialogWindowType.h"

namespace tarnvale {

// One request to the dialog windows: which window, the page shown now and
// what the window's buttons end with.
struct DialogInfo {
    using Action = std::function<void()>;

    DialogInfo() = default;
    DialogInfo(DialogWindowType windowType, DialogSample page, Action ok, Action cancel = nullptr,
               std::optional<float> duration = std::nullopt, float delay = 0)
        : type(windowType),
          okCallback(std::move(ok)),
          cancelCallback(std::move(cancel)),
          showDuration(duration),
          delayBeforShow(delay),
          sample(std::move(page)) {}

    DialogWindowType type = DialogWindowType::ScenarioDialog;
    Action okCallback;
    Action cancelCallback;
    // Kept with the request; no window reads it.
    std::optional<float> showDuration;
    float delayBeforShow = 0;
    DialogSample sample;

    // Moves to the next page of the preset; false (the page unchanged) after the last.
    [[nodiscard]] bool Next() {
        std::optional<DialogSample> next = sample.Next();
        if (!next) return false;
        sample = std::move(*next);
        return true;
    }
};

}  // namespace tarnvale
