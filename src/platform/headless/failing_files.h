#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "platform/files.h"

namespace platform::headless {

// Passes operations on to other files, but for those it was told to fail. A failed Write or Append
// gets half of its bytes into the file, as on a full disk; any other failure changes nothing.
class FailingFiles final : public Files {
 public:
  enum class Operation { kExists, kRead, kWrite, kAppend, kRename, kRemove };
  using Rule = std::function<bool(Operation, const std::string& path)>;

  explicit FailingFiles(std::unique_ptr<Files> files) : files_(std::move(files)) {}

  // Each of these replaces the one before. The next operation is number 1.
  void FailNth(int n);
  void FailFromNth(int n);
  void FailAll() { FailFromNth(1); }
  void FailWhen(Rule rule) { rule_ = std::move(rule); }
  void StopFailing() { rule_ = nullptr; }

  int operations() const { return operations_; }
  int failures() const { return failures_; }
  // The paths that were written through this object and are still there.
  const std::set<std::string>& written() const { return written_; }

  std::string PathOf(Folder folder) const override { return files_->PathOf(folder); }
  bool Exists(const std::string& path) override;
  std::optional<Bytes> Read(const std::string& path) override;
  void Write(const std::string& path, BytesView bytes) override;
  void Append(const std::string& path, BytesView bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;

 private:
  bool Fails(Operation operation, const std::string& path);
  void Attempt(Operation operation, const std::string& path);
  void Store(Operation operation, const std::string& path, BytesView bytes);

  std::unique_ptr<Files> files_;
  Rule rule_;
  int operations_ = 0;
  int failures_ = 0;
  std::set<std::string> written_;
};

}  // namespace platform::headless
