/*
 * Keeps one shared target opener; opening without one yields no target.
 */
#include "print/PrintTarget.h"

namespace {
PrintTargetOpener& Opener() {
  static PrintTargetOpener opener;
  return opener;
}
}  // namespace

void SetPrintTargetOpener(PrintTargetOpener opener) { Opener() = std::move(opener); }

std::unique_ptr<PrintTarget> OpenPrintTarget(bool& cancelled) {
  // Cleared first, so a missing opener reads as not ready rather than cancelled.
  cancelled = false;
  if (!Opener()) return nullptr;
  return Opener()(cancelled);
}
