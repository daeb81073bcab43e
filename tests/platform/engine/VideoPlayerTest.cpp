/*
 * Drives a video player component through the scene fixture: a clip is loaded by path, handed to
 * the player, prepared, and then played while the fixture advances time.
 */
#include "platform/engine/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::engine {
namespace {

class VideoPlayerTest : public test::SceneFixture {};

TEST_F(VideoPlayerTest, AClipPlaysForItsLengthInRealTimeThenStops) {
    std::optional<VideoClip> clip = VideoPlayer::LoadClip("Intro/Video/Intro");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Intro");
    EXPECT_FLOAT_EQ(clip->length, 37.0f);
    VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
    player.SetClip(clip);
    player.Prepare();
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    // The first run ends at 36.5 of the clip's 37 seconds and the second at 37.5, past its end, so
    // the final check shows that playback time stops at the clip's length.
    RunFor(36.5f);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(1.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.PlaybackTime(), 37.0f);
}

TEST_F(VideoPlayerTest, AMissingClipIsLoggedAndNothingPlays) {
    EXPECT_FALSE(VideoPlayer::LoadClip("Intro/Video/NoSuchClip"));
    EXPECT_TRUE(LogCapture().Contains("no video clip"));
    VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
    // No clip was set.
    player.Play();
    Step();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_TRUE(LogCapture().Contains("nothing to play"));
}

}  // namespace
}  // namespace tarnvale::engine
