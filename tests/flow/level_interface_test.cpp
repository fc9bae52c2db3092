// The level's interface as the player meets it: the start menu, the labels, the money
// panel and the settings button and panel, pressed where they are drawn.
#include <algorithm>

#include "device/browser.h"
#include "flow/language_choice.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "flow/settings_handler.h"
#include "flow/start_menu.h"
#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/preferences.h"
#include "kernel/text/language_list.h"
#include "kernel/text/texts.h"
#include "kernel/ui/text_label.h"
#include "level_scene.h"

namespace rf::test {
namespace {

// Counts OnStartLevel on the scene's bus.
struct StartCounter : Behaviour {
  RF_CLASS(StartCounter, Behaviour)
 public:
  void Heard(OnStartLevel) { ++count; }
  int count = 0;
};

RF_DEFINE_CLASS(StartCounter, "StartCounter") {}

// Tests drive the scene with taps at screen points on a view 540 wide, so x 270 is the middle, and
// a small y lies low on the screen, under the panels. Start() must come before any HUD press,
// because the panels and buttons stay hidden until play starts.
class LevelInterfaceTest : public LevelSceneFixture {
 protected:
  // Browser holds the opener outside any fixture, and the privacy tests install lambdas that
  // capture a local vector by reference. Clearing it here keeps a later test from calling into a
  // vector that is gone.
  void TearDown() override {
    Browser::SetOpener({});
    LevelSceneFixture::TearDown();
  }
  // Call this after the scene is loaded and before the tap to be counted: the counter hears just
  // the events sent once it has subscribed.
  StartCounter& CountStarts() {
    auto* counter = engine->CreateObject("Counter")->AddComponent<StartCounter>();
    Bus().Sub(counter, &StartCounter::Heard);
    return *counter;
  }
  // Callers press HUD buttons right after this, so the wait of 20 has to outlast the menu's
  // squash.
  void Start() { Play(Tap({270, 480}), 20); }
  SettingsHandler& Settings() const { return Get<SettingsHandler>("Level UI"); }
  // Reads the store, not the panel, so a test can compare what is saved with what Face() shows.
  bool HapticsOn() const { return SettingsHandler::IsHaptic(engine->Prefs()); }
  // Which face of the haptics switch is up (the panel itself may be closed).
  std::string Face() const {
    const bool on = Find("Vibration on")->ActiveSelf(), off = Find("Vibration off")->ActiveSelf();
    // Exactly one face may be up. Both or neither gives "broken", which fails a comparison with
    // "on" as well as with "off".
    return on && !off ? "on" : off && !on ? "off" : "broken";
  }
};

TEST_F(LevelInterfaceTest, TheStartMenuShowsAFrameLaterAndTheFirstTapStartsPlayOnce) {
  // Loaded directly, with no frames run afterwards, so that the state before the menu appears can
  // still be checked.
  engine->LoadSceneNow(1);
  StartCounter& starts = CountStarts();
  EXPECT_FALSE(Shown("Start view"));
  EXPECT_FALSE(Shown("Money panel")) << "hidden from injection on";
  EXPECT_FALSE(Shown("Settings button"));
  Step(2);
  EXPECT_TRUE(Shown("Start view"));

  // A second tap during the squash must not start the level again.
  Play(Tap({270, 480}) + Tap({100, 300}, 4));
  EXPECT_EQ(starts.count, 0) << "the squash plays first";
  EXPECT_TRUE(Shown("Start view"));
  // Turns the squash time into frames at 60 a second. The cast rounds down and the 2 covers the
  // remainder: a squash of 0.25 s, say, would give 15 + 2 = 17 frames.
  Step(static_cast<int>(StartMenu::kSquashSeconds * 60) + 2);
  EXPECT_EQ(starts.count, 1);
  EXPECT_FALSE(Shown("Start view"));
  EXPECT_FALSE(Find("Start menu")->ActiveSelf());
  EXPECT_TRUE(Shown("Money panel"));
  EXPECT_TRUE(Shown("Settings button"));
  EXPECT_EQ(Get<Transform>("Start panel").LocalScale(), Vector3(1, 1, 1)) << "the squash ends on the base scale";

  Play(Tap({270, 480}), 30);
  EXPECT_EQ(starts.count, 1) << "the menu does not come back within the level";
}

TEST_F(LevelInterfaceTest, WithoutTapToStartOnlyOnClickStartsPlay) {
  Open();
  StartMenu& menu = Get<StartMenu>("Start menu");
  // Changed on the live menu after loading. The same tap and the same 30 frames that would start
  // play then do nothing, which leaves OnClick as the cause of the single start below.
  menu.IsTap = false;
  StartCounter& starts = CountStarts();
  Play(Tap({270, 480}), 30);
  EXPECT_EQ(starts.count, 0);
  menu.OnClick();
  Step(30);
  EXPECT_EQ(starts.count, 1);
}

TEST_F(LevelInterfaceTest, TheLabelsShowTheLevelAndTheBalanceOnce) {
  // Both values go in before the scene opens, because the labels take their text when they are
  // made and do not follow later changes.
  engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, 7);
  engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 1500);
  Open();
  EXPECT_EQ(Get<TextLabel>("Level label").Text(), "LEVEL 7");
  Start();  // the money label is made with its panel, which shows from the start on
  EXPECT_EQ(Get<TextLabel>("Money label").Text(), "1500") << "plain digits, no abbreviation";
  // The balance is now 1510, while the label made earlier still reads 1500.
  engine->FindFirstActive<MoneySystem>()->Add(10);
  Step();
  EXPECT_EQ(Get<TextLabel>("Money label").Text(), "1500") << "the next scene shows the new balance";
}

