/*
 * Turns the JSON text of a recipe into a Recipe and stops at the first problem with a RecipeError
 * naming the place. ParseRecipe owns the parsed tree; Readers are short-lived views into it that
 * carry the file name and key path down, so a check deep inside can still say where it failed.
 * ReadLayer serves both plain layers and track instruments, and ReadNote turns pitch names into
 * frequencies. Whether the parts fit the sound's length is not checked here but when a
 * RecipeRender is built.
 */
#include "audio/synth/recipe.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rf::sound {
namespace {

using nlohmann::json;

// Static because a Reader keeps only a reference: the readers made for messages need an object
// that outlives them.
const json& Empty() {
  static const json empty = json::object();
  return empty;
}

// Reads one JSON object, naming the file and the key path in every error.
class Reader {
 public:
  // Keeps a reference to j, so the tree must outlive the reader. The members are set before the
  // body runs, so Fail can already name the place.
  Reader(const json& j, std::string where, std::string path) : _j(j), _where(std::move(where)), _path(std::move(path)) {
    if (!_j.is_object()) Fail("expected an object");
  }

  // A gain of 9 in the first layer reads "FILE: layers[0].gain: 9 is outside 0 to 4"; at the root
  // the path is empty and left out.
  [[noreturn]] void Fail(const std::string& what) const {
    throw RecipeError(fmt::format("{}: {}{}", _where, _path.empty() ? "" : _path + ": ", what));
  }
  // Refuses keys that are not listed, so a misspelt optional key is an error instead of silently
  // leaving its default. A new key must be added to the list of its object as well as read.
  void OnlyKeys(std::initializer_list<const char*> keys) const {
    for (const auto& [key, value] : _j.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Child(key).Fail("unknown key");
    }
  }
  bool Has(const char* key) const { return _j.contains(key); }
  // Call after Has: at() on a missing key throws the JSON library's own exception, not a
  // RecipeError. A value that is no object fails in the constructor.
  Reader Object(const char* key) const { return Reader(_j.at(key), _where, Join(key)); }
  const json& Raw(const char* key) const { return _j.at(key); }
  // Only for messages: it carries the longer path over an empty object, so a value of any type can
  // be named.
  Reader Child(const std::string& key) const { return Reader(Empty(), _where, Join(key), true); }
  Reader At(const json& j, const std::string& key) const { return Reader(j, _where, Join(key)); }

  // Both bounds are allowed values. The fallback is returned without a range check, and a key set
  // to null counts as present and fails as no number.
  double Number(const char* key, double fallback, double min, double max) const {
    if (!Has(key)) return fallback;
    const json& v = _j.at(key);
    if (!v.is_number()) Child(key).Fail("expected a number");
    double d = v.get<double>();
    if (d < min || d > max) Child(key).Fail(fmt::format("{} is outside {} to {}", d, min, max));
    return d;
  }
  double Required(const char* key, double min, double max) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    // The 0 is never returned, since the key is known to exist here.
    return Number(key, 0, min, max);
  }
  std::string Text(const char* key, const std::string& fallback) const {
    if (!Has(key)) return fallback;
    if (!_j.at(key).is_string()) Child(key).Fail("expected a text");
    return _j.at(key).get<std::string>();
  }
  template <class T>
  T Choice(const char* key, T fallback, const std::map<std::string, T>& choices) const {
    if (!Has(key)) return fallback;
    std::string value = Text(key, "");
    auto found = choices.find(value);
    if (found != choices.end()) return found->second;
    std::string names;
    // The map is sorted, so the names are listed alphabetically: noise, saw, sine, square,
    // triangle.
    for (const auto& [name, v] : choices) names += (names.empty() ? "" : ", ") + name;
    Child(key).Fail(fmt::format("unknown \"{}\" ({})", value, names));
  }

 private:
  // The unnamed bool only selects this constructor, which skips the object check.
  Reader(const json& j, std::string where, std::string path, bool)
      : _j(j), _where(std::move(where)), _path(std::move(path)) {}
  std::string Join(const std::string& key) const {
    // "tracks[1]" and "notes[3]" join to "tracks[1].notes[3]"; a key that opens with a bracket
    // follows without a dot.
    if (!key.empty() && key[0] == '[') return _path + key;
    return _path.empty() ? key : _path + "." + key;
  }

  const json& _j;
  std::string _where;
  std::string _path;
};

