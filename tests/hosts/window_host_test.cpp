/*
 * Drives a window host with a real engine behind it and checks what crosses between them: pointer,
 * keys, focus, quitting, drawing, sound and device services. Tests push events into SDL's own
 * queue, run a frame so the host drains it, then read the result from the engine. Window points
 * have y pointing down and design points have y pointing up, so expected heights are flipped. Much
 * of what the host provides must also end with it, so several tests destroy it and look again.
 */
#include "hosts/window/window_host.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/engine_game.h"
#include "base/private_folder.h"
#include "device/browser.h"
#include "device/haptics.h"
#include "kernel/audio/audio.h"
#include "kernel/render/renderer.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

// Restores an environment variable when it goes.
class EnvVar {
 public:
  // Keeps the pointer, not a copy of the name, so the name must outlive this object; the callers
  // pass literals. An empty optional means the variable was unset, which differs from set but
  // empty, and the destructor restores either state.
  explicit EnvVar(const char* name) : _name(name) {
    if (const char* v = std::getenv(name)) _saved = v;
  }
  ~EnvVar() {
    if (_saved) {
      setenv(_name, _saved->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  void Set(const char* value) { setenv(_name, value, 1); }
  void Unset() { unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _saved;
};

// A real window host on SDL's dummy video driver: events are pushed as SDL would deliver them.
class WindowHostTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Must be set before a host is opened, because SDL reads the variable when its video starts.
    driver.Set("dummy");
  }
  // Can be called repeatedly in one test: each call replaces host and game but keeps the same
  // engine, so engine state such as the frame count carries over.
  void Open(int width, int height) {
    host.reset();  // before the game it runs
    WindowOptions options;
    options.width = width;
    options.height = height;
    game = std::make_unique<EngineGame>(*engine);
    host = std::make_unique<WindowHost>(*game, options);
  }
  // Takes things down in the reverse order of their dependence: the host uses the game, and the
  // game uses the engine that the base fixture owns.
  void TearDown() override {
    host.reset();
    game.reset();
    EngineFixture::TearDown();
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Motion and button data are different members of SDL's event union, so the position has to go
  // into the one that matches the type. Coordinates are window pixels from the top left.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Unlike the mouse, SDL gives finger positions as fractions of the window, from 0 to 1.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }
  EnvVar driver{"SDL_VIDEODRIVER"};
  std::unique_ptr<EngineGame> game;  // the engine as the host's game, outliving the host
  std::unique_ptr<WindowHost> host;
};

TEST_F(WindowHostTest, WindowPointsMapIntoTheLetterboxedDesignArea) {
  struct Case {
    int width, height;
    Vector2 window, design;
  };
  // The design area is 540 by 960. A 1080 by 960 window fits it at scale 1 with bars of 270 on
  // each side, so window x 270 is design x 0. At 270 by 480 the scale is one half, so x 135
  // becomes 270. At 540 by 1200 there are bars of 120 above and below, so y 120 is the top edge,
  // 960.
  for (const Case& c : {Case{540, 960, {0, 960}, {0, 0}}, Case{540, 960, {100, 160}, {100, 800}},
                        Case{1080, 960, {270, 960}, {0, 0}}, Case{1080, 960, {540, 480}, {270, 480}},
                        Case{270, 480, {135, 0}, {270, 960}}, Case{540, 1200, {0, 120}, {0, 960}}}) {
    Open(c.width, c.height);
    Vector2 d = host->ToDesign(c.window);
    EXPECT_NEAR(d.x, c.design.x, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(d.y, c.design.y, 1e-3) << c.width << "x" << c.height;
    host.reset();
  }
}

TEST_F(WindowHostTest, TheLeftMouseButtonIsThePrimaryPointer) {
  Open(540, 960);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 160));
  host->RunFrame();
  const Input& input = engine->GetInput();
  EXPECT_TRUE(input.PointerPressed());
  // Window y 160 is flipped to 960 - 160 = 800.
  EXPECT_EQ(input.PointerPosition(), Vector2(100, 800));
  Push(Mouse(SDL_MOUSEMOTION, 200, 160));
  host->RunFrame();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vector2(200, 800));
  SDL_Event right = Mouse(SDL_MOUSEBUTTONUP, 200, 160);
  right.button.button = SDL_BUTTON_RIGHT;
  Push(right);
  host->RunFrame();
  EXPECT_TRUE(input.PointerHeld()) << "other buttons are not the pointer";
  Push(Mouse(SDL_MOUSEBUTTONUP, 210, 170));
  host->RunFrame();
  EXPECT_TRUE(input.PointerReleased());
  // The release carries its own position, with no motion event before it, and the pointer must
  // still end up there.
  EXPECT_EQ(input.PointerPosition(), Vector2(210, 790));
}

TEST_F(WindowHostTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  Open(540, 960);
  const Input& input = engine->GetInput();
  Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  host->RunFrame();
  EXPECT_TRUE(input.PointerPressed());
  // Half of 540 is 270, and a quarter of the way down 960 is 960 - 240 = 720.
  EXPECT_EQ(input.PointerPosition(), Vector2(270, 720));
  // The second finger moves and lifts while the first stays down; neither event may move or
  // release the pointer.
  Push(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  Push(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  host->RunFrame();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vector2(270, 720));
  // Move and lift arrive within one frame, so the release must report the new place, not that of
  // the frame before.
  Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  host->RunFrame();
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vector2(270, 480));
  // A mouse event SDL makes from a touch is not a second pointer.
  SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL marks mouse events it derives from touches with this id. All fingers are up by now, so a
  // press could come only from this event.
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  Push(synthetic);
  host->RunFrame();
  EXPECT_FALSE(input.PointerPressed());
}

TEST_F(WindowHostTest, KeysAreHeldAndReleasedByName) {
  Open(540, 960);
  const Input& input = engine->GetInput();
  Push(Key(SDL_KEYDOWN, SDLK_a));
  Push(Key(SDL_KEYDOWN, SDLK_F1));
  host->RunFrame();
  EXPECT_TRUE(input.KeyPressed("a"));
  EXPECT_TRUE(input.KeyHeld("f1"));
  EXPECT_TRUE(game->GetRenderer()->Overlay().Visible()) << "F1 shows the debug overlay";
  Push(Key(SDL_KEYUP, SDLK_a));
  Push(Key(SDL_KEYDOWN, SDLK_SPACE));
  host->RunFrame();
  EXPECT_TRUE(input.KeyReleased("a"));
  EXPECT_FALSE(input.KeyHeld("a"));
  EXPECT_TRUE(input.KeyHeld("space"));
}

TEST_F(WindowHostTest, LosingFocusLetsGoOfThePointerAndKeys) {
  Open(540, 960);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 160));
  Push(Key(SDL_KEYDOWN, SDLK_d));
  host->RunFrame();
  // Neither a button-up nor a key-up is pushed, as with a real window that loses focus midway;
  // without this handling both would stay held.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(lost);
  host->RunFrame();
  EXPECT_TRUE(engine->GetInput().PointerReleased());
  EXPECT_FALSE(engine->GetInput().KeyHeld("d"));
}

