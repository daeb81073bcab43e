#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

// The ability templates of one resource folder, each looked up once, and the
// copies made of them under a manager, so the manager can destroy them all.
class AbilityCopies {
public:
    explicit AbilityCopies(std::string folder) : folder_(std::move(folder)) {}

    // The key's template; nullptr when the folder has none. A missing
    // template is kept as missing: the key is not looked up again.
    std::shared_ptr<const engine::Template> Find(std::string_view key);
    void ClearTemplates() { templates_.clear(); }

    // A copy at the parent's origin, named after the template with the suffix.
    engine::GameObject& MakeCopy(const engine::Template& templ, engine::Transform& parent, std::string_view suffix);
    // Destroys the copy and stops keeping it.
    void DestroyCopy(engine::GameObject& copy);
    void DestroyAll();
    int AliveCount() const;

private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> templates_;
    std::vector<engine::Ref<engine::GameObject>> copies_;
};

}  // namespace tarnvale
