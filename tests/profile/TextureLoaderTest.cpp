/*
 * Checks that a texture loader fills the main texture of the renderers in its list when it is
 * created and empties them when it is destroyed. The loader is made in two ways: one test
 * instantiates a parsed JSON template, where a destination is the name of a child object, and the
 * other passes a Settings value in code, where it is a renderer pointer. Results are read from the
 * renderers and from the captured log.
 */
#include "profile/TextureLoader.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/AtlasCatalogue.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class TextureLoaderTest : public SceneFixture {
protected:
    // A loader on the root with two pictures for the posters below it; the
    // second path names no texture of the catalogue.
    engine::GameObject& MakeBoard() {
        auto data = engine::SceneData::Parse(R"({"name": "Board", "components": [
            {"type": "TextureLoader", "texturesForLoad": [
                {"fullPath": "Textures/LoadingScreens/Loading_Screen_1", "destination": "Poster"},
                {"fullPath": "Textures/NoSuchPicture", "destination": "Old"}]}],
            "children": [
                {"name": "Poster", "components": [{"type": "Renderer"}]},
                {"name": "Old", "components": [{"type": "Renderer", "material": {"mainTexture": "Textures/Faded"}}]}]})",
                                             "Board.json", engine::SceneData::Kind::Template);
        EXPECT_NE(data, nullptr);
        return engine::Instantiate(engine::SceneData::MakeTemplate(data, "Board"));
    }
    static engine::Renderer& RendererOf(engine::GameObject& board, const char* child) {
        // Neither result is checked for null, so child must name an object below the board that
        // carries a Renderer, as Poster and Old do.
        return *board.GetTransform().Find(child)->GetGameObject().GetComponent<engine::Renderer>();
    }
};

TEST_F(TextureLoaderTest, EachEntrySetsItsMaterialsMainTextureAtCreationAndClearsItAtDestruction) {
    engine::GameObject& board = MakeBoard();
    engine::Renderer& poster = RendererOf(board, "Poster");
    // Old starts with Textures/Faded, so the empty result below shows that a missing picture
    // replaces what was there instead of leaving it.
    engine::Renderer& old = RendererOf(board, "Old");
    EXPECT_EQ(poster.MainTexture(), "Textures/LoadingScreens/Loading_Screen_1");
    EXPECT_TRUE(old.MainTexture().empty()) << "a path that names nothing shows nothing";
    EXPECT_TRUE(LogCapture().Contains("no texture at Textures/NoSuchPicture"));

    const auto* loader = board.GetComponent<TextureLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->TexturesForLoad().size(), 2u);
    ASSERT_NE(loader->TexturesForLoad()[0].loadedTexture, nullptr);
    EXPECT_EQ(loader->TexturesForLoad()[0].loadedTexture->path, "Textures/LoadingScreens/Loading_Screen_1");

    // Set before the loader goes, so the last check can tell clearing the main texture from
    // resetting the whole material.
    poster.CurrentMaterial().SetFloat("gloss", 0.5f);
    engine::DestroyNow(const_cast<TextureLoader*>(loader));
    EXPECT_TRUE(poster.MainTexture().empty());
    EXPECT_TRUE(old.MainTexture().empty());
    EXPECT_EQ(poster.CurrentMaterial().GetFloat("gloss"), 0.5f) << "only the main texture goes";
}

TEST_F(TextureLoaderTest, AnEntryWithoutADestinationIsLoggedAndTheOthersStillLoad) {
    engine::GameObject& host = engine::GameObject::Create("Host");
    engine::Renderer& poster = engine::GameObject::Create("Poster").AddComponent<engine::Renderer>();
    TextureLoader::Settings settings;
    // The failing entry comes first: the second one can only load if the loader goes on past a
    // null destination.
    settings.texturesForLoad.push_back({"Textures/LoadingScreens/Loading_Screen_2", nullptr, nullptr});
    settings.texturesForLoad.push_back({"Textures/LoadingScreens/Loading_Screen_3", &poster, nullptr});
    host.AddComponent<TextureLoader>(settings);
    EXPECT_TRUE(LogCapture().Contains("no material to show Textures/LoadingScreens/Loading_Screen_2"));
    EXPECT_EQ(poster.MainTexture(), "Textures/LoadingScreens/Loading_Screen_3");
}

}  // namespace
}  // namespace tarnvale::test
