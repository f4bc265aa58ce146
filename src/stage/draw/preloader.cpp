#include "stage/draw/preloader.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "stage/draw/picture_decoder.h"
#include "stage/draw/texture_cache.h"
#include "stage/package/definitions.h"

namespace stage {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// A software driver takes about a millisecond for each. A large picture goes up a band of rows at a
// time, unless the renderer takes only whole ones.
constexpr std::size_t kUploadPerFrame = kMegabyte;
constexpr std::size_t kDecodedAhead = 32 * kMegabyte;

}  // namespace

struct Preloader::Job {
  const PictureData* picture;  // not for the worker, which may outlive it
  std::optional<Image> decoded;
  bool finished = false;
  std::unique_ptr<platform::Texture> texture;  // while it goes up by bands
  int rowsUploaded = 0;
};

void Preloader::Add(std::span<const PictureData> pictures) {
  Cancel(pictures);
  for (const PictureData& picture : pictures) waiting_.push_back(&picture);
  StartMore();
}

void Preloader::Cancel(std::span<const PictureData> pictures) {
  const auto is_listed = [pictures](const PictureData* picture) {
    return !std::less()(picture, pictures.data()) &&
           std::less()(picture, pictures.data() + pictures.size());
  };
  std::erase_if(waiting_, is_listed);
  std::erase_if(started_, [&](const Ref<Job>& job) { return is_listed(job->picture); });
}

void Preloader::Advance() {
  UploadSome();
  StartMore();
}

void Preloader::UploadSome() {
  std::size_t uploaded = 0;
  std::erase_if(started_, [&](const Ref<Job>& job) {
    if (!job->finished || uploaded >= kUploadPerFrame) return false;
    if (!job->decoded || textures_.Has(*job->picture)) return true;
    uploaded += Upload(*job, kUploadPerFrame - uploaded);
    return textures_.Has(*job->picture);
  });
}

// Answers how many bytes went up.
std::size_t Preloader::Upload(Job& job, std::size_t allowed) {
  const Image& image = *job.decoded;
  if (!job.texture && !image.pixels.empty()) job.texture = textures_.renderer().Reserve(image.size);
  if (!job.texture) {
    textures_.Put(*job.picture, image);
    return BytesOfPixels(image.size);
  }
  const std::size_t row = BytesOfPixels({image.size.width, 1});
  const int rows =
      std::clamp(static_cast<int>(allowed / row), 1, image.size.height - job.rowsUploaded);
  textures_.renderer().UploadRows(*job.texture, image, job.rowsUploaded, rows);
  job.rowsUploaded += rows;
  if (job.rowsUploaded == image.size.height) {
    textures_.Put(*job.picture, std::move(job.texture), BytesOfPixels(image.size));
  }
  return rows * row;
}

void Preloader::StartMore() {
  std::size_t ahead = 0;
  for (const Ref<Job>& job : started_) ahead += BytesOfPixels(job->picture->pixels);

  for (; !waiting_.empty() && ahead < kDecodedAhead; waiting_.pop_front()) {
    const PictureData& picture = *waiting_.front();
    if (textures_.Has(picture)) continue;
    ahead += BytesOfPixels(picture.pixels);
    const Ref<Job> job = started_.emplace_back(std::make_shared<Job>(Job{&picture}));
    workers_.Run(
        [job, copy = PictureData{.pixels = picture.pixels, .webp = picture.webp}] {
          try {
            job->decoded = Decode(copy);
          } catch (const std::exception&) {
            // Drawing the picture decodes it again, and reports what is wrong.
          }
        },
        [job] { job->finished = true; });
  }
}

}  // namespace stage
