#include <gtest/gtest.h>

#include "flow/money_system.h"
#include "kernel/preferences.h"
#include "kernel/ui/button.h"
#include "kernel/ui/text_label.h"
#include "samples/money/money_example.h"
#include "samples_fixture.h"

namespace rf::test {
namespace {

class MoneySampleTest : public SamplesFixture {
 protected:
  // The balance is read once, when the scene's container starts.
  void LoadWithMoney(int32_t money) {
    engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, money);
    LoadSample("money");
    example = engine->FindFirstActive<MoneyExample>();
    ASSERT_NE(example, nullptr);
  }
  int32_t Stored() { return engine->Prefs().GetInt(MoneySystem::PlayerMoneyPrefsId, -1); }
  std::string Label() const { return example->MoneyText->Text(); }
  bool MinusInteractable() const { return example->Decrement->Interactable(); }
  // A tap on a button of the scene, in design pixels, and the frame that shows it.
  void Tap(Vector2 at) {
    engine->GetInput().Press(at);
    Step();
    engine->GetInput().Release(at);
    Step(2);
  }
  static constexpr Vector2 kPlus{160, 420};
  static constexpr Vector2 kMinus{380, 420};
  MoneyExample* example = nullptr;
};

TEST_F(MoneySampleTest, WithFifteenTheDecrementChangesNothingAndItsButtonIsOff) {
  LoadWithMoney(15);
  EXPECT_EQ(Label(), "15");
  EXPECT_FALSE(MinusInteractable());
  example->OnDecrementWith20();
  Step();
  EXPECT_EQ(Stored(), 15);
  EXPECT_EQ(Label(), "15");
  Tap(kMinus);  // a tap on the disabled button does nothing either
  EXPECT_EQ(Stored(), 15);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MoneySampleTest, TheButtonsAddAndTakeThroughTheMoneyService) {
  LoadWithMoney(15);
  Tap(kPlus);
  EXPECT_EQ(Stored(), 25);
  EXPECT_EQ(Label(), "25");
  EXPECT_TRUE(MinusInteractable());
  Tap(kMinus);
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(Label(), "5");
  EXPECT_FALSE(MinusInteractable());
}

TEST_F(MoneySampleTest, ExactlyTwentyCanBeTaken) {
  LoadWithMoney(20);
  EXPECT_TRUE(MinusInteractable());
  example->OnDecrementWith20();
  Step();
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(Label(), "0");
  EXPECT_FALSE(MinusInteractable());
}

}  // namespace
}  // namespace rf::test
