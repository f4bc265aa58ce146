/*
 * Captures raw return addresses when an error is made and looks up their symbols only when
 * StackTrace is called, so an error that is handled quietly skips that cost.
 */
#include "platform/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace platform {
namespace {

// A deeper stack loses its outermost calls.
constexpr int kMostCalls = 48;

std::string Demangle(const char* symbol) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
  // A C name such as main has no demangled form and is returned as it stands.
  return name ? name.get() : symbol;
}

// The offset lets addr2line name the functions that the program does not export.
std::string DescribeCall(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return "?";
  const std::string path = info.dli_fname;
  std::ostringstream line;
  // An address of 0x5010 in a module loaded at 0x4000 gives +0x1010. A path without a slash is
  // kept whole, since npos + 1 is 0.
  line << (info.dli_sname ? Demangle(info.dli_sname) : "?") << " ["
       << path.substr(path.rfind('/') + 1) << "+0x" << std::hex
       << reinterpret_cast<std::uintptr_t>(address) -
              reinterpret_cast<std::uintptr_t>(info.dli_fbase)
       << "]";
  return line.str();
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message) {
  std::array<void*, kMostCalls> calls;
  const int count = backtrace(calls.data(), kMostCalls);
  // The first one is this constructor.
  if (count > 1) calls_.assign(calls.begin() + 1, calls.begin() + count);
}

std::string Error::StackTrace() const {
  std::string trace = what();
  for (void* const call : calls_) trace += "\n\tat " + DescribeCall(call);
  return trace;
}

}  // namespace platform
