/*
 * Converts a solver's answer to a line of JSON and back. Both directions use the same table of
 * state names, so a state written by one is recognised by the other.
 */
#include "app/verify/answer_line.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace rf {
namespace {

using State = SolverAnswer::State;

// A state needs an entry here to cross over: Write sends one that is missing as "idle", and Read
// rejects a name it cannot find.
constexpr std::array<std::pair<State, const char*>, 5> kStates = {{{State::Idle, "idle"},
                                                                   {State::Working, "working"},
                                                                   {State::Found, "found"},
                                                                   {State::NotFound, "not_found"},
                                                                   {State::Unavailable, "unavailable"}}};

}  // namespace

std::string AnswerLine::Write(const SolverAnswer& answer) {
  const char* state = "idle";
  for (const auto& [value, name] : kStates) {
    if (value == answer.state) state = name;
  }
  // dump() without an indent puts no line breaks between fields and escapes those inside strings,
  // so a script of many lines still makes one line.
  return nlohmann::json{{"state", state},        {"strokes", answer.strokes}, {"window", answer.window},
                        {"stars", answer.stars}, {"script", answer.script},   {"note", answer.note}}
      .dump();
}

std::optional<SolverAnswer> AnswerLine::Read(const std::string& line) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the is_object
  // test below.
  const auto json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object() || !json.contains("state") || !json["state"].is_string()) return std::nullopt;
  SolverAnswer answer;
  const std::string state = json["state"].get<std::string>();
  bool known = false;
  for (const auto& [value, name] : kStates) {
    if (state == name) answer.state = value, known = true;
  }
  if (!known) return std::nullopt;
  // value() falls back to its default for a missing key but throws on a wrong type:
  // {"state":"found"} reads as found with 0 strokes, while "strokes":"3" gives none.
  try {
    answer.strokes = json.value("strokes", 0);
    answer.window = json.value("window", 0);
    answer.stars = json.value("stars", 0);
    answer.script = json.value("script", std::string());
    answer.note = json.value("note", std::string());
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // a field of the wrong type
  }
  return answer;
}

}  // namespace rf