TEST_F(LevelInterfaceTest, ALevelLabelWithoutThePrefixShowsTheNumberAlone) {
  engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, 7);
  // Only a label and its LevelText are loaded, not a whole level, so the field can be switched off
  // without touching the shipped scene.
  LoadObjects(R"({"name": "Label", "components": [{"type": "TextLabel"},
                  {"type": "LevelText", "fields": {"_usePrefix": false}}]})");
  EXPECT_EQ(Get<TextLabel>("Label").Text(), "7");
}

TEST_F(LevelInterfaceTest, TheMoneyPanelAndSettingsButtonHideAtOnceAtTheFinish) {
  Open();
  Start();
  ASSERT_TRUE(Shown("Money panel"));
  // No frame is stepped between the loss and the checks, so hiding has to happen within the finish
  // itself.
  Finish(false);
  EXPECT_FALSE(Shown("Money panel")) << "before the lose delay runs";
  EXPECT_FALSE(Shown("Settings button"));
}

TEST_F(LevelInterfaceTest, TheSettingsButtonTogglesThePanelAndAPressOutsideClosesIt) {
  Open();
  Start();
  EXPECT_FALSE(Shown("Settings panel"));
  Play(Tap(ScreenCentre("Settings button")), 1);
  EXPECT_TRUE(Shown("Settings panel"));
  EXPECT_TRUE(Settings().IsOpen());
  Play(Tap(ScreenCentre("Settings button")), 1);
  EXPECT_FALSE(Shown("Settings panel")) << "a second press closes it";

  Play(Tap(ScreenCentre("Settings button")), 1);
  Play(Tap(ScreenCentre("Title")), 1);  // on the panel, not on a button
  EXPECT_TRUE(Shown("Settings panel")) << "a press on the interface leaves it open";
  // The outside press must miss the whole interface, not just the buttons. A layout change that
  // puts something at this point would make the press count as one on the interface and leave the
  // panel open.
  Play(Tap({270, 60}), 1);  // the level below the panel
  EXPECT_FALSE(Shown("Settings panel"));
  EXPECT_FALSE(Settings().IsOpen());

  Play(Tap(ScreenCentre("Settings button")), 1);
  Play(Tap(ScreenCentre("Close button")), 1);
  EXPECT_FALSE(Shown("Settings panel"));
}

