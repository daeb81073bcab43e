/*
 * Plays catalogue items as voices and steps them from a frame system in the engine's sound slot.
 * Play, PlayMusic and PlayPlaylistClip get an audio object from Voice and set it going with Start;
 * Advance then counts down its delay, moves its time and fade, and ends it through Finish. voices_
 * holds the audio objects to step, and music_ marks the one that serves as the music channel. An
 * empty playlist_ means no playlist runs, so code that stops or takes over that channel clears it
 * first. VolumeOf works a volume out on demand, so a changed category or global volume also
 * reaches voices already playing.
 */
#include "platform/sound/SoundLibrary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace tarnvale::sound {

// A key left out of the JSON keeps its default from Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundLibrary::Settings, catalogue)
TARNVALE_REGISTER_COMPONENT(SoundLibrary);

namespace {

// Frame times are sums of sixtieths: a clip or fade ends on the frame that
// reaches it, not one frame late through rounding.
constexpr float kEndSlack = 1e-4f;
// Playlist clips carry no category of their own and are filed under this one, so its volume and
// StopCategory reach them. PlayMusic keeps the item's own category instead.
constexpr const char* kMusicCategory = "Music";

std::string Shown(std::string_view name) { return "'" + engine::AsciiText::Printable(name) + "'"; }

}  // namespace

// When the catalogue fails to load, the library keeps the one it has and still runs.
void SoundLibrary::OnCreate() {
    if (auto loaded = SoundCatalogue::Load(settings_.catalogue)) catalogue_ = std::move(*loaded);
    categoryVolumes_ = catalogue_.categories;
    // The subscription is static and shared by successive libraries: it is added once, and
    // RunFrame looks up the library of the moment. Adding it per instance would step the voices
    // several times a frame.
    if (!frameSystem_.Get().IsHeld() && engine::Runtime::HasCurrent()) {
        frameSystem_ = engine::Runtime::Current().AddSystem(engine::FrameSlot::Sound, &SoundLibrary::RunFrame);
    }
}

void SoundLibrary::OnDestroy() { StopAll(); }

void SoundLibrary::UseCatalogue(SoundCatalogue catalogue) {
    // Stops first, while playlist_ still names an entry of the old catalogue; later lookups
    // dereference that entry without a check.
    StopAll();
    catalogue_ = std::move(catalogue);
    categoryVolumes_ = catalogue_.categories;
    nextVariation_.clear();
}

void SoundLibrary::RunFrame() {
    // Does nothing while no library exists. The unscaled time keeps clips and fades independent of
    // the game's time scale.
    if (SoundLibrary* library = ExistingInstance()) library->Advance(engine::Time::UnscaledDeltaTime());
}

bool SoundLibrary::ValidVolume(float volume, const char* what) const {
    // Both ends are allowed; NaN and infinity fail the finite test.
    if (std::isfinite(volume) && volume >= 0 && volume <= 1) return true;
    engine::Log::Error(std::string("SoundLibrary: ") + what + " must be from 0 to 1");
    return false;
}

void SoundLibrary::WarnUnknown(std::string_view name) {
    // insert reports true only for a name not seen before, which keeps a sound requested every
    // frame from flooding the log. Play and PlayMusic share the set.
    if (warned_.insert(std::string(name)).second) {
        engine::Log::Error("SoundLibrary: no sound named " + Shown(name) + "; it plays nothing");
    }
}

// Gives the audio object to play in: the one in options.reuse, or a new one on its own object,
// marked as the library's so that Finish destroys it. It only places and lists the voice; Start
// must follow to make it play.
AudioObject* SoundLibrary::Voice(const PlayOptions& options, const std::string& label) {
    AudioObject* voice = options.reuse;
    if (voice != nullptr) {
        if (options.parent != nullptr) voice->GetTransform().SetParent(options.parent, true);
    } else {
        engine::GameObject& object = engine::GameObject::Create(label, options.parent);
        voice = &object.AddComponent<AudioObject>();
        voice->ownedByLibrary_ = true;
        if (!options.position && options.parent != nullptr)
            object.GetTransform().SetPosition(options.parent->Position());
    }
    if (options.position) voice->GetTransform().SetPosition(*options.position);
    // A reused object may be listed already. A second entry would make Advance step it twice a
    // frame, at double speed.
    const bool known = std::any_of(voices_.begin(), voices_.end(),
                                   [voice](const engine::Ref<AudioObject>& v) { return v.Get() == voice; });
    if (!known) voices_.emplace_back(voice);
    return voice;
}

