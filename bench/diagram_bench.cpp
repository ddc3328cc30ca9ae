// The result diagram of a full route painted on an 806 by 358 image through
// the Qt canvas, as the window repaints it whenever the user picks another
// type; beside it the empty loop of the same run.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/qt_image.h"
#include "completed_route.h"

namespace {

void BM_DiagramOnQtImage806x358(benchmark::State& state) {
  CompletedRoute route({2, 1, 0, 3, 1, 2, 0, 0, 2, 1, 3, 2, 1, 0, 4, 0, 2, 1, 0});
  THonosPlus& engine = route.engine();
  FakeComboBox list;
  FakePanel panel;
  QtImageControl image;
  image.resize(806, 358);
  AddSelectedEntry(list, "ZT03");
  for (auto _ : state) {
    engine.VerversResultaat(image, list, panel);
    benchmark::DoNotOptimize(image.Bitmap().constBits());
  }
  if (image.Bitmap().size() != QSize(806, 358)) state.SkipWithError("the diagram was not painted at 806 by 358");
}
BENCHMARK(BM_DiagramOnQtImage806x358)->Unit(benchmark::kMicrosecond);

void BM_DiagramBaselineEmptyLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_DiagramBaselineEmptyLoop);

}  // namespace

// Qt paints text only inside an application object; without a display it
// uses its offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
