#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class CastBase;

// The enemy cast templates of a level, by id, and every copy handed out to
// an enemy and not yet destroyed. The templates are the casts under the
// manager's object: the cast templates it is given are laid out there when
// it is created, stopped, and never run.
class CastsManager final : public SingletonComponent<CastsManager> {
public:
    static constexpr const char* kInstanceSuffix = "_instance";

    struct Settings {
        // Cast template files, each copied under the manager as a template.
        std::vector<engine::TemplateRef> casts;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A fresh copy of the template with that id, under the manager; nullptr
    // (logged) when no template has it.
    CastBase* GetCast(std::string_view castId);
    // A copy per id in order; ids without a template are left out.
    std::vector<CastBase*> GetCasts(const std::vector<std::string>& castIds);
    void CastInstanceDestroed(const CastBase& cast);

    // The template of an id; nullptr when none.
    CastBase* CastTemplate(std::string_view castId) const;
    std::vector<std::string> CastIds() const;
    std::vector<CastBase*> CastInstances() const;

protected:
    void OnCreate() override;

private:
    struct Entry {
        engine::Ref<CastBase> cast;
        // What a copy is made from; unset for a cast authored in place,
        // which cannot be copied.
        std::shared_ptr<const engine::Template> source;
    };

    void TakeTemplates(engine::GameObject& root, const std::shared_ptr<const engine::Template>& source);

    Settings settings_;
    std::map<std::string, Entry, std::less<>> castTemplates_;
    std::vector<engine::Ref<CastBase>> castInstances_;
};

}  // namespace tarnvale
