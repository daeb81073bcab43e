/*
 * Reads clip descriptions from JSON and tracks playback as a timer, with no picture decoded here.
 * Setting a clip clears all progress, playing needs a clip, and each update adds time until the
 * clip's length is reached.
 */
#include "platform/engine/VideoPlayer.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace tarnvale::engine {

TARNVALE_REGISTER_COMPONENT(VideoPlayer);

std::optional<VideoClip> VideoPlayer::LoadClip(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("VideoPlayer: no video clip at '" + AsciiText::Printable(path) + "'");
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    const auto length = json.is_object() ? json.find("length") : json.end();
    // Malformed text parses to a discarded value instead of throwing, and that is not an object.
    // The order matters: the iterator is read only once the key is known to exist.
    if (!json.is_object() || length == json.end() || !length->is_number() ||
        !(length->get<float>() > 0 && std::isfinite(length->get<float>()))) {
        Log::Error("VideoPlayer: the clip '" + AsciiText::Printable(path) + "' needs a positive \"length\"");
        return std::nullopt;
    }
    VideoClip clip;
    const std::size_t slash = path.find_last_of('/');
    // "Videos/Intro" gives the name "Intro"; a path with no slash is used whole.
    clip.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    clip.length = length->get<float>();
    return clip;
}

void VideoPlayer::SetClip(std::optional<VideoClip> clip) {
    clip_ = std::move(clip);
    prepared_ = false;
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Prepare() {
    if (!clip_) {
        Log::Warning("VideoPlayer: nothing to prepare without a clip");
        return;
    }
    prepared_ = true;
}

void VideoPlayer::Play() {
    if (!clip_) {
        Log::Warning("VideoPlayer: nothing to play without a clip");
        return;
    }
    prepared_ = true;
    playing_ = true;
    time_ = 0;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::OnUpdate() {
    if (!playing_ || !clip_) return;
    // Unscaled time keeps the video running while the time scale is zero.
    time_ += Time::UnscaledDeltaTime();
    if (time_ >= clip_->length) {
        // Held at the end: 1.98 plus 0.05 in a clip of 2 seconds reads 2, not 2.03.
        time_ = clip_->length;
        playing_ = false;
    }
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool VideoPlayerRegistered() { return tarnvale_registered_VideoPlayer; }
}  // namespace tarnvale::engine::detail
