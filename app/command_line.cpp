/*
 * Turns argv into a CommandLine: most options write straight into the fields of out, CLI11 parses
 * and checks them, then one mode is chosen and the shared settings are copied into the headless
 * options. The validators at the top run during the parse; an empty string accepts the value, any
 * other text is the refusal. A result of -1 tells the caller to go on with out, and any other is
 * the exit code of a run that ends here.
 */
#include "app/command_line.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "app/verify/served_child.h"
#include "kernel/text/language_list.h"

namespace rf {
namespace {

// CLI11's PositiveNumber names its range up to the largest double; this says it plainly.
CLI::Validator WholeFrom(long long min) {
  return CLI::Validator(
      [min](std::string& value) {
        // stoll throws invalid_argument when there are no digits and out_of_range when the number
        // is too large. Both are logic_errors, so the empty catch leads them to the message below.
        try {
          size_t used = 0;
          long long n = std::stoll(value, &used);
          // stoll stops at the first character that is no digit: "12x" gives 12 with used at 2
          // while the size is 3, so it is refused.
          if (used == value.size() && n >= min) return std::string();
        } catch (const std::logic_error&) {
        }
        return "expected a whole number from " + std::to_string(min) + ", got " + value;
      },
      "N>=" + std::to_string(min));
}

// A language the game has texts for; the message lists them.
CLI::Validator KnownLanguage() {
  return CLI::Validator(
      [](std::string& value) {
        if (const LanguageInfo* info = LanguageList::Find(value)) {
          // The value is rewritten through the reference, so out.language receives the list's own
          // spelling of the code.
          value = std::string(info->code);
          return std::string();
        }
        return "no language \"" + value + "\"; known: " + LanguageList::Codes();
      },
      "LANG");
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CommandLine& out) {
  CLI::App app{"Ropefall: cut the ropes, drop the weight into the cup."};
  app.set_help_all_flag("--help-all");
  // Kept local, since it only helps to choose the mode after the parse.
  bool headless = false;
  app.add_flag("--headless", headless, "Play without a window on a fixed 1/60 s frame");
  app.add_option("--data-dir", out.dataDir, "Folder for progress, settings and analytics files");
  app.add_option("--language", out.language, "Show the texts in this language (" + LanguageList::Codes() + ")")
      ->check(KnownLanguage());
  auto* index = app.add_option("--scene-index", out.sceneIndex, "Start at this build index instead of the boot scene")
                    ->check(WholeFrom(0));
  auto* path = app.add_option("--scene", out.scenePath, "Run one scene file outside the build list");
  index->excludes(path);
  // The index, the scene file and the link each name a start, so no two of them may be given
  // together.
  app.add_option("--level-link", out.levelLink, "Play a level link (its text, level=TEXT, or the whole address)")
      ->excludes(index)
      ->excludes(path);
  // A bare --edit is allowed and leaves editPath empty, which asks for a new level.
  auto* edit = app.add_option("--edit", out.editPath, "Edit a level file (a new level without FILE)")
                   ->expected(0, 1)
                   ->type_name("[FILE]");
  // --level-link is not excluded here: StartEditor opens the link's level when both are given.
  edit->excludes(index)->excludes(path);
  app.add_option("--frames", out.headless.frames, "Headless: number of frames to run")->check(WholeFrom(1));
  app.add_option("--input", out.headless.inputPath, "Headless: input script")->check(CLI::ExistingFile);
  app.add_option("--seed", out.headless.seed, "Headless: seed of the engine's random numbers");
  app.add_option("--screenshot-at", out.headless.screenshotAt, "Headless: frames to save as PNG")->check(WholeFrom(1));
  app.add_option("--screenshot-dir", out.headless.screenshotDir, "Headless: folder for the PNG screenshots");
  bool serveRuns = false;
  // ChildGame's run servers: not for people, so not in the help.
  app.add_flag(ServedChild::kServeFlag, serveRuns)->group("");
  // The page's solver worker: not for people either.
  auto* solveLayout = app.add_option("--solve-layout", out.solveLayoutPath)->group("");
  app.add_flag("--stop-at-outcome", out.headless.stopAtOutcome, "Headless: stop once the first scene is won or lost");
  app.add_flag("--frame-work", out.headless.frameWork,
               "Headless: also print the time the frames took, the first left out (\"frame work MS ms\")");

  auto* verify = app.add_subcommand("verify", "Replay every level's solution and check the levels");
  auto* search = verify->add_option("--search", out.searchLevel, "Search for a winning input script for this level");
  verify
      ->add_option("--level", out.checkLevel,
                   "Check (or with --stats measure) only this level (build index or scene name)")
      ->excludes(search);
  verify->add_flag("--stats", out.stats, "Measure every level's difficulty: print the table, write the plot")
      ->excludes(search);
  verify->add_option("--plot", out.plotPath, "With --stats: the plot's PNG file (default docs/difficulty.png)");
  // Zero is refused, so a traceIndex of 0 can only be the default, with no --trace given.
  auto* trace =
      verify->add_option("--trace", out.traceIndex, "Print where this level's target weight is at every frame")
          ->check(CLI::PositiveNumber)
          ->excludes(search);
  verify
      ->add_option("--script", out.scriptPath,
                   "With --trace: the input script to play; with --stats: map only this script of the level "
                   "(for three stars when its name ends in .stars.input)")
      ->check(CLI::ExistingFile);
  // Separate from the app's own --frames: this one stands after verify and fills traceFrames, and
  // is refused without --trace.
  verify->add_option("--frames", out.traceFrames, "With --trace: frames to run")
      ->check(CLI::PositiveNumber)
      ->needs(trace);
  // The range starts at 1, so the default 0, one thread per core, is had only by leaving the
  // option out.
  verify->add_option("--jobs", out.verifyJobs, "Check the levels on this many threads (default: one per core)")
      ->check(CLI::Range(1u, 1024u))
      ->excludes(search)
      ->excludes(trace);
  verify->add_option("--stars", out.searchStars, "With --search: the script must also collect this many stars")
      ->check(CLI::Range(0, 3))
      ->needs(search);

  auto* link = app.add_subcommand("link", "Levels as links for the page's address");
  // A bare link is a parse error, so the choice of mode below needs to ask only about encode.
  link->require_subcommand(1);
  auto* encode = link->add_subcommand("encode", "Print the link text of a level file (it goes after #level=)");
  encode->add_option("FILE", out.linkFile, "The level file")->required()->check(CLI::ExistingFile);

  auto* generate = app.add_subcommand("generate", "Make a new level and its winning script from a seed");
  generate->add_option("--seed", out.generateSeed, "The seed: the same seed gives the same files")->required();
  generate->add_option("--difficulty", out.generateDifficulty, "About the difficulty figure to reach (default 3)")
      ->check(CLI::Range(1.0, 12.0));
  generate->add_option("--out", out.outDir, "Folder for seed-S.json and seed-S.input")->required();
  auto* daily = app.add_subcommand("daily", "Make the daily level of a date");
  daily->add_option("--date", out.dailyDate, "The date, YYYY-MM-DD")->required();
  // Shares outDir with generate; the mode tells whose output folder it is.
  daily->add_option("--out", out.outDir, "Folder for daily-DATE.json and daily-DATE.input")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help as well. exit prints the help or the error and returns the matching
    // code, 0 for help.
    return app.exit(e);
  }
  // The first match wins, so subcommands go before flags: --headless with verify gives Verify, and
  // --headless with --solve-layout gives SolveLayout. With none of them the game opens its window.
  out.mode = verify->parsed()       ? CommandLine::Mode::Verify
             : encode->parsed()     ? CommandLine::Mode::LinkEncode
             : generate->parsed()   ? CommandLine::Mode::Generate
             : daily->parsed()      ? CommandLine::Mode::Daily
             : serveRuns            ? CommandLine::Mode::ServeRuns
             : solveLayout->count() ? CommandLine::Mode::SolveLayout
             : headless             ? CommandLine::Mode::Headless
                                    : CommandLine::Mode::Window;
  // Each option is bound to one variable, so what the windowed and headless runs share is copied
  // once the parse has filled it.
  out.headless.dataDir = out.dataDir;
  out.headless.language = out.language;
  out.headless.sceneIndex = out.sceneIndex;
  // A scene file named on the command line is the user's, found from where they are.
  if (!out.scenePath.empty()) out.scenePath = std::filesystem::absolute(out.scenePath).lexically_normal().string();
  // Copied after the path is made absolute; any earlier, the headless run would get the relative
  // one.
  out.headless.scenePath = out.scenePath;
  out.headless.levelLink = out.levelLink;
  // The path cannot tell a bare --edit from none at all, as it is empty in both cases; the
  // option's count can.
  out.edit = edit->count() > 0;
  // An empty path must stay empty, as it means a new level. From /home/a, ../x.json becomes
  // /home/x.json.
  if (!out.editPath.empty()) out.editPath = std::filesystem::absolute(out.editPath).lexically_normal().string();
  out.headless.edit = out.edit;
  out.headless.editPath = out.editPath;
  return -1;
}

}  // namespace rf
