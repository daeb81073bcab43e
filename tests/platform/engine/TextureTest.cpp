// Textures as PNG bytes: what is written reads back pixel for pixel, and
// bytes that are no PNG (or one too large to hold) give nothing and a log line.
#include "platform/engine/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::engine {
namespace {

class TextureTest : public test::SceneFixture {};

TEST_F(TextureTest, WrittenPixelsReadBackAsTheyWere) {
    Texture texture(3, 2);
    for (std::size_t i = 0; i < texture.Pixels().size(); ++i) texture.Pixels()[i] = static_cast<std::uint8_t>(i * 13);
    const std::vector<std::uint8_t> png = texture.EncodeToPng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const std::optional<Texture> read = Texture::FromPng(png);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Pixels(), texture.Pixels());
}

TEST_F(TextureTest, TheScreenCaptureHasTheScreensSize) {
    Application::SetScreenSize(320, 200);
    const Texture screen = Texture::CaptureScreen();
    EXPECT_EQ(screen.Width(), 320);
    EXPECT_EQ(screen.Height(), 200);
    EXPECT_EQ(screen.Pixels().size(), 320u * 200u * 3u);
}

struct BadPngCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class TextureBadPngTest : public TextureTest, public ::testing::WithParamInterface<BadPngCase> {};

TEST_P(TextureBadPngTest, GivesNothingAndALogLine) {
    EXPECT_FALSE(Texture::FromPng(GetParam().bytes).has_value());
    EXPECT_TRUE(LogCapture().Contains("Texture: not a readable PNG"));
}

std::vector<std::uint8_t> TextureTestCutPng() {
    std::vector<std::uint8_t> png = Texture(8, 8).EncodeToPng();
    png.resize(png.size() / 2);
    return png;
}

// A header that claims a picture far larger than any the game downloads.
std::vector<std::uint8_t> TextureTestHugePng() {
    std::vector<std::uint8_t> png = Texture(1, 1).EncodeToPng();
    // IHDR's width sits at bytes 16..19, big-endian; its CRC no longer matches either.
    png[16] = 0x00;
    png[17] = 0x10;
    png[18] = 0x00;
    png[19] = 0x00;
    return png;
}

INSTANTIATE_TEST_SUITE_P(Inputs, TextureBadPngTest,
                         ::testing::Values(BadPngCase{"Empty", {}}, BadPngCase{"Text", {'h', 'e', 'l', 'l', 'o'}},
                                           BadPngCase{"CutShort", TextureTestCutPng()},
                                           BadPngCase{"TooLarge", TextureTestHugePng()}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tarnvale::engine
