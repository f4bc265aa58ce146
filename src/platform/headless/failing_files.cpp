/*
 * Numbers each file operation, asks the current rule whether it fails, and then throws or passes
 * it on to the wrapped files. Attempt does this for operations that fail without a trace, Store
 * for those that leave half their bytes behind. A Replace counts as two operations, a Write and a
 * Rename.
 */
#include "platform/headless/failing_files.h"

#include "platform/error.h"

namespace platform::headless {
namespace {

Error FailureAt(const std::string& path) { return Error("Cannot use " + path + ": disk failure"); }

}  // namespace

void FailingFiles::FailNth(int n) {
  // After 5 operations, FailNth(2) sets at to 7, so operation 6 still succeeds.
  FailWhen([this, at = operations_ + n](auto, auto&) { return operations_ == at; });
}

void FailingFiles::FailFromNth(int n) {
  FailWhen([this, from = operations_ + n](auto, auto&) { return operations_ >= from; });
}

bool FailingFiles::Exists(const std::string& path) {
  Attempt(Operation::kExists, path);
  return files_->Exists(path);
}

std::optional<Bytes> FailingFiles::Read(const std::string& path) {
  Attempt(Operation::kRead, path);
  return files_->Read(path);
}

void FailingFiles::Write(const std::string& path, BytesView bytes) {
  Store(Operation::kWrite, path, bytes);
}

void FailingFiles::Append(const std::string& path, BytesView bytes) {
  Store(Operation::kAppend, path, bytes);
}

void FailingFiles::Rename(const std::string& from, const std::string& to) {
  Attempt(Operation::kRename, from);
  files_->Rename(from, to);
  // Not reached when the rename throws, so the record then stays as it was.
  written_.erase(from);
  written_.insert(to);
}

void FailingFiles::Remove(const std::string& path) {
  Attempt(Operation::kRemove, path);
  files_->Remove(path);
  written_.erase(path);
}

bool FailingFiles::Fails(Operation operation, const std::string& path) {
  // Counted before the rule is asked, because the rules of FailNth and FailFromNth compare with
  // the number of the current operation.
  ++operations_;
  const bool fails = rule_ && rule_(operation, path);
  if (fails) ++failures_;
  return fails;
}

void FailingFiles::Attempt(Operation operation, const std::string& path) {
  if (Fails(operation, path)) throw FailureAt(path);
}

void FailingFiles::Store(Operation operation, const std::string& path, BytesView bytes) {
  const bool fails = Fails(operation, path);
  // Of 5 bytes, 2 are stored.
  if (fails) bytes = bytes.substr(0, bytes.size() / 2);
  if (operation == Operation::kWrite) {
    files_->Write(path, bytes);
  } else {
    files_->Append(path, bytes);
  }
  // Recorded before the throw, since a failed write leaves a file too.
  written_.insert(path);
  if (fails) throw FailureAt(path);
}

}  // namespace platform::headless
