#pragma once

#include <string>

namespace platform {

// The app store's in-app review. It never prompts by itself.
class Rating {
 public:
  virtual ~Rating() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsReviewSupported() const = 0;

  virtual void Configure(const std::string& android_id, const std::string& ios_id) = 0;
  virtual void ReportLaunch() = 0;
  virtual bool RequestReview() = 0;
};

}  // namespace platform
