#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SoundListener.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"
#include "platform/sound/AudioObject.h"
#include "platform/sound/SceneSingleton.h"
#include "platform/sound/SoundCatalogue.h"

namespace tarnvale::sound {

// The game's sound playback: named items from a catalogue, played as voices
// (AudioObjects) that run on real time in the engine's sound slot and end
// with their clip unless they loop; category volumes under a global volume;
// one music channel, which a playlist plays through clip after clip. One per
// scene; find it with Instance().
class SoundLibrary final : public SceneSingleton<SoundLibrary> {
public:
    struct Settings {
        std::string catalogue = "sound/Library";  // resource path of the catalogue file
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    struct PlayOptions {
        float volume = 1;
        std::optional<engine::Vector3> position;  // world; default: the parent's, else the origin
        engine::Transform* parent = nullptr;
        AudioObject* reuse = nullptr;  // play in this audio object instead of a new one
    };
    // The voice now playing the item, or nothing: an unknown name (logged
    // once per name) or a bad volume (logged).
    AudioObject* Play(std::string_view name, const PlayOptions& options);
    AudioObject* Play(std::string_view name) { return Play(name, PlayOptions{}); }
    // Stops every voice of the name (an item, or a playlist's clip); false when none played.
    bool Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    // Every voice of the category fades out over the seconds and stops.
    void StopCategory(std::string_view category, float fadeSeconds);
    void StopAll();

    // Volumes from 0 to 1; anything else, and an unknown category, is logged
    // and changes nothing.
    void SetCategoryVolume(std::string_view category, float volume);
    std::optional<float> CategoryVolume(std::string_view category) const;
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return globalVolume_; }

    // Music: one item at a time on the music channel, after `delay` seconds,
    // from `startTime` into its clip. Replaces the music and any playlist.
    AudioObject* PlayMusic(std::string_view name, float volume = 1, float delay = 0, float startTime = 0);
    // A playlist by name; with none, the active scene's, else the default.
    bool StartPlaylist(std::string_view name = {});
    void StopPlaylist();
    // The music channel and any playlist.
    void StopMusic();
    const std::string& CurrentPlaylist() const { return playlist_; }
    // The clip the playlist is on; nothing without a playlist.
    std::optional<std::string> CurrentPlaylistClip() const;

    // What plays right now, in the order it started.
    std::vector<AudioObject*> Playing() const;
    // The first audio listener switched on, on an active object.
    static engine::SoundListener* ActiveListener() { return engine::SoundListener::Current(); }

    const SoundCatalogue& Catalogue() const { return catalogue_; }
    // Replaces the catalogue (for libraries set up in code); everything
    // playing stops and the category volumes start over.
    void UseCatalogue(SoundCatalogue catalogue);
    float VolumeOf(const AudioObject& voice) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    AudioObject* Voice(const PlayOptions& options, const std::string& label);
    void Start(AudioObject& voice, const std::string& name, const SoundCatalogue::Clip& clip,
               const std::string& category, float volume, bool loop);
    void Finish(AudioObject& voice);
    void Advance(float dt);
    void PlayPlaylistClip();
    void WarnUnknown(std::string_view name);
    static void RunFrame();
    bool ValidVolume(float volume, const char* what) const;

    Settings settings_;
    SoundCatalogue catalogue_;
    std::map<std::string, float, std::less<>> categoryVolumes_;
    float globalVolume_ = 1;
    std::vector<engine::Ref<AudioObject>> voices_;
    std::map<std::string, std::size_t, std::less<>> nextVariation_;
    std::set<std::string, std::less<>> warned_;
    engine::Ref<AudioObject> music_;
    std::string playlist_;
    std::size_t playlistIndex_ = 0;

    static inline engine::Static<engine::Subscription> frameSystem_{};
};

}  // namespace tarnvale::sound