// Resets all playback state, so a reused voice carries over no delay, fade or position from its
// last sound. Callers that want a delay, a start time or the music mark must set them after this
// call. ownedByLibrary_ is left alone.
void SoundLibrary::Start(AudioObject& voice, const std::string& name, const SoundCatalogue::Clip& clip,
                         const std::string& category, float volume, bool loop) {
    voice.soundName_ = name;
    voice.clip_ = clip.clip;
    voice.category_ = category;
    voice.baseVolume_ = volume;
    voice.length_ = clip.length;
    voice.time_ = 0;
    voice.delayLeft_ = 0;
    voice.fadeTotal_ = 0;
    voice.fadeLeft_ = 0;
    voice.loop_ = loop;
    voice.music_ = false;
    voice.playing_ = true;
}

// Ends a voice at once. It does not touch playlist_: callers that stop music clear it themselves,
// while Advance keeps it so the next clip can follow.
void SoundLibrary::Finish(AudioObject& voice) {
    voice.playing_ = false;
    voice.fadeTotal_ = 0;
    voice.fadeLeft_ = 0;
    voice.delayLeft_ = 0;
    if (voice.ownedByLibrary_) engine::Destroy(&voice.GetGameObject());
}

AudioObject* SoundLibrary::Play(std::string_view name, const PlayOptions& options) {
    const auto item = catalogue_.items.find(name);
    if (item == catalogue_.items.end()) {
        WarnUnknown(name);
        return nullptr;
    }
    // Checked before the turn moves on, so a refused play does not skip a clip.
    if (!ValidVolume(options.volume, "a sound's volume")) return nullptr;
    const SoundCatalogue::Item& it = item->second;
    std::size_t& turn = nextVariation_[it.name];
    // Needs at least one clip, since the count is the divisor. With three clips, successive plays
    // take 0, 1, 2 and then 0 again.
    const SoundCatalogue::Clip& clip = it.clips[turn % it.clips.size()];
    turn = (turn + 1) % it.clips.size();
    AudioObject* voice = Voice(options, "Sound " + it.name);
    if (voice == music_.Get()) playlist_.clear();  // the music channel lent out: no playlist runs on it
    // The three volumes multiply: an item at 0.5 with a clip at 0.8, played at 0.5, gets a base
    // volume of 0.2.
    Start(*voice, it.name, clip, it.category, it.volume * clip.volume * options.volume, it.loop);
    return voice;
}

// Also stops music still waiting out its delay, which IsPlaying does not report as playing.
bool SoundLibrary::Stop(std::string_view name) {
    bool any = false;
    for (const auto& ref : voices_) {
        AudioObject* voice = ref.Get();
        if (voice == nullptr || !voice->playing_ || voice->soundName_ != name) continue;
        if (voice == music_.Get()) playlist_.clear();
        Finish(*voice);
        any = true;
    }
    return any;
}

bool SoundLibrary::IsPlaying(std::string_view name) const {
    return std::any_of(voices_.begin(), voices_.end(), [name](const engine::Ref<AudioObject>& ref) {
        const AudioObject* voice = ref.Get();
        return voice != nullptr && voice->playing_ && voice->delayLeft_ <= 0 && voice->soundName_ == name;
    });
}

void SoundLibrary::StopCategory(std::string_view category, float fadeSeconds) {
    if (!std::isfinite(fadeSeconds) || fadeSeconds < 0) {
        engine::Log::Error("SoundLibrary: StopCategory(" + Shown(category) + ") needs a fade of 0 seconds or more");
        return;
    }
    for (const auto& ref : voices_) {
        AudioObject* voice = ref.Get();
        if (voice == nullptr || !voice->playing_ || voice->category_ != category) continue;
        // Cleared as the fade begins, not when it ends, so no next clip follows if the current one
        // runs out during the fade.
        if (voice == music_.Get()) playlist_.clear();
        if (fadeSeconds <= 0) {
            Finish(*voice);
        } else if (voice->fadeTotal_ <= 0 || voice->fadeLeft_ > fadeSeconds) {
            voice->fadeTotal_ = fadeSeconds;
            voice->fadeLeft_ = fadeSeconds;
        }
    }
}

