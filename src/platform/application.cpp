/*
 * Keeps one installed services pointer, which Application() hands out and refuses while none is
 * installed.
 */
#include "platform/application.h"

#include <stdexcept>

namespace {
TApplication* installed = nullptr;
}  // namespace

void SetApplication(TApplication* application) { installed = application; }

TApplication& Application() {
  if (installed == nullptr) throw std::logic_error("no platform services installed");
  return *installed;
}
