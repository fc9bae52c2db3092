// A played level's whole frame, drawn offscreen every frame as in the window, with the F1
// debug overlay shown against the same frames without it, the two taking turns
// (PairedRatio): what looking at the figures costs the figures.
#include <cstdio>
#include <memory>

#include "base/log.h"
#include "bench/paired_ratio.h"
#include "bench/played_level.h"
#include "kernel/render/renderer.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "%s: \"%s\" is not an option; this benchmark takes none\n", argv[0], argv[1]);
    return 2;
  }
  rf::Log::SetEcho(false);
  rf::PlayedLevel level("/tmp/ropefall-bench-overlay");
  auto renderer = rf::Renderer::Offscreen(level.GetEngine());
  renderer->SetDrawEveryFrame(true);
  double shownWork = 0, hiddenWork = 0;
  long shownFrames = 0, hiddenFrames = 0;
  auto frames = [&](bool shown) {
    return [&, shown](long times) {
      renderer->Overlay().SetVisible(shown);
      for (long i = 0; i < times; ++i) {
        level.Next();
        (shown ? shownWork : hiddenWork) += level.GetEngine().FrameWorkSeconds();
        ++(shown ? shownFrames : hiddenFrames);
      }
    };
  };
  const double ratio = rf::PairedRatio(frames(true), frames(false), 5, 41, 5e-3);
  std::printf("%-10s %14s\n", "overlay", "work ms/frame");
  std::printf("%-10s %14.3f\n", "shown", shownFrames ? shownWork * 1e3 / static_cast<double>(shownFrames) : 0.0);
  std::printf("%-10s %14.3f\n", "hidden", hiddenFrames ? hiddenWork * 1e3 / static_cast<double>(hiddenFrames) : 0.0);
  std::printf("ratio overlay_frame_vs_plain %.3f\n", ratio);
  return 0;
}
