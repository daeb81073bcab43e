#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tools/SingletonComponent.h"
#include "items/InventoryType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SoundListener.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"
#include "platform/sound/AudioObject.h"
#include "presentation/SoundCategories.h"
#include "units/Hero.h"

namespace tarnvale {

enum class EnvironmentSounds : std::int32_t {
    LevitationStone = 0,
    Portal = 1,
    FireTorch = 2,
    Crickets = 3,
    Tower = 4,
    Marsh = 5
};

enum class GuiSounds : std::int32_t {
    Click = 0,
    ClickBackward = 1,
    ClickWhoosh = 2,
    Rune = 3,
    Start = 4,
    OpenBag = 5,
    CloseBag = 6,
    InventoryArmor = 7,
    InventoryClothes = 8,
    InventoryDecoration = 9,
    InventoryShoes = 10,
    InventoryWeapon = 11,
    Gold = 12,
    GoldSell = 13,
    Enter = 14,
    HeroDie = 15,
    WaveOver = 16,
    Upgrade = 17,
    Potion = 18,
    OpenChest = 19,
    ChoiceBooster = 20,
    MenuError = 21,
    CompleteQuest = 22,
};

enum class Musics : std::int32_t { Victory = 0, Defeat = 1, Playlist = 2 };

// The game's one way to the sound library: names for its categories and
// sounds, category volumes kept in the profile, each scene's music, and the
// manager's own listener, which is off while a level's hero (with a
// listener of its own) is alive. Lives across scene switches.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    static constexpr float kMinVolume = 0.001f;

    static std::string GetCategory(SoundCategories category);
    static std::string GetGuiSoundName(GuiSounds sound);
    static std::string GetEnvironmentSoundName(EnvironmentSounds sound);
    static std::string GetMusicName(Musics music);

    static void SetGlobalVolume(SoundCategories category, float value);
    static float GetVolume(SoundCategories category);
    static void SetTmpVolume(SoundCategories category, float value);
    static void ResetTmpVolume(SoundCategories category);
    static void ResetAllTmpVolume() { InitVolume(); }
    static void InitVolume();

    static void PlayGUIsound(GuiSounds sound);
    // The sound of a thing's inventory kind; none for scrolls, books and
    // anything else without one.
    static std::optional<GuiSounds> InventorySound(InventoryType type);
    static void PlayInventorySound(InventoryType type);
    static void PlayEnvironment(EnvironmentSounds sound, engine::Transform* parent, sound::AudioObject* reuse);
    static bool Play(std::string_view sound);
    static bool Play(std::string_view sound, engine::Transform* parent);
    static bool Play(std::string_view sound, const engine::Vector3& position, engine::Transform* parent);
    static bool Stop(std::string_view sound);
    static bool IsPlaying(std::string_view sound);
    static void PlayIntroMusic(std::string_view key) { (void)Play(key); }

    static void PlayMusic(Musics music);
    static void StopMusic();
    static void StopCategory(SoundCategories category, float fadeOutLength);
    static void InitMusic();
    static void PlayMainMenuMusic();
    // Told by the intro video panel when it hides; from then on the menu plays its music.
    static void OnIntroVideoEnded();
    static bool IntroVideoEnded() { return introVideoEnded_.Get(); }

    void TurnOnListener(Hero* hero);
    void TurnOffListener(Hero* hero);
    engine::SoundListener* Listener() { return listener_.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSceneLoaded();
    engine::Routine InitMusicLater(float seconds);

    engine::Ref<engine::SoundListener> listener_;
    // Set on loading a level: only there does the hero's life switch the listener.
    bool followHero_ = false;

    static inline engine::Static<bool> introVideoEnded_{false};
    static inline engine::Static<bool> menuMusicPending_{false};
};

}  // namespace tarnvale
