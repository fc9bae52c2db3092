// The sounds that the build makes from assets/sound_recipes, read as the game reads
// them: each as long as its recipe says, loud enough to hear, below -1 dBFS, centred on
// zero, without a click at its ends, and the loops joined end to start without a seam.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/mixer.h"
#include "audio/sound_clip.h"

namespace rf {
namespace {

namespace fs = std::filesystem;

const fs::path kRecipes = fs::path(ROPEFALL_SOURCE_DIR) / "assets/sound_recipes";
const fs::path kSounds = fs::path(ROPEFALL_SOUND_ROOT) / "sounds";

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

std::string Text(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GeneratedSoundsTest, EverySoundIsItsLengthAudibleUnclippedCentredAndClickFree) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kRecipes)) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const auto recipe = nlohmann::json::parse(Text(entry.path()));
    const bool loop = recipe.value("loop", false);
    const double seconds =
        loop ? recipe.at("beats").get<double>() * 60 / recipe.value("tempo", 120.0) : recipe.at("length").get<double>();
    std::string error;
    auto clip = SoundClip::LoadWav((kSounds / (name + ".wav")).string(), Mixer::kRate, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(static_cast<double>(clip->Frames()), seconds * Mixer::kRate, 1.0);

    const std::vector<float>& s = clip->samples;
    const auto channels = static_cast<size_t>(clip->channels);
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::abs(v)));
    EXPECT_LT(Db(peak), -1.0);
    EXPECT_GT(Db(peak), -30.0) << "all but silent";
    for (size_t c = 0; c < channels; ++c) {
      SCOPED_TRACE(c == 0 ? "first channel" : "second channel");
      const size_t last = s.size() - channels + c;
      double sum = 0, largestStep = 0;
      for (size_t i = c; i < s.size(); i += channels) {
        sum += s[i];
        if (i >= channels) largestStep = std::max(largestStep, static_cast<double>(std::abs(s[i] - s[i - channels])));
      }
      EXPECT_LT(Db(std::abs(sum / static_cast<double>(clip->Frames()))), -50.0) << "an offset from zero";
      if (loop) {
        // Played round, the last sample runs into the first like any two neighbours do.
        EXPECT_LE(std::abs(s[c] - s[last]), largestStep);
      } else {
        EXPECT_LT(Db(std::abs(s[c])), -50.0) << "it starts with a click";
        EXPECT_LT(Db(std::abs(s[last])), -50.0) << "it stops with a click";
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no recipes in " << kRecipes;
}

// A name that no recipe makes would play nothing, without a word until it is asked for.
TEST(GeneratedSoundsTest, EverySoundTheShippedLevelsNameIsMade) {
  const std::regex named("\"(sounds/[A-Za-z0-9_]+)\\.wav\"");
  std::set<std::string> missing;
  int names = 0;
  for (const char* folder : {"assets/templates", "assets/scenes"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(ROPEFALL_SOURCE_DIR) / folder)) {
      const std::string text = Text(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
        ++names;
        const std::string sound = fs::path((*it)[1].str()).filename().string();
        if (!fs::exists(kRecipes / (sound + ".json")))
          missing.insert((*it)[1].str() + " in " + entry.path().filename().string());
      }
    }
  }
  EXPECT_GT(names, 10);
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// A component that plays a sound and is written out in a shipped file names its sounds
// there (a copy of a template gets them from the template). The win view's jingle is
// heard in the first level's run.
TEST(GeneratedSoundsTest, EveryShippedComponentThatPlaysASoundNamesIt) {
  const std::map<std::string, std::vector<std::string>> sounds = {
      {"MouseCutter", {"_cutSound"}},
      {"DefaultRope", {"_fallSound"}},
      {"RopeOnTrigger", {"_fallSound", "_catchSound"}},
      {"JumpPlatform", {"_bounceSound"}},
      {"Ventilator", {"_loopSound"}},
      {"RotateObject", {"_hitSound"}},
      {"BeerCan", {"_finishSound"}},
      {"Tutorial", {"_appearSound"}},
      {"StartMenu", {"_startSound"}},
      {"ClickTutoralUi", {"_appearSound"}},
      {"MusicPlayer", {"_track"}},
      {"Star", {"_sound", "_lastSound"}},
  };
  std::vector<std::string> silent;
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& object,
                                                                            const std::string& where) {
    if (!object.is_object()) return;
    for (const auto& component : object.value("components", nlohmann::json::array())) {
      const std::string type = component.value("type", "");
      const auto fields = component.value("fields", nlohmann::json::object());
      auto needed = sounds.find(type);
      if (type == "Weight" && fields.value("_isTargetWeight", false) && fields.value("_lossSound", "").empty())
        silent.push_back(where + ": Weight._lossSound");
      if (needed == sounds.end()) continue;
      for (const std::string& field : needed->second) {
        if (fields.value(field, "").empty()) silent.push_back(where + ": " + type + "." + field);
      }
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) walk(child, where);
  };
  for (const char* folder : {"assets/templates", "assets/scenes"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(ROPEFALL_SOURCE_DIR) / folder)) {
      const auto file = nlohmann::json::parse(Text(entry.path()));
      const std::string where = entry.path().filename().string();
      if (file.contains("object")) walk(file["object"], where);
      for (const auto& object : file.value("objects", nlohmann::json::array())) walk(object, where);
    }
  }
  EXPECT_TRUE(silent.empty()) << ::testing::PrintToString(silent);
}

}  // namespace
}  // namespace rf
