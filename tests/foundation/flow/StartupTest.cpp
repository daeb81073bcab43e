/*
 * Covers what happens when the game starts: the first-run marker, the managers that Startup makes
 * from templates, and the expansion file check on Android. The marker tests follow one stored
 * preference through two visits and a restart of the runtime. The Startup tests visit scenes
 * repeatedly and count managers and changes to the system bars. The DownloadObb tests place the
 * file at chosen moments, run frames of 1/64 s and watch for the menu scene, which is the sign
 * that the check has let the game go on.
 */
#include "foundation/flow/Startup.h"

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/Bundle.h"
#include "foundation/flow/DownloadObb.h"
#include "foundation/flow/FirstStartManager.h"
#include "foundation/flow/MemoryManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/services/ExpansionFile.h"
#include "platform/services/SystemBars.h"
#include "presentation/AudioManager.h"
#include "statistics/GlobalTimeStatisticManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class FirstStartManagerTest : public SceneFixture {};

TEST_F(FirstStartManagerTest, OnlyTheFirstVisitOfTheFirstRunKeepsItsObject) {
    EXPECT_FALSE(engine::StoredPreferences::HasKey(FirstStartManager::kRunBeforeKey));
    // A Ref turns false once its object is destroyed, so the test can ask about the object
    // afterwards without touching it.
    engine::Ref<engine::GameObject> first(&engine::GameObject::Create("FirstRun"));
    first->AddComponent<FirstStartManager>();
    // The component does its work when a frame runs, so the marker, the flag and the object are
    // checked after a step.
    Step();
    EXPECT_TRUE(FirstStartManager::IsFirstRun());
    EXPECT_TRUE(first);
    EXPECT_EQ(engine::StoredPreferences::GetInt(FirstStartManager::kRunBeforeKey), 1);

    engine::Ref<engine::GameObject> again(&engine::GameObject::Create("FirstRunAgain"));
    again->AddComponent<FirstStartManager>();
    Step();
    EXPECT_FALSE(FirstStartManager::IsFirstRun()) << "a second visit in the same run already reads 1";
    EXPECT_FALSE(again);

    // Stands for closing and reopening the game: objects are gone, but the stored preference
    // survives, and that is what makes the next visit a later run.
    RestartRuntime();
    engine::Ref<engine::GameObject> later(&engine::GameObject::Create("FirstRun"));
    later->AddComponent<FirstStartManager>();
    Step();
    EXPECT_FALSE(FirstStartManager::IsFirstRun());
    EXPECT_FALSE(later) << "a later run destroys the first-run object";
    EXPECT_EQ(engine::StoredPreferences::GetInt(FirstStartManager::kRunBeforeKey), 1);
}

class StartupTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // These paths must match the ones in AddStartup, because Startup finds a template by its
        // path alone.
        Register<AudioManager>("Managers/Audio", "AudioManager");
        Register<MemoryManager>("Managers/Memory", "MemoryManager");
        Register<GlobalTimeStatisticManager>("Managers/ActivityTime", "GlobalTimeStatistic");
        engine::SceneManager::Register("WithStartup", [](engine::Scene&) { AddStartup(); });
    }

    template <class T>
    static void Register(const std::string& path, const std::string& name) {
        // The template builds one object with the given name and the component T on it; the name
        // lets a test recognise an object made from the template.
        engine::Resources::RegisterTemplate(path,
                                            {name, true, [](engine::GameObject& root) { root.AddComponent<T>(); }});
    }

    static void AddStartup() {
        Startup::Settings settings;
        settings.audioManagerTemplate.path = "Managers/Audio";
        settings.memoryManagerTemplate.path = "Managers/Memory";
        settings.globalTimeStatistic.path = "Managers/ActivityTime";
        engine::GameObject::Create("Startup").AddComponent<Startup>(settings);
    }

    void Visit(const std::string& scene) {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
        // A load takes kLoadFrames frames, and one more is run so that the new scene is active
        // when its name is checked.
        for (int i = 0; i < engine::SceneManager::kLoadFrames + 1; ++i) Step();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }
};