void SoundLibrary::StopAll() {
    playlist_.clear();
    for (const auto& ref : voices_) {
        if (AudioObject* voice = ref.Get(); voice != nullptr && voice->playing_) Finish(*voice);
    }
}

void SoundLibrary::SetCategoryVolume(std::string_view category, float volume) {
    const auto found = categoryVolumes_.find(category);
    if (found == categoryVolumes_.end()) {
        engine::Log::Error("SoundLibrary: no category named " + Shown(category));
        return;
    }
    if (!ValidVolume(volume, "a category volume")) return;
    found->second = volume;
}

std::optional<float> SoundLibrary::CategoryVolume(std::string_view category) const {
    const auto found = categoryVolumes_.find(category);
    if (found == categoryVolumes_.end()) return std::nullopt;
    return found->second;
}

void SoundLibrary::SetGlobalVolume(float volume) {
    if (ValidVolume(volume, "the global volume")) globalVolume_ = volume;
}

float SoundLibrary::VolumeOf(const AudioObject& voice) const {
    // A category the catalogue does not list counts as full volume. With a base of 0.8, a category
    // at 0.5, a global volume of 1 and 1 s left of a 2 s fade, the result is 0.2.
    const float category = CategoryVolume(voice.category_).value_or(1.0f);
    const float fade = voice.fadeTotal_ > 0 ? std::max(0.0f, voice.fadeLeft_) / voice.fadeTotal_ : 1.0f;
    return voice.baseVolume_ * category * globalVolume_ * fade;
}

// All checks come before the playlist is cleared, so a refused call leaves the current music
// running. It takes the item's first clip and does not move the turn that Play keeps.
AudioObject* SoundLibrary::PlayMusic(std::string_view name, float volume, float delay, float startTime) {
    const auto item = catalogue_.items.find(name);
    if (item == catalogue_.items.end()) {
        WarnUnknown(name);
        return nullptr;
    }
    if (!ValidVolume(volume, "the music volume")) return nullptr;
    if (!std::isfinite(delay) || delay < 0 || !std::isfinite(startTime) || startTime < 0) {
        engine::Log::Error("SoundLibrary: PlayMusic(" + Shown(name) + ") needs a delay and a start time of 0 or more");
        return nullptr;
    }
    playlist_.clear();
    const SoundCatalogue::Item& it = item->second;
    PlayOptions channel;
    channel.reuse = music_.Get();
    // There is no channel before the first piece, or once its object is gone; a new one is then
    // made under the library.
    if (channel.reuse == nullptr) channel.parent = &GetTransform();
    AudioObject* voice = Voice(channel, "Music");
    voice->ownedByLibrary_ = false;  // the channel stays for the next piece
    music_ = voice;
    Start(*voice, it.name, it.clips.front(), it.category, it.volume * it.clips.front().volume * volume, it.loop);
    // These follow Start, which resets all three.
    voice->music_ = true;
    voice->delayLeft_ = delay;
    // A start time beyond the clip is cut to its length, so a piece that does not loop ends on the
    // first step after its delay.
    voice->time_ = std::min(startTime, voice->length_);
    // Headless, the log is the only way to hear which piece the player gets.
    engine::Log::Message("SoundLibrary: music " + Shown(name) + " starts");
    return voice;
}

bool SoundLibrary::StartPlaylist(std::string_view name) {
    std::string chosen(name);
    if (chosen.empty()) {
        const auto forScene = catalogue_.scenePlaylists.find(engine::SceneManager::ActiveSceneName());
        // The scene's playlist wins over the default.
        chosen = forScene != catalogue_.scenePlaylists.end() ? forScene->second : catalogue_.defaultPlaylist;
    }
    // PlayPlaylistClip dereferences the lookup unchecked, so the name must be known before it goes
    // into playlist_. On failure the current music plays on.
    if (!catalogue_.playlists.contains(chosen)) {
        engine::Log::Error("SoundLibrary: no playlist named " + Shown(chosen));
        return false;
    }
    playlist_ = chosen;
    playlistIndex_ = 0;
    PlayPlaylistClip();
    return true;
}

