#include "stage/draw/preloader.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "stage/draw/picture_decoder.h"
#include "stage/draw/picture_scale.h"
#include "stage/draw/texture_cache.h"
#include "stage/package/definitions.h"

namespace stage {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// A software driver takes about a millisecond for each. A large picture goes up a band of rows at a
// time, unless the renderer takes only whole ones.
constexpr std::size_t kUploadPerFrame = kMegabyte;
constexpr std::size_t kDecodedAhead = 32 * kMegabyte;
// Pictures that a frame is waiting for wait on the workers behind those started before them: when a
// garden was asked for, behind its close-ups, three of which took 0.6 s.
constexpr std::size_t kMostDecodingAhead = 4;
// For pictures that a frame is waiting for.
constexpr std::size_t kHurriedUploadPerFrame = 2 * kMegabyte;

}  // namespace

struct Preloader::Job {
  const PictureData* picture;  // not for the worker, which may outlive it
  double share;                // of its pixels, as the texture cache asked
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

void Preloader::Hurry(const std::vector<const PictureData*>& pictures) {
  const auto is_hurried = [&](const PictureData* picture) {
    return std::ranges::find(pictures, picture) != pictures.end();
  };
  std::erase_if(waiting_, is_hurried);
  // Those already on the way go first; the others start now.
  std::stable_partition(started_.begin(), started_.end(),
                        [&](const Ref<Job>& job) { return is_hurried(job->picture); });
  hurried_ = std::ranges::count_if(started_,
                                   [&](const Ref<Job>& job) { return is_hurried(job->picture); });
  for (const PictureData* picture : pictures) {
    const double share = textures_.ShareFor(*picture);
    if (textures_.Has(*picture, share) || std::ranges::any_of(started_, [&](const Ref<Job>& job) {
          return job->picture == picture && job->share >= share;
        })) {
      continue;
    }
    started_.insert(started_.begin() + static_cast<std::ptrdiff_t>(hurried_++), Start(*picture));
  }
}

void Preloader::Cancel(std::span<const PictureData> pictures) {
  const auto is_listed = [pictures](const PictureData* picture) {
    return !std::less()(picture, pictures.data()) &&
           std::less()(picture, pictures.data() + pictures.size());
  };
  std::erase_if(waiting_, is_listed);
  std::erase_if(started_, [&](const Ref<Job>& job) { return is_listed(job->picture); });
  hurried_ = 0;
}

void Preloader::Advance() {
  UploadSome();
  StartMore();
}

void Preloader::UploadSome() {
  const std::size_t allowed = hurried_ > 0 ? kHurriedUploadPerFrame : kUploadPerFrame;
  std::size_t uploaded = 0;
  std::size_t index = 0;
  std::erase_if(started_, [&](const Ref<Job>& job) {
    const bool hurried = index++ < hurried_;
    if (!job->finished || uploaded >= allowed) return false;
    const bool done = !job->decoded || textures_.Has(*job->picture, job->share) ||
                      (uploaded += Upload(*job, allowed - uploaded), !job->texture);
    if (done && hurried) --hurried_;
    return done;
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
    textures_.Put(*job.picture, std::move(job.texture), image.size);
  }
  return rows * row;
}

void Preloader::StartMore() {
  // While a frame waits for pictures, no others start decoding: they would take the cores from
  // those it waits for. The first garden, restored, was ready only after 50 pictures more.
  if (hurried_ > 0) return;
  std::size_t ahead = 0;
  std::size_t decoding = 0;
  for (const Ref<Job>& job : started_) {
    ahead += Bytes(*job);
    decoding += job->finished ? 0 : 1;
  }

  for (; !waiting_.empty() && ahead < kDecodedAhead && decoding < kMostDecodingAhead;
       waiting_.pop_front()) {
    const PictureData& picture = *waiting_.front();
    if (textures_.Has(picture)) continue;
    started_.push_back(Start(picture));
    ahead += Bytes(*started_.back());
    ++decoding;
  }
}

std::size_t Preloader::Bytes(const Job& job) {
  return BytesOfPixels(ScaledSize(job.picture->pixels, job.share));
}

Ref<Preloader::Job> Preloader::Start(const PictureData& picture) {
  const Ref<Job> job = std::make_shared<Job>(Job{&picture, textures_.ShareFor(picture)});
  workers_.Run(
      [job, share = job->share,
       copy = PictureData{.pixels = picture.pixels, .webp = picture.webp}] {
        try {
          job->decoded = Decode(copy, share);
        } catch (const std::exception&) {
          // Drawing the picture decodes it again, and reports what is wrong.
        }
      },
      [job] { job->finished = true; });
  return job;
}

}  // namespace stage
