/*
 * Scales an ability's visual effect by its progress and removes the effect when its time is up.
 * Settings are read from JSON, and setting the effect up turns each mapping's progress into a
 * number that goes to an emitter or picks one of several ready-made objects. Playing with a time
 * starts a timer whose tick tells the listeners and then destroys the object. Setting up belongs
 * before playing, since playing does not apply the mappings.
 */
#include "units/AbilitiesParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "combat/IAbility.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

namespace {

// The position of a name is its enum value, and code below casts in both directions. A new
// parameter must be added at the same place in both, or keys and written names shift.
constexpr std::array<std::string_view, 4> kParticleParameterNames{"Shape_Radius", "StartSize", "StartLifetime",
                                                                  "StartSpeed"};

// A key is its name or its number; anything else is refused, so the data's
// error is logged instead of quietly reading as the first value.
template <class E, class Parse>
E ReadKey(const nlohmann::json& j, int count, const Parse& parse, const char* what) {
    // The number is read as 64 bits and checked before the cast, so a huge value is refused
    // instead of wrapping into range. With four names 3 is accepted and 4 is refused; a fraction
    // such as 1.0 is neither an integer nor a string and is refused too.
    if (j.is_number_integer()) {
        const auto number = j.get<std::int64_t>();
        if (number >= 0 && number < count) return static_cast<E>(number);
    } else if (j.is_string()) {
        if (const auto parsed = parse(j.get<std::string>())) return *parsed;
    }
    throw nlohmann::json::other_error::create(501, std::string("unknown ") + what + " " + j.dump(), &j);
}

// The match is exact, case included: StartSize gives 1, startsize gives nothing.
std::optional<ParticleSystemParameter> ParseParticleParameter(std::string_view name) {
    for (std::size_t i = 0; i < kParticleParameterNames.size(); ++i) {
        if (kParticleParameterNames[i] == name) return static_cast<ParticleSystemParameter>(i);
    }
    return std::nullopt;
}

}  // namespace

// Everything is read into a local first, so an exception from a bad value leaves the target as it
// was. A missing key keeps its default.
void from_json(const nlohmann::json& j, AbilitiesParticleSystem::ParticleSystemSettings& s) {
    AbilitiesParticleSystem::ParticleSystemSettings read;
    if (auto it = j.find("abilitiesParameter"); it != j.end()) {
        read.abilitiesParameter =
            ReadKey<ParameterEnum>(*it, kParameterEnumCount, ParseParameterEnum, "ability parameter");
    }
    if (auto it = j.find("particlesParameter"); it != j.end()) {
        read.particlesParameter = ReadKey<ParticleSystemParameter>(
            *it, static_cast<int>(kParticleParameterNames.size()), ParseParticleParameter, "particle parameter");
    }
    if (auto it = j.find("minValue"); it != j.end()) read.minValue = it->get<float>();
    if (auto it = j.find("maxValue"); it != j.end()) read.maxValue = it->get<float>();
    if (auto it = j.find("system"); it != j.end()) read.system = it->get<engine::Ref<engine::ParticleEmitter>>();
    if (auto it = j.find("optionsForRadius"); it != j.end()) {
        read.optionsForRadius = it->get<std::vector<engine::Ref<engine::GameObject>>>();
    }
    s = std::move(read);
}

// Scene references are not written: the system comes out as null and the options as an empty list,
// so the output carries just the mapping's keys and numbers.
void to_json(nlohmann::json& j, const AbilitiesParticleSystem::ParticleSystemSettings& s) {
    j = nlohmann::json{
        {"abilitiesParameter", std::string(ParameterEnumName(s.abilitiesParameter))},
        {"particlesParameter", std::string(kParticleParameterNames[static_cast<std::size_t>(s.particlesParameter)])},
        {"minValue", s.minValue},
        {"maxValue", s.maxValue},
        {"system", nullptr},
        {"optionsForRadius", nlohmann::json::array()}};
}

// Filled through a local as well, so one bad entry in the list rejects the whole block and the
// earlier settings stay.
void from_json(const nlohmann::json& j, AbilitiesParticleSystem::Settings& s) {
    AbilitiesParticleSystem::Settings read;
    if (auto it = j.find("parentSystem"); it != j.end()) {
        read.parentSystem = it->get<engine::Ref<engine::ParticleEmitter>>();
    }
    // Unlike find, which finds nothing in a value that is not an object, value throws there, so
    // such data does not pass as an empty block.
    read.abilityID = j.value("abilityID", read.abilityID);
    if (auto it = j.find("settings"); it != j.end()) {
        read.settings = it->get<std::vector<AbilitiesParticleSystem::ParticleSystemSettings>>();
    }
    read.autoDestroyTime = j.value("autoDestroyTime", read.autoDestroyTime);
    s = std::move(read);
}

void to_json(nlohmann::json& j, const AbilitiesParticleSystem::Settings& s) {
    j = nlohmann::json{{"parentSystem", nullptr},
                       {"abilityID", s.abilityID},
                       {"settings", s.settings},
                       {"autoDestroyTime", s.autoDestroyTime}};
}