TEST_F(StartupTest, MakesEachPersistentManagerOnceAcrossVisits) {
    // The empty scene between the two visits shows that the managers outlive the scene that made
    // them.
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    Visit("WithStartup");
    Visit("Other");
    Visit("WithStartup");

    EXPECT_EQ(engine::FindActiveComponents<AudioManager>().size(), 1u);
    EXPECT_EQ(engine::FindActiveComponents<MemoryManager>().size(), 1u);
    EXPECT_EQ(engine::FindActiveComponents<GlobalTimeStatisticManager>().size(), 1u);
    EXPECT_EQ(MemoryManager::Instance()->GetGameObject().Name(), "MemoryManager");
    EXPECT_TRUE(platform::SystemBars::StatusBarHidden());
    EXPECT_TRUE(platform::SystemBars::NavigationBarHidden());
    // One change for each of the two bars, both from the first visit.
    EXPECT_EQ(platform::SystemBars::Changes(), 2) << "the second visit finds the bars hidden";
}

TEST_F(StartupTest, LeavesAlreadyHiddenBarsAlone) {
    platform::SystemBars::SetStatusBarHidden(true);
    // Read after the test's own change, so only what Startup does is compared.
    const int before = platform::SystemBars::Changes();
    AddStartup();
    EXPECT_EQ(platform::SystemBars::Changes(), before);
    // The status bar alone decides: as it is hidden already, Startup does not touch the navigation
    // bar either, which stays visible.
    EXPECT_FALSE(platform::SystemBars::NavigationBarHidden());
}

TEST_F(StartupTest, AMissingTemplateIsLoggedAndTheOthersAreStillMade) {
    Startup::Settings settings;
    // No template is registered under this path. The log has to name it, so that a wrong path in
    // the scene data can be found.
    settings.audioManagerTemplate.path = "Managers/NoSuchAudio";
    settings.memoryManagerTemplate.path = "Managers/Memory";
    settings.globalTimeStatistic.path = "Managers/ActivityTime";
    engine::GameObject::Create("Startup").AddComponent<Startup>(settings);

    EXPECT_TRUE(LogCapture().Contains("Managers/NoSuchAudio"));
    EXPECT_FALSE(AudioManager::IsInstanceExist());
    EXPECT_TRUE(MemoryManager::IsInstanceExist());
    EXPECT_TRUE(GlobalTimeStatisticManager::IsInstanceExist());
}

// The expansion check of an Android first scene, on frames of 1/64 s.
class DownloadObbTest : public SceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void Configure(engine::RuntimeOptions& options) override {
        // Short frames keep the rounding of the measured times small; the tolerances below are
        // given in frames.
        options.frameStep = kFrame;
        options.application.android = android_;
    }

    void SetUp() override {
        SceneFixture::SetUp();
        // The check loads the menu by this name once the file is there, so an empty scene is
        // enough to see that it did.
        engine::SceneManager::Register("MenuScene", [](engine::Scene&) {});
    }

    DownloadObb& AddCheck(bool autoDownload = false) {
        DownloadObb::Settings settings;
        settings.autoDownloadContent = autoDownload;
        return engine::GameObject::Create("Expansion").AddComponent<DownloadObb>(settings);
    }

    static std::filesystem::path Folder() { return *platform::ExpansionFile::StoragePath(); }
    static bool InMenu() { return engine::SceneManager::ActiveSceneName() == "MenuScene"; }

    // Asks before each frame and once more after the last, so a condition that already holds costs
    // no frame. The default limit of 1000 frames is about 15.6 s of game time.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }

    // Configure reads this, so a derived fixture sets it in its constructor, before SetUp runs.
    bool android_ = true;
};

TEST_F(DownloadObbTest, AFilePresentAtStartFadesTheBarInAndLoadsTheMenu) {
    ASSERT_TRUE(platform::ExpansionFile::PlaceMainFile());
    int asked = 0;
    engine::Subscription token = DownloadObb::OnNeedDownloadContent.Subscribe([&](DownloadObb&) { ++asked; });
    DownloadObb& check = AddCheck();
    Step();
    // Taken after the first step, in which the check finds the file and the fade begins.
    const float start = engine::Time::TimeSinceStart();

    ASSERT_TRUE(RunUntil([&] { return check.ProgressAlpha() >= 1.0f; }));
    // The bar takes half a second to fade in; two frames, about 0.03 s, are allowed for rounding.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - start, 0.5f, 2 * kFrame);
    EXPECT_TRUE(RunUntil(InMenu));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(platform::ExpansionFile::DownloadsStarted(), 0);
}

