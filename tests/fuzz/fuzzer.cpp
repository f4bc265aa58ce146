#include "tests/fuzz/fuzzer.h"

#include <filesystem>
#include <fstream>
#include <string>

// Puts the seeds into the corpus folder beside the program, before libFuzzer reads it.
extern "C" int LLVMFuzzerInitialize(int*, char*** arguments) {
  const std::filesystem::path corpus = std::string((*arguments)[0]) + "_corpus";
  std::filesystem::create_directories(corpus);
  int number = 0;
  for (const platform::Bytes& seed : fuzz::Seeds()) {
    std::ofstream(corpus / ("seed" + std::to_string(++number)), std::ios::binary) << seed;
  }
  return 0;
}