// An FNV-1a hash with the salt mixed into its start value; the unsigned product wraps by design.
// The same name and salt give the same seed on every run, so a sound's noise is repeatable.
uint32_t Fnv(const std::string& text, uint32_t salt) {
  uint32_t h = 2166136261u ^ salt;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// An instrument is a layer whose start, duration and pitch come from each note.
Layer ReadLayer(const Reader& r, bool instrument) {
  // The refused keys are the ones RecipeRender fills from the note: its beat gives the start, its
  // beats the gate, its pitches the frequency.
  if (instrument) {
    r.OnlyKeys({"wave", "gain", "envelope", "filter", "unison", "detune", "vibrato", "to", "slide", "pan"});
  } else {
    r.OnlyKeys({"wave", "start", "duration", "frequency", "to", "slide", "gain", "envelope", "filter", "unison",
                "detune", "vibrato", "pan"});
  }
  Layer l;
  l.wave = r.Choice<Wave>("wave", Wave::Sine,
                          {{"sine", Wave::Sine},
                           {"triangle", Wave::Triangle},
                           {"square", Wave::Square},
                           {"saw", Wave::Saw},
                           {"noise", Wave::Noise}});
  if (!instrument) {
    l.start = r.Number("start", 0, 0, 600);
    l.duration = r.Required("duration", 0.001, 600);
    l.frequency = r.Number("frequency", 440, 1, 20000);
  }
  // 0 means no slide. For an instrument this is a fixed frequency in Hz, so all notes of the track
  // slide to the same pitch.
  l.frequencyTo = r.Number("to", 0, 0, 20000);
  l.exponentialSlide = r.Choice<bool>("slide", true, {{"exp", true}, {"linear", false}});
  l.gain = r.Number("gain", 1, 0, 4);
  // The cast cuts fractions, so 2.9 gives 2 voices. The lower bound of 1 matters: LayerRender
  // divides by the root of this count.
  l.unison = static_cast<int>(r.Number("unison", 1, 1, 8));
  l.detuneCents = r.Number("detune", 0, 0, 100);
  l.pan = r.Number("pan", 0, -1, 1);
  if (r.Has("envelope")) {
    Reader e = r.Object("envelope");
    e.OnlyKeys({"attack", "hold", "decay", "sustain", "release"});
    // The fallbacks are the Envelope's own defaults, so a partial envelope changes just the keys
    // it names.
    l.envelope.attack = e.Number("attack", l.envelope.attack, 0, 60);
    l.envelope.hold = e.Number("hold", l.envelope.hold, 0, 60);
    l.envelope.decay = e.Number("decay", l.envelope.decay, 0, 60);
    l.envelope.sustain = e.Number("sustain", l.envelope.sustain, 0, 1);
    l.envelope.release = e.Number("release", l.envelope.release, 0, 60);
  }
  if (r.Has("filter")) {
    Reader f = r.Object("filter");
    f.OnlyKeys({"type", "cutoff", "to", "q"});
    // A filter without a type is a lowpass; FilterKind::None is reached only by leaving the whole
    // filter out.
    l.filter = f.Choice<FilterKind>(
        "type", FilterKind::Lowpass,
        {{"lowpass", FilterKind::Lowpass}, {"highpass", FilterKind::Highpass}, {"bandpass", FilterKind::Bandpass}});
    l.cutoff = f.Required("cutoff", 10, 20000);
    l.cutoffTo = f.Number("to", 0, 0, 20000);
    l.q = f.Number("q", 0.707, 0.1, 30);
  }
  if (r.Has("vibrato")) {
    Reader v = r.Object("vibrato");
    v.OnlyKeys({"rate", "depth"});
    l.vibratoRate = v.Required("rate", 0, 40);
    l.vibratoCents = v.Required("depth", 0, 200);
  }
  return l;
}

Note ReadNote(const Reader& track, const json& j, const std::string& key) {
  // A note is an array, which a Reader would refuse, so this one stands over the empty object and
  // serves only to name the note in errors.
  Reader at = track.At(Empty(), key);
  if (!j.is_array() || j.size() < 3 || j.size() > 4) at.Fail("expected [\"PITCHES\", BEAT, BEATS] or with a velocity");
  if (!j[0].is_string()) at.Fail("the pitches are a text such as \"C4 E4 G4\"");
  Note n;
  std::istringstream pitches(j[0].get<std::string>());
  // Splits at any run of white space; each pitch of a chord later becomes a voice of its own.
  for (std::string pitch; pitches >> pitch;) {
    double f = NoteFrequency(pitch.c_str());
    // NoteFrequency answers 0 for a text it cannot read.
    if (f <= 0) at.Fail(fmt::format("\"{}\" is not a note such as A4, F#3 or Bb2", pitch));
    n.frequencies.push_back(f);
  }
  if (n.frequencies.empty()) at.Fail("no pitch given");
  for (size_t i = 1; i < j.size(); ++i) {
    if (!j[i].is_number()) at.Fail("beat, length and velocity are numbers");
  }
  n.beat = j[1].get<double>();
  n.beats = j[2].get<double>();
  n.velocity = j.size() > 3 ? j[3].get<double>() : 1.0;
  if (n.beat < 0 || n.beats <= 0 || n.velocity < 0 || n.velocity > 1)
    at.Fail("a note starts at beat 0 or later, lasts more than 0 beats, and has a velocity of 0 to 1");
  return n;
}

}  // namespace