// Needs playlist_ to name a catalogue entry and playlistIndex_ to be within its clips.
void SoundLibrary::PlayPlaylistClip() {
    const SoundCatalogue::Playlist& list = catalogue_.playlists.find(playlist_)->second;
    const SoundCatalogue::Clip& clip = list.clips[playlistIndex_];
    PlayOptions channel;
    channel.reuse = music_.Get();
    if (channel.reuse == nullptr) channel.parent = &GetTransform();
    AudioObject* voice = Voice(channel, "Music");
    voice->ownedByLibrary_ = false;
    music_ = voice;
    // The clip's path doubles as the sound name, which is what Stop and IsPlaying match. It never
    // loops by itself: Advance has to see it end to move the playlist on.
    Start(*voice, clip.clip, clip, kMusicCategory, clip.volume, false);
    voice->music_ = true;
}

void SoundLibrary::StopPlaylist() {
    // Leaves a piece started by PlayMusic alone, as that clears playlist_; StopMusic stops either
    // kind.
    if (playlist_.empty()) return;
    playlist_.clear();
    if (AudioObject* music = music_.Get(); music != nullptr && music->playing_) Finish(*music);
}

void SoundLibrary::StopMusic() {
    playlist_.clear();
    if (AudioObject* music = music_.Get(); music != nullptr && music->playing_) Finish(*music);
}

std::optional<std::string> SoundLibrary::CurrentPlaylistClip() const {
    if (playlist_.empty()) return std::nullopt;
    return catalogue_.playlists.find(playlist_)->second.clips[playlistIndex_].clip;
}

std::vector<AudioObject*> SoundLibrary::Playing() const {
    std::vector<AudioObject*> playing;
    for (const auto& ref : voices_) {
        if (AudioObject* voice = ref.Get(); voice != nullptr && voice->playing_ && voice->delayLeft_ <= 0) {
            playing.push_back(voice);
        }
    }
    return playing;
}

// Moves every playing voice on by dt seconds, then starts the next playlist clip if the current
// one ran out.
void SoundLibrary::Advance(float dt) {
    std::erase_if(voices_, [](const engine::Ref<AudioObject>& v) { return !v; });
    bool playlistMoves = false;
    // A copy: finishing destroys objects only at the end of the frame, but
    // stay clear of the list while voices end.
    const std::vector<engine::Ref<AudioObject>> voices = voices_;
    for (const auto& ref : voices) {
        AudioObject* voice = ref.Get();
        if (voice == nullptr || !voice->playing_) continue;
        if (voice->delayLeft_ > 0) {
            voice->delayLeft_ -= dt;
            if (voice->delayLeft_ <= kEndSlack) voice->delayLeft_ = 0;  // starts from the next frame
            continue;
        }
        voice->time_ += dt;
        if (voice->fadeTotal_ > 0) {
            voice->fadeLeft_ -= dt;
            if (voice->fadeLeft_ <= kEndSlack) {
                Finish(*voice);
                continue;
            }
        }
        // With the slack, a 1 s clip at 0.99995 s counts as ended.
        if (voice->time_ + kEndSlack < voice->length_) continue;
        if (voice->loop_) {
            // Keeps the overshoot so the loop stays in time: 2.51 s into a 2.5 s clip goes on from
            // 0.01 s.
            voice->time_ = std::fmod(voice->time_, voice->length_);
            continue;
        }
        // Only noted here. The next clip reuses this same voice, so starting it before the Finish
        // below would stop it again.
        if (voice == music_.Get() && !playlist_.empty()) playlistMoves = true;
        Finish(*voice);
    }
    if (!playlistMoves) return;
    const SoundCatalogue::Playlist& list = catalogue_.playlists.find(playlist_)->second;
    // After the last of three clips the index becomes 3: a looping list goes back to 0, any other
    // ends and leaves the channel silent.
    if (++playlistIndex_ >= list.clips.size()) {
        if (!list.loop) {
            playlist_.clear();
            playlistIndex_ = 0;
            return;
        }
        playlistIndex_ = 0;
    }
    PlayPlaylistClip();
}

}  // namespace tarnvale::sound
