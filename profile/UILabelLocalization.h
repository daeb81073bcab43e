#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// Keeps the label beside it showing the text of its key, following the
// language, or a text its owner supplies for the key.
class UILabelLocalization final : public engine::Component {
public:
    enum class UpdateMode : std::int32_t { Auto = 0, Manual = 1 };

    // Supplies the text for a key in place of the table.
    using RemoteLocalization = std::function<std::string(const std::string& key)>;

    struct Settings {
        std::string key;
        UpdateMode mode = UpdateMode::Auto;
    };

    UILabelLocalization() = default;
    // Authored fields, given before the component is attached (scene data,
    // AddComponent<T>(settings)).
    void Configure(const Settings& settings) {
        key_ = settings.key;
        mode_ = settings.mode;
    }

    const std::string& Key() const { return key_; }
    // The label follows at its next update.
    void SetKey(std::string key) { key_ = std::move(key); }
    UpdateMode Mode() const { return mode_; }
    void SetMode(UpdateMode mode) { mode_ = mode; }

    // Add and remove callbacks here; the last one added answers.
    engine::Event<std::string(const std::string&)>& OnNeedUpdateLocalization() { return onNeedUpdateLocalization_; }
    void ResetRemoteLocalization() { onNeedUpdateLocalization_.Clear(); }

    // The label on the same object, found once; nullptr when there is none.
    ui::Label* Target();

    void UpdateLocalization();

protected:
    void OnStart() override;

private:
    std::optional<std::string> RemoteText();
    void Show(const std::string& text);

    std::string key_;
    UpdateMode mode_ = UpdateMode::Auto;
    engine::Ref<ui::Label> target_;
    engine::Event<std::string(const std::string&)> onNeedUpdateLocalization_;
};

}  // namespace tarnvale
