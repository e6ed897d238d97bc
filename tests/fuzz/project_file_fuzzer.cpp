// libFuzzer target for the project-file reader (built by tests/fuzz/CMakeLists.txt
// with clang; see run_fuzzer.sh).

#include <cstdio>
#include <cstdlib>

#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Outcome o =
      fuzz::RunInput(data, size, QStringLiteral(HORUNDA_TEST_DATA "/known_values.jk2"));
  if (!o.broken.empty()) {
    std::fprintf(stderr, "broken: %s\n", o.broken.c_str());
    std::abort();
  }
  return 0;
}