TEST_F(WindowHostTest, EscapeAndClosingTheWindowQuit) {
  // Braces around SDL_QUIT set the union's first member, the event type. Each pass opens a new
  // host on the same engine, hence the count taken relative to its start.
  for (SDL_Event e : {Key(SDL_KEYDOWN, SDLK_ESCAPE), SDL_Event{SDL_QUIT}}) {
    Open(540, 960);
    long long before = engine->GetTime().FrameCount();
    EXPECT_TRUE(host->RunFrame());
    Push(e);
    EXPECT_FALSE(host->RunFrame());
    EXPECT_TRUE(host->QuitRequested());
    EXPECT_EQ(engine->GetTime().FrameCount(), before + 1) << "no frame runs after the quit";
    // With the quit already requested, Run has to return instead of looping, and 0 is its normal
    // result.
    EXPECT_EQ(host->Run(), 0);
    host.reset();
  }
}

TEST_F(WindowHostTest, TheScreenStaysAwakeWhileTheGameAsks) {
  Open(540, 960);
  host->RunFrame();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  // Setting the flag alone changes nothing in SDL; the host passes it on when it runs a frame, so
  // one follows each change.
  engine->Screen().keepAwake = true;
  host->RunFrame();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  engine->Screen().keepAwake = false;
  host->RunFrame();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowHostTest, EachFrameIsDrawnIntoTheWindow) {
  Open(540, 960);
  host->RunFrame();
  host->RunFrame();
  EXPECT_EQ(game->GetRenderer()->FramesDrawn(), 2);
  EXPECT_STREQ(game->GetRenderer()->Backend().Name(), "sdl-window");
  host.reset();
  EXPECT_EQ(game->GetRenderer(), nullptr) << "the window's drawing goes with the window";
  Step();  // and a frame after it draws nothing
}

