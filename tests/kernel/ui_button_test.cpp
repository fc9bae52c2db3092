/*
 * Checks buttons from pointer input to the listeners and bound methods they call. The fixture
 * builds a canvas with an event system and one button, whose listener counts clicks. Presses and
 * releases are handed to the engine's input and take effect when a frame is stepped, while Click
 * calls the listeners directly. The last tests load buttons from level JSON, where a binding names
 * an object, a component class and a method.
 */
#include <gtest/gtest.h>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/level_error.h"
#include "kernel/test_scene.h"
#include "kernel/ui/button.h"
#include "kernel/ui/graphic.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

// A target for bindings in level data, which find it by the registered name ButtonTestClicks and
// not by its C++ name.
class Clicks : public Behaviour {
  RF_CLASS(Clicks, Behaviour)

 public:
  void Count() { ++count; }
  int count = 0;
};

RF_DEFINE_CLASS(Clicks, "ButtonTestClicks") { d.Method("Count", &Clicks::Count); }

class UiButtonTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The class has to be registered before a test loads JSON that names it.
    engine->Registry().Add<Clicks>();
    canvas = test::MakeCanvas(*engine);
    // The button covers x from 100 to 300 and y from 100 to 180, so (150, 120) hits it and (400,
    // 600) misses.
    Image* image = test::MakeImage(*engine, canvas, "Play", {100, 100}, {200, 80});
    button = image->GetObject().AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
  }
  // Press and release fall in separate frames, so the button is held for one step in between.
  void Tap(Vector2 down, Vector2 up) {
    engine->GetInput().Press(down);
    Step();
    engine->GetInput().Release(up);
    Step();
  }
  SceneObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(UiButtonTest, APressAndReleaseOnTheButtonClicksOnce) {
  Tap({150, 120}, {160, 130});
  EXPECT_EQ(clicks, 1);
  Step(5);
  EXPECT_EQ(clicks, 1) << "once per click, not per frame";
  Tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, ASecondEventSystemDoesNotClickAgain) {
  // The canvas already carries an event system, so two now see the same input, yet the tap may
  // count only once.
  engine->CreateObject("Another")->AddComponent<EventSystem>();
  Tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, APressAndReleaseInOneFrameIsAClick) {
  engine->GetInput().Press({150, 120});
  // Both arrive before the same step, so a quick tap must not be lost because the pointer is
  // already up when the frame looks.
  engine->GetInput().Release({150, 120});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, NoClickWhenThePointerLeavesOrStartsElsewhere) {
  // The first tap starts on the button and ends off it, the second the other way round. Both ends
  // must be on the button to click.
  Tap({150, 120}, {400, 600});
  Tap({400, 600}, {150, 120});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, ANonInteractableButtonTakesNoClicksAndShowsIt) {
  Graphic* face = button->TargetGraphic();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Tint(), button->NormalColor());
  button->SetInteractable(false);
  // The tint changes within SetInteractable, before any frame is stepped.
  EXPECT_EQ(face->Tint(), button->DisabledColor());
  EXPECT_LT(face->DrawColor().a, 1);
  Tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 0);
  // The refusal holds for a direct call too, not just for pointer input, and the result tells the
  // caller that nothing ran.
  EXPECT_FALSE(button->Click());
  button->SetInteractable(true);
  EXPECT_EQ(face->Tint(), button->NormalColor());
  Tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, TheButtonShowsItIsHeld) {
  engine->GetInput().Press({150, 120});
  Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->PressedColor());
  engine->GetInput().Release({150, 120});
  Step();
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->NormalColor());
}

TEST_F(UiButtonTest, AnElementInFrontTakesTheTap) {
  // The cover is a later child of the same canvas and spans (0, 0) to (540, 400), so it lies over
  // the button. It is a plain image with no button, and still takes the tap.
  test::MakeImage(*engine, canvas, "Cover", {0, 0}, {540, 400});
  Tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, AButtonHiddenBeforeTheReleaseDoesNotClick) {
  engine->GetInput().Press({150, 120});
  Step();
  // The press has already been taken by the button here, so the release must check again that it
  // is still active.
  button->GetObject().SetActive(false);
  engine->GetInput().Release({150, 120});
  Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
  // This listener stands between the fixture's and the one added next, so the count in after shows
  // that the throw did not end the round.
  button->AddListener([] { throw std::runtime_error("no money"); });
  int after = 0;
  int id = button->AddListener([&] { ++after; });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no money"));
  // The id from AddListener is what removes a listener. The click that follows leaves after at 1.
  button->RemoveListener(id);
  button->Click();
  EXPECT_EQ(after, 1);
}

TEST_F(UiButtonTest, LevelDataBindsAClickToAMethod) {
  LoadJson(R"({"objects": [
    {"id": "handler", "components": [{"type": "ButtonTestClicks"}]},
    {"id": "ui", "components": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
      {"id": "open", "components": [
        {"type": "UiRect", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0], "_size": [100, 100]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"_onClick": [{"target": {"ref": "handler"}, "component": "ButtonTestClicks", "method": "Count"}]}}]}]}
  ]})");
  Clicks* handler = engine->FindFirstActive<Clicks>();
  ASSERT_NE(handler, nullptr);
  // The loaded button spans (0, 0) to (100, 100), clear of the fixture's own button, which begins
  // at (100, 100).
  Tap({50, 50}, {50, 50});
  EXPECT_EQ(handler->count, 1);
  engine->Destroy(&handler->GetObject());
  // A frame passes so that the handler is gone before the tap. The binding then finds no target,
  // and the click logs a warning instead of failing.
  Step();
  Tap({50, 50}, {50, 50});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "found no ButtonTestClicks to call Count on"));
}

TEST_F(UiButtonTest, BadBindingsNameTheFileAndTheProblem) {
  struct Case {
    const char* binding;
    const char* message;
  };
  // Each binding has one thing wrong: the class, the method, the object's id, and last a component
  // left out. All four must fail while the level loads, not at the first click.
  for (const Case& c : {Case{R"({"target": {"ref": "h"}, "component": "NoSuchClass", "method": "Count"})",
                             "no class is called \"NoSuchClass\""},
                        Case{R"({"target": {"ref": "h"}, "component": "ButtonTestClicks", "method": "Delete"})",
                             "offers no method \"Delete\""},
                        Case{R"({"target": {"ref": "nobody"}, "component": "ButtonTestClicks", "method": "Count"})",
                             "no object has the id \"nobody\""},
                        Case{R"({"target": {"ref": "h"}, "method": "Count"})", "a click binding is"}}) {
    std::string json = std::string(R"({"objects": [{"id": "h", "components": [{"type": "ButtonTestClicks"}]},
      {"id": "b", "components": [{"type": "Button", "fields": {"_onClick": [)") +
                       c.binding + "]}}]}]}";
    try {
      LoadJson(json, "menu.json");
      ADD_FAILURE() << c.binding;
    } catch (const LevelError& e) {
      std::string what = e.what();
      // The message must give the file name passed to LoadJson as well as the problem, so that the
      // level's author can find the binding.
      EXPECT_NE(what.find("menu.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace rf