// The name is more than a label: it seeds the noise of each layer, so renaming a recipe changes
// how its noise runs. `where` is used for messages only.
Recipe ParseRecipe(const std::string& text, const std::string& name, const std::string& where) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw RecipeError(fmt::format("{}: not valid JSON: {}", where, e.what()));
  }
  // r and the readers made from it point into j, which therefore has to stay alive and unchanged
  // until the end.
  Reader r(j, where, "");
  r.OnlyKeys({"length", "peak", "loop", "tempo", "beats", "layers", "tracks"});
  Recipe recipe;
  recipe.name = name;
  recipe.source = where;
  // The top of -1.5 dB keeps the peak at or below about 0.84 of full scale.
  recipe.peakDb = r.Number("peak", -3, -40, -1.5);
  recipe.tempo = r.Number("tempo", 120, 20, 400);
  if (r.Has("loop")) {
    if (!r.Raw("loop").is_boolean()) r.Child("loop").Fail("expected true or false");
    recipe.loop = r.Raw("loop").get<bool>();
  }
  if (recipe.loop) {
    if (r.Has("length")) r.Child("length").Fail("a loop's length is given in \"beats\"");
    // Needs the tempo read above: 16 beats at 120 a minute are 16 * 60 / 120 = 8 s.
    recipe.length = r.Required("beats", 1, 4096) * 60.0 / recipe.tempo;
  } else {
    if (r.Has("beats")) r.Child("beats").Fail("only a loop is measured in beats; give \"length\" in seconds");
    recipe.length = r.Required("length", 0.01, 600);
  }
  // Returns a reference into j, not a copy. Call it only for a key that exists.
  auto list = [&](const char* key) -> const json& {
    const json& v = r.Raw(key);
    if (!v.is_array()) r.Child(key).Fail("expected a list");
    return v;
  };
  // Counts on through layers and then tracks, so each gets its own salt, from 1 up. Inserting a
  // layer shifts the seeds of everything after it.
  uint32_t layerIndex = 0;
  if (r.Has("layers")) {
    const json& layers = list("layers");
    for (size_t i = 0; i < layers.size(); ++i) {
      Layer l = ReadLayer(r.At(layers[i], fmt::format("layers[{}]", i)), false);
      l.seed = Fnv(name, ++layerIndex);
      // One panned part is enough to give the whole sound two channels.
      recipe.stereo = recipe.stereo || l.pan != 0;
      recipe.layers.push_back(l);
    }
  }
  if (r.Has("tracks")) {
    const json& tracks = list("tracks");
    for (size_t i = 0; i < tracks.size(); ++i) {
      Reader t = r.At(tracks[i], fmt::format("tracks[{}]", i));
      t.OnlyKeys({"instrument", "notes"});
      if (!t.Has("instrument") || !t.Has("notes")) t.Fail("a track has an \"instrument\" and \"notes\"");
      Track track;
      track.instrument = ReadLayer(t.Object("instrument"), true);
      track.instrument.seed = Fnv(name, ++layerIndex);
      recipe.stereo = recipe.stereo || track.instrument.pan != 0;
      const json& notes = t.Raw("notes");
      if (!notes.is_array()) t.Child("notes").Fail("expected a list");
      for (size_t k = 0; k < notes.size(); ++k)
        track.notes.push_back(ReadNote(t, notes[k], fmt::format("notes[{}]", k)));
      recipe.tracks.push_back(std::move(track));
    }
  }
  // Tests what was read, not which keys exist, so an empty "layers" list alone fails too.
  if (recipe.layers.empty() && recipe.tracks.empty()) r.Fail("a recipe needs \"layers\" or \"tracks\"");
  return recipe;
}

Recipe ReadRecipe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The stem becomes the name: "sounds/click.json" is "click".
  return ParseRecipe(text.str(), std::filesystem::path(path).stem().string(), path);
}

}  // namespace rf::sound
