#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/workers.h"
#include "stage/base/types.h"

namespace stage {

struct PictureData;
class TextureCache;

// Fills a texture cache ahead of need: decodes on the workers and uploads a little at a time.
class Preloader {
 public:
  Preloader(platform::Workers& workers, TextureCache& textures)
      : workers_(workers), textures_(textures) {}

  void Add(std::span<const PictureData> pictures);
  // Decodes and uploads these before all others, and faster: those that are missing, or held at a
  // smaller share of their pixels than the texture cache now asks for.
  void Hurry(const std::vector<const PictureData*>& pictures);
  void Cancel(std::span<const PictureData> pictures);
  bool busy() const { return !waiting_.empty() || !started_.empty(); }

  // Does one display frame's share of the work.
  void Advance();

 private:
  struct Job;

  void UploadSome();
  std::size_t Upload(Job& job, std::size_t allowed);
  void StartMore();
  Ref<Job> Start(const PictureData& picture);
  static std::size_t Bytes(const Job& job);

  platform::Workers& workers_;
  TextureCache& textures_;
  std::deque<const PictureData*> waiting_;
  std::deque<Ref<Job>> started_;
  std::size_t hurried_ = 0;  // of the first jobs started
};

}  // namespace stage
