#include "bench/BenchUser.h"

#include "storage/helpers/unSystem.h"

#include <QMap>

#include <cstdio>
#include <utility>

TBenchUser::TBenchUser() : FPrevious(ProjectProperties), FProperties(ProjectProperties) {
  // Measured with the allocator set up as the program has it.
  TuneMemoryAllocator();
  ProjectProperties = &FProperties;
}

TBenchUser::~TBenchUser() {
  ProjectProperties = FPrevious;
  if (FProperties.Shown)
    std::fprintf(stderr, "project properties opened and closed unchanged %d times\n", FProperties.Shown);
  // A box in a timed loop would be told thousands of times: once each, with its count.
  QMap<QString, int> boxes;
  for (const TScriptedUserInterface::TShownMessage &m : std::as_const(UI.Shown))
    ++boxes[m.Text.simplified()];
  for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
    std::fprintf(stderr, "message box answered by its default %d times: %s\n", it.value(),
                 it.key().toLocal8Bit().constData());
}