TEST_F(LevelInterfaceTest, TheHapticsSwitchShowsItsStateAndSwitchesIt) {
  Open();
  Start();
  EXPECT_TRUE(HapticsOn()) << "nothing stored: on";
  EXPECT_EQ(Face(), "on");
  Play(Tap(ScreenCentre("Settings button")), 1);

  Play(Tap(ScreenCentre("Vibration on")), 1);
  EXPECT_FALSE(HapticsOn());
  EXPECT_EQ(Pref(SettingsHandler::HapticId, 0), 1) << "a stored 1 means off";
  EXPECT_EQ(Face(), "off");
  EXPECT_TRUE(Shown("Settings panel"));

  Play(Tap(ScreenCentre("Vibration off")), 1);
  EXPECT_TRUE(HapticsOn());
  // The fallback given to Pref is the opposite of the expected value, here 1 against 0 and above 0
  // against 1. A key that was not written therefore fails the check instead of passing by default.
  EXPECT_EQ(Pref(SettingsHandler::HapticId, 1), 0);
  EXPECT_EQ(Face(), "on");

  // The stored setting survives the scene: the next one shows the same face.
  Play(Tap(ScreenCentre("Vibration on")), 1);
  Open(2);
  EXPECT_EQ(Face(), "off");
}

TEST_F(LevelInterfaceTest, ATapOnTheOpenPanelShowsWhatIsStoredNow) {
  Open();
  Start();
  Play(Tap(ScreenCentre("Settings button")), 1);
  ASSERT_TRUE(Shown("Settings panel"));
  EXPECT_EQ(Face(), "on");
  // Changed behind the panel's back, as another screen or a restored backup would.
  SettingsHandler::SetIsHaptic(engine->Prefs(), false);
  Step(2);
  EXPECT_EQ(Face(), "on") << "nothing reads the store until the player acts";
  // The title has no action of its own, so the face can change here only because a press on the
  // panel reads the store again.
  Play(Tap(ScreenCentre("Title")), 1);
  EXPECT_TRUE(Shown("Settings panel")) << "a tap on the panel keeps it open";
  EXPECT_EQ(Face(), "off");
}

TEST_F(LevelInterfaceTest, TheSoundAndMusicSwitchesShowTheirStateAndAreHeardAtOnce) {
  struct Case {
    const char* name;  // of the switch's faces, "NAME on" and "NAME off"
    const char* key;
    bool (*isOn)(const Preferences&);
  };
  for (const Case& c : {Case{"Sound", SettingsHandler::SoundId, &SettingsHandler::IsSound},
                        Case{"Music", SettingsHandler::MusicId, &SettingsHandler::IsMusic}}) {
    SCOPED_TRACE(c.name);
    // One engine serves both passes, so the key is removed to make sure the "nothing stored"
    // checks below start from that state.
    engine->Prefs().DeleteKey(c.key);
    const std::string onFace = std::string(c.name) + " on", offFace = std::string(c.name) + " off";
    Open();
    Start();
    Audio& audio = engine->GetAudio();
    auto Up = [&](const std::string& face) { return Find(face)->ActiveSelf(); };  // the panel may be closed
    // The history also holds earlier presses, such as the one on the settings button, so the
    // checks compare counts before and after a press rather than expecting a fixed total.
    auto taps = [&] {
      return std::count_if(audio.History().begin(), audio.History().end(),
                           [](const auto& p) { return p.name == "tap"; });
    };
    EXPECT_TRUE(c.isOn(engine->Prefs())) << "nothing stored: on";
    EXPECT_TRUE(Up(onFace));
    EXPECT_FALSE(Up(offFace));
    EXPECT_TRUE(audio.MusicPlaying());
    Play(Tap(ScreenCentre("Settings button")), 1);

    // The switch has to take effect before its own tap sound is decided: switching sound off
    // silences that very press, and switching it on makes that press heard.
    auto before = taps();
    Play(Tap(ScreenCentre(onFace)), 1);
    EXPECT_EQ(Pref(c.key, 0), 1) << "a stored 1 means off";
    EXPECT_TRUE(Up(offFace));
    EXPECT_FALSE(Up(onFace));
    if (std::string(c.name) == "Sound") {
      EXPECT_EQ(taps(), before) << "the press that turns sound off is not heard";
    } else {
      EXPECT_FALSE(audio.MusicPlaying()) << "at once";
    }

    before = taps();
    // This also leaves sound on for the Music pass, which could not hear its own taps otherwise.
    Play(Tap(ScreenCentre(offFace)), 1);
    EXPECT_EQ(Pref(c.key, 1), 0);
    EXPECT_TRUE(Up(onFace));
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(taps(), before + 1) << "the tap that turns it on is heard";
  }
}