TEST_F(DownloadObbTest, AFileAppearingAt1_2SecondsIsFoundByTheTestAt1_5Seconds) {
    DownloadObb& check = AddCheck();
    Step();
    const float start = engine::Time::TimeSinceStart() - kFrame;  // the check ran in that frame
    // 1.2 s is 76.8 frames, so the file is placed after the 77th, at about 1.203 s, well before
    // the next test.
    ASSERT_TRUE(RunUntil([&] { return engine::Time::TimeSinceStart() - start >= 1.2f; }));
    ASSERT_TRUE(platform::ExpansionFile::PlaceMainFile());

    // The bar stays invisible until the file is found, so the first alpha above zero marks that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return check.ProgressAlpha() > 0.0f; }));
    const float found = engine::Time::TimeSinceStart() - start;
    // The small margin absorbs float rounding in the summed time; the upper bound leaves two
    // frames for the find and the first fade step to show.
    EXPECT_GE(found, 1.5f - 1e-4f);
    EXPECT_LE(found, 1.5f + 2 * kFrame);
    EXPECT_TRUE(RunUntil(InMenu));
}

TEST_F(DownloadObbTest, AMissingFileAsksThePlayerAndTheDownloadLetsTheMenuLoad) {
    platform::ExpansionFile::SetDownloadPlacesFile(true);
    DownloadObb* asker = nullptr;
    engine::Subscription token = DownloadObb::OnNeedDownloadContent.Subscribe([&](DownloadObb& d) { asker = &d; });
    DownloadObb& check = AddCheck();
    // 100 frames are about 1.56 s, long enough for several frames of waiting after the player was
    // asked.
    Step(100);
    // The event hands over the check itself, so a listener can start the download on it, as the
    // test does next.
    ASSERT_EQ(asker, &check);
    EXPECT_FALSE(InMenu()) << "it keeps polling while the file is missing";

    asker->StartDownload();

    EXPECT_TRUE(RunUntil(InMenu));
    EXPECT_EQ(platform::ExpansionFile::DownloadsStarted(), 1);
}

TEST_F(DownloadObbTest, AutomaticDownloadStartsWithoutAsking) {
    int asked = 0;
    engine::Subscription token = DownloadObb::OnNeedDownloadContent.Subscribe([&](DownloadObb&) { ++asked; });
    AddCheck(true);
    EXPECT_TRUE(RunUntil(InMenu));
    // With the automatic download the listener is never called, although it is subscribed before
    // the check is added.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(platform::ExpansionFile::DownloadsStarted(), 1);
}

TEST_F(DownloadObbTest, WithoutExternalStorageItReportsAndStaysInTheFirstScene) {
    platform::ExpansionFile::SetStorageAvailable(false);
    int reported = 0;
    engine::Subscription token = DownloadObb::OnExternalStorageIsntAvailable.Subscribe([&] { ++reported; });
    // Automatic download is on, so the missing storage is the only thing that keeps a download
    // from starting.
    AddCheck(true);
    // About 3.1 s, in which the report must come once and not again with each test for the file.
    Step(200);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(InMenu());
    EXPECT_EQ(platform::ExpansionFile::DownloadsStarted(), 0);
}

class DownloadObbDesktopTest : public DownloadObbTest {
protected:
    DownloadObbDesktopTest() { android_ = false; }
};

TEST_F(DownloadObbDesktopTest, DoesNothingAndBundleAnswersNothing) {
    // The file is present and the automatic download is on, so on Android the menu would load;
    // here the platform alone holds the check back.
    ASSERT_TRUE(platform::ExpansionFile::PlaceMainFile());
    AddCheck(true);
    Step(200);
    EXPECT_FALSE(InMenu());
    EXPECT_EQ(Bundle::PackageName(), "");
    EXPECT_EQ(Bundle::VersionName(), "");
    EXPECT_EQ(Bundle::VersionCode(), 0);
}

TEST_F(DownloadObbTest, BundleAnswersThePackageOnAndroid) {
    EXPECT_EQ(Bundle::PackageName(), engine::Application::PackageName());
    EXPECT_EQ(Bundle::VersionName(), engine::Application::Version());
    EXPECT_EQ(Bundle::VersionCode(), engine::Application::VersionCode());
    // Guards the comparisons above, which two empty strings would pass as well.
    EXPECT_FALSE(Bundle::PackageName().empty());
}

}  // namespace
}  // namespace tarnvale::test
