/*
 * Plays the game's music, interface and environment sounds by name through SoundLibrary and keeps
 * the volume settings in PlayersManager. Without a library nothing plays, and the calls that
 * report a result return false. InitMusic picks what a scene plays; it runs after a scene loads,
 * shortly after OnStart and on return from a pause. In the menu it works with OnIntroVideoEnded,
 * and whichever of the two comes last starts the music. The object outlives scenes, so its sound
 * listener is switched on and off as heroes appear and die.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <array>

#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/flow/Scenes.h"
#include "foundation/flow/Startup.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/sound/SoundLibrary.h"
#include "profile/PlayersManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AudioManager);

namespace {

using sound::SoundLibrary;

// GetGuiSoundName indexes this table by the numeric value of GuiSounds, so the order here has to
// follow the enum; inserting or moving one name shifts the sounds of others.
constexpr std::array<const char*, 23> kGuiSoundNames{"Click",
                                                     "Click_Backward",
                                                     "Click_Whoosh",
                                                     "Rune",
                                                     "Start",
                                                     "Open_Bag",
                                                     "Close_Bag",
                                                     "Inventory_Armor",
                                                     "Inventory_Clothes",
                                                     "Inventory_Decoration",
                                                     "Inventory_Shoes",
                                                     "Inventory_Weapon",
                                                     "Gold",
                                                     "Gold_Sell",
                                                     "Enter",
                                                     "HeroeDie",
                                                     "WaveOver",
                                                     "Upgrade",
                                                     "Potion",
                                                     "Chest_Open",
                                                     "Booster_choice",
                                                     "Menu_error",
                                                     "Quest_complete"};

// Indexed by the value of EnvironmentSounds in the same way.
constexpr std::array<const char*, 6> kEnvironmentSoundNames{"LevitationStone", "Portal", "FireTorch",
                                                            "Crickets",        "Tower",  "Marsh"};

constexpr const char* kAmbientSound = "Ambient";
constexpr const char* kMenuMusic = "Frontend";
constexpr float kFirstMusicDelay = 0.5f;

SoundLibrary* Library() { return SoundLibrary::Instance(); }

bool Played(sound::AudioObject* voice) { return voice != nullptr; }

// Intro, and any value outside the table, keep their volume under "Global".
SoundCategories StoredKey(SoundCategories category) {
    switch (category) {
        case SoundCategories::Music:
        case SoundCategories::SFX:
        case SoundCategories::Ambient: return category;
        default: return SoundCategories::Global;
    }
}

}  // namespace

std::string AudioManager::GetCategory(SoundCategories category) {
    switch (category) {
        case SoundCategories::Music: return "Music";
        case SoundCategories::SFX: return "SFX";
        case SoundCategories::Ambient: return "Ambient";
        default: return "Global";
    }
}

std::string AudioManager::GetGuiSoundName(GuiSounds sound) {
    const auto index = static_cast<std::int32_t>(sound);
    // A value outside the table falls back to the first name, "Click", instead of reading past the
    // array.
    if (index < 0 || index >= static_cast<std::int32_t>(kGuiSoundNames.size())) return kGuiSoundNames[0];
    return kGuiSoundNames[static_cast<std::size_t>(index)];
}

std::string AudioManager::GetEnvironmentSoundName(EnvironmentSounds sound) {
    const auto index = static_cast<std::int32_t>(sound);
    // The fallback here is "Crickets", the fourth entry, not the first.
    if (index < 0 || index >= static_cast<std::int32_t>(kEnvironmentSoundNames.size())) return "Crickets";
    return kEnvironmentSoundNames[static_cast<std::size_t>(index)];
}

// Every value but Defeat gives "Victory", Playlist too, which is why PlayMusic deals with Playlist
// before it asks for a name.
std::string AudioManager::GetMusicName(Musics music) { return music == Musics::Defeat ? "Defeat" : "Victory"; }

void AudioManager::SetGlobalVolume(SoundCategories category, float value) {
    // Muted is stored as the floor, so a category never reads as silent-forever 0.
    const float volume = std::clamp(value, kMinVolume, 1.0f);
    const std::string name = GetCategory(category);
    // The setting is stored before the library is looked for, so a choice made with no library
    // present still reaches PlayersManager. A value of 1.4 is stored as 1.
    if (PlayersManager* players = PlayersManager::Instance()) {
        players->SetVolume(StoredKey(category), volume);
    }
    SoundLibrary* library = Library();
    if (library == nullptr) return;
    if (category == SoundCategories::Global) {
        library->SetGlobalVolume(volume);
    } else {
        library->SetCategoryVolume(name, volume);
    }
}

float AudioManager::GetVolume(SoundCategories category) {
    PlayersManager* players = PlayersManager::Instance();
    // Full volume is reported until there is a PlayersManager to ask.
    if (players == nullptr) return 1;
    return players->GetVolume(StoredKey(category));
}

// Changes only the library's level, not the stored setting, so ResetTmpVolume can read the stored
// value back and undo it. The value is passed on without clamping.
void AudioManager::SetTmpVolume(SoundCategories category, float value) {
    if (SoundLibrary* library = Library()) library->SetCategoryVolume(GetCategory(category), value);
}

void AudioManager::ResetTmpVolume(SoundCategories category) {
    if (SoundLibrary* library = Library()) library->SetCategoryVolume(GetCategory(category), GetVolume(category));
}

void AudioManager::InitVolume() {
    if (SoundLibrary* library = Library()) library->SetGlobalVolume(GetVolume(SoundCategories::Global));
}

void AudioManager::PlayGUIsound(GuiSounds sound) { (void)Play(GetGuiSoundName(sound)); }

std::optional<GuiSounds> AudioManager::InventorySound(InventoryType type) {
    switch (type) {
        case InventoryType::Weapons: return GuiSounds::InventoryWeapon;
        case InventoryType::Clothes: return GuiSounds::InventoryClothes;
        case InventoryType::Armors: return GuiSounds::InventoryArmor;
        case InventoryType::Jewels: return GuiSounds::InventoryDecoration;
        case InventoryType::Shoes: return GuiSounds::InventoryShoes;
        case InventoryType::Bottles: return GuiSounds::Potion;
        // These two make no sound. They are listed by name with no default case, and the return
        // after the switch catches values outside the enum.
        case InventoryType::Scrolls:
        case InventoryType::Books: return std::nullopt;
    }
    return std::nullopt;
}

void AudioManager::PlayInventorySound(InventoryType type) {
    if (const std::optional<GuiSounds> sound = InventorySound(type)) PlayGUIsound(*sound);
}

void AudioManager::PlayEnvironment(EnvironmentSounds sound, engine::Transform* parent, sound::AudioObject* reuse) {
    SoundLibrary* library = Library();
    if (library == nullptr) return;
    SoundLibrary::PlayOptions options;
    // Played at the Ambient category's level, or at full volume when the library reports none for
    // it.
    options.volume = library->CategoryVolume(GetCategory(SoundCategories::Ambient)).value_or(1.0f);
    options.parent = parent;
    // Without a parent the position keeps the default of PlayOptions.
    if (parent != nullptr) options.position = parent->Position();
    options.reuse = reuse;
    (void)library->Play(GetEnvironmentSoundName(sound), options);
}

bool AudioManager::Play(std::string_view sound) {
    SoundLibrary* library = Library();
    return library != nullptr && Played(library->Play(sound));
}

bool AudioManager::Play(std::string_view sound, engine::Transform* parent) {
    SoundLibrary* library = Library();
    if (library == nullptr) return false;
    SoundLibrary::PlayOptions options;
    options.parent = parent;
    return Played(library->Play(sound, options));
}

bool AudioManager::Play(std::string_view sound, const engine::Vector3& position, engine::Transform* parent) {
    SoundLibrary* library = Library();
    if (library == nullptr) return false;
    SoundLibrary::PlayOptions options;
    options.position = position;
    options.parent = parent;
    return Played(library->Play(sound, options));
}

bool AudioManager::Stop(std::string_view sound) {
    SoundLibrary* library = Library();
    return library != nullptr && library->Stop(sound);
}

bool AudioManager::IsPlaying(std::string_view sound) {
    SoundLibrary* library = Library();
    return library != nullptr && library->IsPlaying(sound);
}

void AudioManager::PlayMusic(Musics music) {
    SoundLibrary* library = Library();
    if (library == nullptr) return;
    if (music == Musics::Playlist) {
        (void)library->StartPlaylist();
        return;
    }
    (void)library->Play(GetMusicName(music));
}

void AudioManager::StopMusic() {
    if (SoundLibrary* library = Library()) library->StopMusic();
}

void AudioManager::StopCategory(SoundCategories category, float fadeOutLength) {
    if (SoundLibrary* library = Library()) library->StopCategory(GetCategory(category), fadeOutLength);
}

void AudioManager::InitMusic() {
    const Scenes scene = LoadingLevelManager::CurrentScene();
    // This scene gets neither music nor the volume set-up below.
    if (scene == Scenes::Demostration) return;
    // Set before anything starts, so the first sound already plays under the stored global level.
    InitVolume();
    if (scene != Scenes::Menu) {
        (void)Play(kAmbientSound);
        PlayMusic(Musics::Playlist);
        return;
    }
    // The menu waits for the intro video; once it has ended (say, on coming
    // back from the background) there is nothing to wait for, and music
    // already playing (the first scene's late call) goes on from where it is.
    if (introVideoEnded_.Get()) {
        if (!IsPlaying(kMenuMusic)) PlayMainMenuMusic();
    } else {
        // Remembers the request; OnIntroVideoEnded starts the music when it sees this flag.
        menuMusicPending_ = true;
    }
}

void AudioManager::PlayMainMenuMusic() {
    // Cleared on every start, so a second end-of-video call doesn't play the music over again.
    menuMusicPending_ = false;
    if (SoundLibrary* library = Library()) (void)library->PlayMusic(kMenuMusic, 1, 0, 0);
}

void AudioManager::OnIntroVideoEnded() {
    // Set even when nothing is pending: if the video ends before the menu asks for music,
    // InitMusic finds the flag and plays at once.
    introVideoEnded_ = true;
    if (menuMusicPending_.Get()) PlayMainMenuMusic();
}

void AudioManager::TurnOnListener(Hero* /*hero*/) {
    if (engine::SoundListener* listener = listener_.Get()) listener->SetEnabled(true);
}