TEST_F(LevelInterfaceTest, AnyStoredValueButOneMeansHapticsOn) {
  const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
  for (auto [stored, on] : cases) {
    // Stored before Open() so that the new scene's switch is built from this value. The rule is
    // checked twice, in the static reader and in the face drawn from it.
    engine->Prefs().SetInt(SettingsHandler::HapticId, stored);
    EXPECT_EQ(SettingsHandler::IsHaptic(engine->Prefs()), on) << stored;
    Open();
    EXPECT_EQ(Face(), on ? "on" : "off") << stored;
  }
}

TEST_F(LevelInterfaceTest, ThePrivacyButtonOpensTheAddressOfTheLevelData) {
  std::vector<std::string> opened;
  // Stands in for the real browser: it records the address and reports success, so the test can
  // check that exactly one address was opened.
  Browser::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Open();
  Start();
  Play(Tap(ScreenCentre("Settings button")), 1);
  Play(Tap(ScreenCentre("Privacy button")), 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://ropefall.example/privacy"}));
}

TEST_F(LevelInterfaceTest, ALevelsOwnPrivacyAddressIsOpenedOnlyWhenItIsAWebAddress) {
  std::vector<std::string> opened;
  Browser::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LoadObjects(R"({"template": "assets/templates/level_ui.json",
                  "overrides": {"SettingsHandler": {"_url": "file:///etc/passwd"}}})");
  // Called directly, since these objects are loaded without a level to start. The address is
  // refused before the opener is asked, so the list stays empty and the log carries the reason.
  Settings().OpenPrivacyPolicy();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "only http and https addresses are opened"));
}

TEST_F(LevelInterfaceTest, TheAccessibilityPageTakesThePanelsPlaceAndBackOrAPressOutsideLeavesIt) {
  Open();
  Start();
  Play(Tap(ScreenCentre("Settings button")), 1);
  Play(Tap(ScreenCentre("Accessibility button")), 1);
  EXPECT_TRUE(Shown("Access panel"));
  EXPECT_FALSE(Shown("Settings panel"));
  Play(Tap(ScreenCentre("Access back button")), 1);
  EXPECT_FALSE(Shown("Access panel"));
  EXPECT_TRUE(Shown("Settings panel"));
  EXPECT_TRUE(Settings().IsOpen());

  Play(Tap(ScreenCentre("Accessibility button")), 1);
  // Unlike the back button, which returns to the settings panel, a press outside closes the page
  // and the settings together.
  Play(Tap({270, 40}), 1);  // below the page, over the level
  EXPECT_FALSE(Shown("Access panel"));
  EXPECT_FALSE(Shown("Settings panel"));
  Play(Tap(ScreenCentre("Settings button")), 1);
  EXPECT_TRUE(Shown("Settings panel")) << "the settings open on their first page again";
  EXPECT_FALSE(Shown("Access panel"));
}

