/*
 * Checks that whoever asks for an ad hears exactly one answer, whatever state the ads system is
 * in. The provider sits in a static slot that outlives a scene, so the fixture empties the slot
 * before each test and puts the old content back afterwards. A test then either lets OnInit
 * install the fake provider or places a scripted one in the slot first.
 */
#include "services/ads_system.h"

#include <memory>
#include <vector>

#include "services/fake_ads_provider.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Reaches the program-wide provider so that each test starts without one.
class AdsFront : public AdsSystem {
 public:
  static std::unique_ptr<IAdsProvider>& Slot() { return _adsProvider; }
  int inits = 0;

 protected:
  // Counts the calls and still runs the real installation, so a test can tell whether OnInit found
  // the slot empty.
  void Init() override {
    ++inits;
    AdsSystem::Init();
  }
};

class ScriptedProvider : public IAdsProvider {
 public:
  bool available = true;
  int shows = 0;
  void Init() override {}
  bool IsAvailable() override { return available; }
  void ShowAds(std::function<void(bool)> onFinish) override {
    ++shows;
    onFinish(false);  // the player closed the ad early
  }
};

class AdsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Moving from a unique_ptr leaves it null, which is the empty slot that the tests start from.
    saved = std::move(AdsFront::Slot());
  }
  void TearDown() override {
    AdsFront::Slot() = std::move(saved);
    EngineFixture::TearDown();
  }
  AdsFront& NewFront() { return *engine->CreateObject("System")->AddComponent<AdsFront>(); }

  std::unique_ptr<IAdsProvider> saved;
};

TEST_F(AdsTest, EachShowRequestHearsTrueOnceBeforeItReturns) {
  AdsFront& ads = NewFront();
  ads.OnInit();
  EXPECT_TRUE(ads.IsAvailable());
  std::vector<int> heard;
  ads.ShowAds([&](bool success) { heard.push_back(success ? 1 : 0); });
  ads.ShowAds([&](bool success) { heard.push_back(success ? 10 : 0); });
  // The different values 1 and 10 show that both callbacks heard true, and in the order of the
  // requests.
  EXPECT_EQ(heard, (std::vector<int>{1, 10}));
  Step(2);
  EXPECT_EQ(heard.size(), 2u);
  ads.ShowAds(nullptr);  // an absent callback is fine
}

TEST_F(AdsTest, TheProviderIsInstalledOnceForTheWholeProgram) {
  AdsFront& first = NewFront();
  first.OnInit();
  IAdsProvider* installed = AdsFront::Slot().get();
  EXPECT_NE(dynamic_cast<FakeAdsProvider*>(installed), nullptr);
  EXPECT_EQ(first.inits, 1);

  // The slot is not owned by the component, so the provider must still be there after its first
  // front has gone.
  engine->Destroy(&first.GetObject());
  Step();
  AdsFront& second = NewFront();  // the next scene's front
  second.OnInit();
  EXPECT_EQ(second.inits, 0);
  EXPECT_EQ(AdsFront::Slot().get(), installed);
}

TEST_F(AdsTest, AnAdThatCannotBeShownIsReportedAsFalse) {
  auto provider = std::make_unique<ScriptedProvider>();
  // The reference is taken before the move; it stays valid because the slot takes over the same
  // object.
  ScriptedProvider& scripted = *provider;
  AdsFront::Slot() = std::move(provider);
  AdsFront& ads = NewFront();
  ads.OnInit();  // keeps the installed provider

  std::vector<bool> heard;
  auto record = [&](bool success) { heard.push_back(success); };
  scripted.available = false;
  ads.ShowAds(record);
  EXPECT_EQ(scripted.shows, 0);
  scripted.available = true;
  ads.ShowAds(record);  // the provider's own outcome is passed on
  EXPECT_EQ(scripted.shows, 1);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(AdsTest, WithoutAProviderOrAnActiveObjectTheCallerStillHearsFalse) {
  AdsFront& ads = NewFront();
  std::vector<bool> heard;
  auto record = [&](bool success) { heard.push_back(success); };
  EXPECT_FALSE(ads.IsAvailable());
  ads.ShowAds(record);

  // With the fake provider installed an active front would answer true, so the second false comes
  // from the inactive object.
  ads.OnInit();
  ads.GetObject().SetActive(false);
  ads.ShowAds(record);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

}  // namespace
}  // namespace rf::test