void AudioManager::TurnOffListener(Hero* /*hero*/) {
    if (engine::SoundListener* listener = listener_.Get()) listener->SetEnabled(false);
}

void AudioManager::OnCreate() {
    // A missing listener is reported but not fatal, as both switch methods check for null.
    listener_ = GetComponent<engine::SoundListener>();
    if (!listener_) Console::Error("AudioManager", "OnCreate()", "no SoundListener on", GetGameObject().Name());
    // The object and its handlers serve one scene after another, so followHero_ has to be worked
    // out anew on each load.
    engine::KeepAcrossScenes(GetGameObject());
    Listen(engine::SceneManager::SceneLoaded, [this](const std::string&) { OnSceneLoaded(); });
    Listen(Startup::OnCheckManagers, [](Startup::ExistingManagers& existing) {
        // Or-ing keeps a yes that is already in the flag.
        existing.audioManager = existing.audioManager || IsInstanceExist();
    });
    // In scenes that follow the hero, this object's listener goes off when a hero spawns or
    // respawns and on again when one is killed.
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) {
        if (followHero_) TurnOffListener(&hero);
    });
    Listen(HeroManager::OnHeroRespawned, [this](Hero& hero) {
        if (followHero_) TurnOffListener(&hero);
    });
    Listen(HeroManager::OnHeroKilled, [this](Hero& hero) {
        if (followHero_) TurnOnListener(&hero);
    });
}

// Adds a call to InitMusic half a second in, besides the one OnSceneLoaded makes.
void AudioManager::OnStart() { StartRoutine(InitMusicLater(kFirstMusicDelay)); }

engine::Routine AudioManager::InitMusicLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    InitMusic();
}

// With the flag down, the three hero handlers leave the listener alone.
void AudioManager::OnDestroy() { followHero_ = false; }

void AudioManager::OnApplicationPause(bool paused) {
    if (paused) {
        // StopAll ends the menu music too, so on return InitMusic finds it not playing and starts
        // it again.
        if (SoundLibrary* library = Library()) library->StopAll();
        return;
    }
    InitMusic();
}

void AudioManager::OnSceneLoaded() {
    const Scenes scene = LoadingLevelManager::CurrentScene();
    followHero_ = scene != Scenes::Menu && scene != Scenes::Demostration && scene != Scenes::Loading;
    // A hero spawned in the scene before may have left the listener off, and the kill handler no
    // longer turns it on once followHero_ is false.
    if (!followHero_) TurnOnListener(nullptr);
    InitMusic();
}

}  // namespace tarnvale