TEST_F(LevelInterfaceTest, TheAccessibilitySwitchesShowTheirStateAndStoreIt) {
  struct Case {
    const char* name;  // of the switch's faces, "NAME on" and "NAME off"
    const char* key;
    bool (AccessSettings::*isOn)() const;
  };
  for (const Case& c : {Case{"Reduced motion", AccessSettings::ReducedMotionId, &AccessSettings::ReducedMotion},
                        Case{"Left hand", AccessSettings::LeftHandedId, &AccessSettings::LeftHanded},
                        Case{"Large text", AccessSettings::LargeTextId, &AccessSettings::LargeText}}) {
    SCOPED_TRACE(c.name);
    const std::string onFace = std::string(c.name) + " on", offFace = std::string(c.name) + " off";
    auto Up = [&](const std::string& face) { return Find(face)->ActiveSelf(); };
    Open();
    Start();
    EXPECT_FALSE((engine->Access().*c.isOn)()) << "nothing stored: off";
    Play(Tap(ScreenCentre("Settings button")), 1);
    Play(Tap(ScreenCentre("Accessibility button")), 1);
    EXPECT_TRUE(Up(offFace));
    EXPECT_FALSE(Up(onFace));

    Play(Tap(ScreenCentre(offFace)), 1);
    // These switches store the opposite of the sound, music and haptics ones: 1 is on here, and a
    // missing key reads as off.
    EXPECT_EQ(Pref(c.key, 0), 1) << "a stored 1 means on";
    EXPECT_TRUE(Up(onFace));
    EXPECT_FALSE(Up(offFace));
    EXPECT_TRUE(Shown("Access panel")) << "a press on a switch keeps the page open";

    Open(2);
    EXPECT_TRUE(Up(onFace)) << "the next scene shows the same";
    // All three are reset, whichever case is running, because a case carries no setter. The next
    // pass then begins with none of them switched on.
    engine->Access().SetReducedMotion(false);  // a face shows the store, whoever wrote it
    engine->Access().SetLeftHanded(false);
    engine->Access().SetLargeText(false);
    // One frame is enough and no press is needed, unlike the haptics face, which waits for the
    // player to act.
    Step();
    EXPECT_TRUE(Up(offFace));
  }
}

TEST_F(LevelInterfaceTest, ReducedMotionPresetByTheDeviceShowsOnItsSwitch) {
  engine->Access().SetDeviceReducedMotion(true);
  Open();
  EXPECT_TRUE(Find("Reduced motion on")->ActiveSelf());
  EXPECT_FALSE(engine->Prefs().HasKey(AccessSettings::ReducedMotionId))
      << "a preset is not a choice: nothing is stored";
}