TARNVALE_REGISTER_COMPONENT(AbilitiesParticleSystem);

// ---- one setting ------------------------------------------------------------

std::string AbilitiesParticleSystem::ParticleSystemSettings::Name() const {
    const engine::ParticleEmitter* emitter = system.Get();
    return emitter == nullptr ? "NONE" : emitter->GetGameObject().Name();
}

// Without an AbilityBase behind the interface there is no progress to ask for, and -1 takes the
// same way out as an unknown parameter. Otherwise progress 0.5 between 1 and 3 gives 1 + 0.5 * 2 =
// 2.
void AbilitiesParticleSystem::ParticleSystemSettings::SettingUp(IAbility& ability) {
    const auto* levelled = dynamic_cast<const AbilityBase*>(&ability);
    const float progress = levelled == nullptr ? -1.0f : levelled->GetParameterProgress(abilitiesParameter);
    // The ability has no such parameter: the system stays as it was made.
    if (progress < 0) return;
    const float value = minValue + std::max(0.0f, progress * (maxValue - minValue));
    SetValue(particlesParameter, value);
}

// A missing emitter is logged but does not end the call, because the radius case works on the
// option objects and needs no emitter. The other cases check for it themselves.
void AbilitiesParticleSystem::ParticleSystemSettings::SetValue(ParticleSystemParameter parameter, float value) {
    engine::ParticleEmitter* emitter = system.Get();
    if (emitter == nullptr) Console::Log("SYSTEM IS NULL AHAHAHAHAHAHAHAHAHA");
    switch (parameter) {
        // The fraction is cut off, not rounded: 2.9 picks option 2.
        case ParticleSystemParameter::Shape_Radius: SwitchOptions(static_cast<int>(std::trunc(value))); break;
        case ParticleSystemParameter::StartSize:
            if (emitter != nullptr) emitter->SetStartSize(value);
            break;
        case ParticleSystemParameter::StartLifetime:
            if (emitter != nullptr) emitter->SetStartLifetime(value);
            break;
        case ParticleSystemParameter::StartSpeed:
            if (emitter != nullptr) emitter->SetStartSpeed(value);
            break;
    }
}

void AbilitiesParticleSystem::ParticleSystemSettings::SwitchOptions(int index) {
    // Must come before the clamp: with no options the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (optionsForRadius.empty()) return;
    const int last = static_cast<int>(optionsForRadius.size()) - 1;
    const int chosen = std::clamp(index, 0, last);
    for (int i = 0; i <= last; ++i) {
        // An empty reference is passed over but still takes up its index. With three options,
        // index 5 becomes 2, and if that entry is empty none of the others is switched on.
        if (engine::GameObject* option = optionsForRadius[static_cast<std::size_t>(i)].Get()) {
            option->SetActive(i == chosen);
        }
    }
}

// ---- the effect ----------------------------------------------------------------

void AbilitiesParticleSystem::SettingUPSystem(IAbility& ability) {
    for (ParticleSystemSettings& setting : settings_.settings) setting.SettingUp(ability);
}

void AbilitiesParticleSystem::Play() {
    if (engine::ParticleEmitter* parent = ParentSystem()) parent->Play(true);
}

void AbilitiesParticleSystem::Stop() {
    if (engine::ParticleEmitter* parent = ParentSystem()) parent->Stop(true);
}

// The argument only chooses where the wait comes from: any value but 0 uses the stored
// autoDestroyTime. For 0 the parent's playback time is read after Play has started it, so 1.5 s
// gives a wait of 1.6 s. That result is stored and also serves later calls.
void AbilitiesParticleSystem::Play(float destroyTime) {
    Play();
    if (destroyTime == 0) {
        const engine::ParticleEmitter* parent = ParentSystem();
        settings_.autoDestroyTime = (parent != nullptr ? parent->PlaybackTime() : 0.0f) + 0.1f;
    }
    tarnvale::Timer* timer = Timer();
    // Without a timer manager the effect still plays, but no automatic removal is scheduled.
    if (timer == nullptr) return;
    timer->StartTimer(settings_.autoDestroyTime);
    // Played again, it still goes once: the earlier wait is replaced.
    Drop(autoDestroy_);
    autoDestroy_ = Listen(timer->OnTimeOutTick, [this](tarnvale::Timer& fired) { DestroySelf(fired); });
}

// The reference empties when the timer is destroyed, so the next call fetches a new one. A null
// result means there is no manager, and callers must check for it.
tarnvale::Timer* AbilitiesParticleSystem::Timer() {
    if (!timer_) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) return nullptr;
        timer_ = &timers->GetTimer(GetGameObject(), false);
    }
    return timer_.Get();
}

// The timer is stopped and let go first, so it cannot tick again while the object is on its way
// out. The listeners are told before the object is destroyed, so they still get a usable
// component.
void AbilitiesParticleSystem::DestroySelf(tarnvale::Timer& timer) {
    timer.StopTimer();
    if (tarnvale::Timer* own = timer_.Get()) engine::Destroy(own);
    timer_.Reset();
    OnDestroySystem.Raise(*this);
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
