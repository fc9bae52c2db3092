/*
 * Checks the two services that reach outside the engine, opening web addresses and playing haptic
 * pulses. Each is driven through a replaceable hook: the tests install an opener or a device that
 * records its calls, then read the record. The hooks outlive a test body, so each test that sets
 * one puts it back to null at the end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "device/browser.h"
#include "device/haptics.h"

namespace rf {
namespace {

TEST(WindowServicesTest, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
                        Case{"HTTPS://Example.com/Policy?lang=en#top", true}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"mailto:a@b.c", false}, Case{"https://", false},
                        Case{"https:///path", false}, Case{"example.com", false}, Case{"", false},
                        Case{"https://example.com/a b", false}, Case{"https://example.com/\n--flag", false},
                        Case{"ftp://example.com", false}, Case{" https://example.com", false}}) {
    EXPECT_EQ(Browser::IsAllowed(c.url), c.allowed) << c.url;
  }
}

TEST(WindowServicesTest, TheOpenerGetsAllowedAddressesAndRefusalsAreLogged) {
  std::vector<std::string> opened;
  Browser::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LogCapture log;
  EXPECT_TRUE(Browser::Open("https://example.com/privacy"));
  EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open \"file:///etc/passwd\""));
  // The opener holds `opened` by reference, so it has to go before this test returns. A null
  // opener also makes Open return false, even for an allowed address.
  Browser::SetOpener(nullptr);
  EXPECT_FALSE(Browser::Open("https://example.com/privacy"));
  EXPECT_EQ(opened.size(), 1u) << "without a browser nothing is opened";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No browser in this run"));
}

class CountingDevice : public HapticsDevice {
 public:
  bool Pulse(float strength, int milliseconds) override {
    pulses.emplace_back(strength, milliseconds);
    return true;
  }
  std::vector<std::pair<float, int>> pulses;
};

TEST(WindowServicesTest, ALightImpactIsOneShortWeakPulseOnTheDevice) {
  EXPECT_FALSE(Haptics::LightImpact()) << "no device: nothing";
  // Shared ownership keeps the pulses readable after the device is taken out.
  auto device = std::make_shared<CountingDevice>();
  Haptics::SetDevice(device);
  EXPECT_TRUE(Haptics::LightImpact());
  Haptics::SetDevice(nullptr);
  EXPECT_FALSE(Haptics::LightImpact());
  ASSERT_EQ(device->pulses.size(), 1u);
  EXPECT_LT(device->pulses[0].first, 0.5f);
  EXPECT_LE(device->pulses[0].second, 50);
}

}  // namespace
}  // namespace rf