TEST_F(LevelInterfaceTest, LeftHandedPutsTheHudButtonsOnTheOtherSideAndTheyWorkThere) {
  Open();
  Start();
  const float restartX = ScreenCentre("Restart button").x, settingsX = ScreenCentre("Settings button").x;
  const float hintX = ScreenCentre("Hint button").x;
  // The buttons must start off the middle on known sides, or mirroring would prove nothing.
  // Mirroring maps x to 540 - x, so a button at 480 would land at 60.
  ASSERT_GT(restartX, 270);
  ASSERT_LT(settingsX, 270);
  engine->Access().SetLeftHanded(true);
  Step();
  EXPECT_NEAR(ScreenCentre("Restart button").x, 540 - restartX, 0.5f);
  EXPECT_NEAR(ScreenCentre("Hint button").x, 540 - hintX, 0.5f) << "a template's button too";
  EXPECT_NEAR(ScreenCentre("Settings button").x, 540 - settingsX, 0.5f);
  Play(Tap(ScreenCentre("Settings button")), 1);
  EXPECT_TRUE(Shown("Settings panel")) << "pressed where it is drawn";
  EXPECT_NEAR(ScreenCentre("Settings panel").x, 270, 0.5f) << "the centred panel stays";
  Play(Tap(ScreenCentre("Settings button")), 1);

  const size_t loads = Loads();
  // The count is taken before the press and the condition waits for it to grow. Comparing with
  // loads + 1 afterwards also catches a press that restarts twice.
  Play(Tap(ScreenCentre("Restart button")), 0, [&] { return Loads() > loads; });
  EXPECT_EQ(Loads(), loads + 1) << "the mirrored restart button restarts";
  Step();
  EXPECT_NEAR(ScreenCentre("Restart button").x, 540 - restartX, 0.5f) << "the new scene is mirrored from its start";
  engine->Access().SetLeftHanded(false);
  Step();
  EXPECT_NEAR(ScreenCentre("Restart button").x, restartX, 0.5f);
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

class LanguageSettingTest : public LevelInterfaceTest {
 protected:
  std::string Caption(const std::string& object) const {
    // The caption is taken from the object's first child, so that child must carry the TextLabel.
    // Reordering a button's children in the template breaks this helper.
    return Find(object)->GetTransform().Children().front()->GetObject().GetComponent<TextLabel>()->Text();
  }
  void OpenLanguages() {
    // Works only while the settings are closed, because the settings button is a toggle and would
    // shut an open panel.
    Play(Tap(ScreenCentre("Settings button")), 1);
    Play(Tap(ScreenCentre("Language button")), 1);
  }
};

TEST_F(LanguageSettingTest, ARowSwitchesEveryTextAtOnceAndIsStored) {
  Open();
  Start();
  EXPECT_EQ(Caption("Language button"), "LANGUAGE: English");
  OpenLanguages();
  ASSERT_TRUE(Shown("Language panel"));
  EXPECT_EQ(Caption("Language ja"), "日本語") << "each language is named in its own words";
  Play(Tap(ScreenCentre("Language de")), 1);
  EXPECT_FALSE(Shown("Language panel"));
  EXPECT_TRUE(Shown("Settings panel")) << "the settings stay open to show the change";
  EXPECT_EQ(Caption("Language button"), "SPRACHE: Deutsch");
  EXPECT_EQ(Caption("Close button"), "SCHLIESSEN");
  // What is stored is the language's number from the list, not its code, so the expected value is
  // looked up rather than written out.
  EXPECT_EQ(Pref(std::string(LanguageList::kPreferenceKey), 0), LanguageList::Find("de")->storedId);

  // The next scene, and the next run, read the stored choice.
  Open(2);
  EXPECT_EQ(Caption("Close button"), "SCHLIESSEN");
  // A fresh engine plays the part of the next run. The stored German then wins over the device's
  // French, and the language passed by name wins over both.
  MakeEngine();
  LanguageChoice::Apply(*engine, "", {"fr-FR"});
  EXPECT_EQ(engine->GetTexts().Language(), "de");
  LanguageChoice::Apply(*engine, "it", {"fr-FR"});
  EXPECT_EQ(engine->GetTexts().Language(), "it") << "--language wins for the run";
}

TEST_F(LanguageSettingTest, TheFirstRowFollowsTheDeviceAgain) {
  // The first device language is taken although English is also offered, and "ko-KR" is matched to
  // the list's plain "ko".
  LanguageChoice::Apply(*engine, "", {"ko-KR", "en-US"});
  EXPECT_EQ(engine->GetTexts().Language(), "ko") << "nothing stored: the device's language";
  Open();
  Start();
  OpenLanguages();
  Play(Tap(ScreenCentre("Language es")), 1);
  EXPECT_EQ(engine->GetTexts().Language(), "es");
  // OpenLanguages() would not do here: its first press would close the settings that picking a row
  // left open.
  Play(Tap(ScreenCentre("Language button")), 1);  // the settings are still open
  Play(Tap(ScreenCentre("Device language")), 1);
  EXPECT_EQ(engine->GetTexts().Language(), "ko");
  // Following the device is stored as 0, not by removing the key. The fallback of -1 tells the two
  // apart.
  EXPECT_EQ(Pref(std::string(LanguageList::kPreferenceKey), -1), 0);
}

TEST_F(LanguageSettingTest, AStoredNumberThisBuildDoesNotKnowFollowsTheDevice) {
  // Nothing in the list has this number, so the device decides for this run. Here the region is
  // part of the language's code, so "pt-BR" stays whole where "ko-KR" was shortened.
  engine->Prefs().SetInt(std::string(LanguageList::kPreferenceKey), 999);
  LanguageChoice::Apply(*engine, "", {"pt-BR"});
  EXPECT_EQ(engine->GetTexts().Language(), "pt-BR");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The stored language 999"));
  EXPECT_EQ(Pref(std::string(LanguageList::kPreferenceKey), 0), 999) << "kept until the player chooses";
}

}  // namespace
}  // namespace rf::test
