/*
 * Adds a recording component to the signals sample and compares the signals it receives for held
 * keys with how the player moves. SetUp loads the scene, then creates the recorder and runs a
 * frame, so it is in place before a test presses a key.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/injected_mono.h"
#include "kernel/class_builder.h"
#include "samples/signals/input_signal_data.h"
#include "samples_fixture.h"

namespace rf::test {
namespace {

// Records every InputSignalData the bus delivers.
class SignalRecorder : public InjectedMono {
  RF_CLASS(SignalRecorder, InjectedMono)

 public:
  std::vector<InputSignalData> received;
  void OnInputData(const InputSignalData& data) { received.push_back(data); }
};
// The handler is bound in the class description, so adding the component is all SetUp has to do to
// receive signals.
RF_DEFINE_CLASS(SignalRecorder, "SignalRecorder") { d.Sub("OnInputData", &SignalRecorder::OnInputData); }

class SignalsSampleTest : public SamplesFixture {
 protected:
  void SetUp() override {
    SamplesFixture::SetUp();
    LoadSample("signals");
    recorder = engine->CreateObject("recorder")->AddComponent<SignalRecorder>();
    Step();
  }
  SignalRecorder* recorder = nullptr;
};

TEST_F(SignalsSampleTest, NoKeyNoSignal) {
  Step(10);
  EXPECT_TRUE(recorder->received.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SignalsSampleTest, AnUnrelatedKeyFiresARecordWithNoDirection) {
  for (const char* key : {"q", "space", "left-shift", "f1"}) {
    // One recorder serves the whole loop; without clearing, the count for the second key would
    // include the first key's three signals.
    recorder->received.clear();
    HoldKeys({key}, 3);
    ASSERT_EQ(recorder->received.size(), 3u) << key;  // one a frame while held
    const InputSignalData& r = recorder->received.front();
    EXPECT_FALSE(r.IsUp || r.IsDown || r.IsRight || r.IsLeft) << key;
  }
  EXPECT_EQ(Named("Player")->GetTransform().Position(), Vector3(0, 0, 0));
}

TEST_F(SignalsSampleTest, DirectionKeysReachTheFlagsAndMoveThePlayer) {
  HoldKeys({"w", "a"}, 30);
  // HoldKeys runs 31 frames here, 30 held and one after the release, and that last one must add no
  // signal.
  ASSERT_EQ(recorder->received.size(), 30u);
  const InputSignalData& r = recorder->received.back();
  EXPECT_TRUE(r.IsUp);
  EXPECT_FALSE(r.IsDown);
  EXPECT_FALSE(r.IsRight);
  EXPECT_TRUE(r.IsLeft);
  const Vector3 p = Named("Player")->GetTransform().Position();
  EXPECT_NEAR(p.x, -30 * kFrame, 1e-4f);
  EXPECT_NEAR(p.y, 30 * kFrame, 1e-4f);
}

}  // namespace
}  // namespace rf::test
