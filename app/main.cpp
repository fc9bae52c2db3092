/*
 * Parses the command line into one mode, runs that mode and turns its result into the exit code.
 * Results go to standard output, while progress and error messages go to standard error, so a
 * parent process can read the results by themselves. An exception from a mode ends as a message on
 * standard error and status 1.
 */
#include <iostream>

#include "app/browser_game.h"
#include "app/command_line.h"
#include "app/generate/generate_command.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/link_command.h"
#include "app/verify/layout_solve_command.h"
#include "app/verify/level_stats_command.h"
#include "app/verify/level_verifier.h"
#include "app/verify/run_server.h"
#include "app/verify/solution_search.h"
#include "app/verify/weight_trace.h"
#include "app/window_game.h"
#include "base/log.h"
#include "kernel/level_error.h"

int main(int argc, char** argv) {
  rf::CommandLine line;
  // A negative status means carry on with the chosen mode; zero or more is already the exit code.
  if (int status = rf::ParseCommandLine(argc, argv, line); status >= 0) return status;
  try {
    switch (line.mode) {
      case rf::CommandLine::Mode::Verify: {
        // Verify covers several jobs, tried in this order: trace, search, stats, then the level
        // checks. A trace index therefore wins over a search level given with it.
        if (line.traceIndex > 0) {
          rf::Log::SetEcho(false);
          rf::PrintTrace(rf::TraceWeight(line.traceIndex, line.scriptPath, line.traceFrames), std::cout);
          return 0;
        }
        if (!line.searchLevel.empty()) {
          rf::Log::SetEcho(false);
          // Progress goes to standard error because BackgroundSolver takes the whole of standard
          // output as the script.
          auto found = rf::SolutionSearch(line.searchLevel, line.searchStars).Run(std::cerr);
          std::cerr << "tried " << found.tried << " scripts in " << found.seconds << " s\n";
          if (!found.found) {
            // BackgroundSolver::Find looks for these exact words to tell a finished search without
            // a result from a failed one, so both places must change together.
            std::cerr << "no winning script found\n";
            return 1;
          }
          std::cout << found.script;
          return 0;
        }
        rf::Log::SetEcho(false);
        if (line.stats) return rf::RunLevelStats(line.plotPath, line.checkLevel, line.scriptPath, std::cout, std::cerr);
        rf::LevelVerifier verifier;
        // One named level becomes a list of one, so Report handles both cases alike.
        auto checks = line.checkLevel.empty() ? verifier.CheckAll(line.verifyJobs)
                                              : std::vector{verifier.CheckOne(line.checkLevel)};
        return rf::LevelVerifier::Report(checks, std::cout) ? 0 : 1;
      }
      case rf::CommandLine::Mode::LinkEncode: return rf::RunLinkEncode(line.linkFile, std::cout, std::cerr);
      case rf::CommandLine::Mode::Generate:
        return rf::RunGenerate(line.generateSeed, line.generateDifficulty, line.outDir, std::cout, std::cerr);
      case rf::CommandLine::Mode::Daily: return rf::RunDaily(line.dailyDate, line.outDir, std::cout, std::cerr);
      case rf::CommandLine::Mode::ServeRuns: return rf::RunServer::Serve();
      case rf::CommandLine::Mode::SolveLayout: return rf::RunSolveLayout(line.solveLayoutPath, std::cout, std::cerr);
      case rf::CommandLine::Mode::Window:
#ifdef __EMSCRIPTEN__
        // The optional carries two facts: no value means play, while an empty path still means
        // edit, with no file named.
        return rf::RunBrowserGame(line.dataDir, line.language, line.sceneIndex, line.scenePath, line.levelLink,
                                  line.edit ? std::optional<std::string>(line.editPath) : std::nullopt);
#else
        return rf::RunWindowGame(line.dataDir, line.language, line.sceneIndex, line.scenePath, line.levelLink,
                                 line.edit ? std::optional<std::string>(line.editPath) : std::nullopt);
#endif
      case rf::CommandLine::Mode::Headless: {
        auto result = rf::RunHeadless(line.headless);
        // The summary is printed before the failures are looked at, so a run that stopped early
        // still shows the frames and scenes it got through.
        rf::PrintSummary(result, std::cout);
        if (line.headless.frameWork) rf::PrintFrameWork(result, std::cout);
        if (!result.loadFailures.empty())
          std::cerr << "ropefall: the run stopped because a scene could not be loaded\n";
        if (result.screenshotFailures > 0)
          std::cerr << "ropefall: " << result.screenshotFailures << " screenshot(s) could not be saved\n";
        // Losing or not finishing a level still exits with 0; only failed loads and unsaved
        // screenshots make the status 1.
        return result.loadFailures.empty() && result.screenshotFailures == 0 ? 0 : 1;
      }
    }
  } catch (const rf::InputScriptError& e) {
    std::cerr << "ropefall: " << e.what() << "\n";
  } catch (const rf::LevelError& e) {
    std::cerr << "ropefall: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "ropefall: " << e.what() << "\n";
  }
  // Reached once a catch above has printed its message.
  return 1;
}