TEST_F(WindowHostTest, TheHostLendsTheBrowserAndHapticsOnlyWhileItLives) {
  // The device is reached through static calls, so it is shared by the whole process. This line
  // holds only if earlier hosts have let go of it.
  EXPECT_FALSE(Haptics::HasDevice());
  Open(540, 960);
  EXPECT_TRUE(Haptics::HasDevice());
  // Having a device means that a host offers the service; the call itself still fails when no
  // hardware can rumble.
  EXPECT_FALSE(Haptics::LightImpact()) << "no rumble device is connected here";
  host.reset();
  EXPECT_FALSE(Haptics::HasDevice());
  EXPECT_FALSE(Browser::Open("https://example.com/privacy")) << "no browser outside a window";
}

TEST_F(WindowHostTest, TheHostPlaysSoundWhileItLivesAndPausesTheMusicWithoutFocus) {
  EnvVar audio("SDL_AUDIODRIVER");
  // Has to precede Open, which is where the host opens its sound output.
  audio.Set("dummy");  // SDL's silent device, pulling sound as a real one does
  Audio& sound = engine->GetAudio();
  Open(540, 960);
  ASSERT_TRUE(sound.HasOutput());
  sound.PlayMusic("sounds/music.wav");
  host->RunFrame();
  EXPECT_TRUE(sound.MusicPlaying());
  auto window = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  };
  Push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  host->RunFrame();
  EXPECT_FALSE(sound.MusicPlaying());
  Push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  host->RunFrame();
  EXPECT_TRUE(sound.MusicPlaying());

  // A device that went away: the default one is opened again, without a word.
  SDL_Event removed{};
  // The remaining fields are zero, and a zero iscapture means an output device in SDL's terms.
  removed.type = SDL_AUDIODEVICEREMOVED;
  Push(removed);
  host->RunFrame();
  EXPECT_TRUE(sound.HasOutput());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  host.reset();
  EXPECT_FALSE(sound.HasOutput()) << "closed with the window";
}

TEST(WindowHostNoDisplayTest, WithoutADisplayItSaysSoAndPointsToHeadless) {
  // A plain test without the fixture, since that one selects the dummy driver, which always offers
  // a display. With these three unset, SDL has neither a forced driver nor an X or Wayland display
  // to connect to.
  EnvVar driver("SDL_VIDEODRIVER"), display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  driver.Unset();
  display.Unset();
  wayland.Unset();
  // Declared before the engine, so it is destroyed after the engine that was given its path.
  const PrivateFolder data("ropefall-test");
  EngineOptions options;
  options.dataDir = data.Path();
  Engine engine(options);
  EngineGame game(engine);
  try {
    WindowHost host(game);
    // Reached only if the constructor did not throw, as on platforms whose display needs none of
    // these variables. The test is then skipped, not failed.
    GTEST_SKIP() << "this machine has a screen without X or Wayland";
  } catch (const NoDisplayError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("--headless"), std::string::npos) << what;
    EXPECT_EQ(what.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace rf
