/*
 * Answers questions about rating from fields set beforehand, and keeps the identifiers and counts
 * the calls it receives.
 */
#pragma once

#include "platform/rating.h"

namespace platform::headless {

struct ScriptedRating final : Rating {
  // Its answers.
  bool supported = false;
  bool reviewSupported = false;
  bool showsReview = true;

  // What it was told.
  std::string androidId;
  std::string iosId;
  int launches = 0;
  int reviewRequests = 0;

  bool IsSupported() const override { return supported; }
  bool IsReviewSupported() const override { return reviewSupported; }
  void Configure(const std::string& android_id, const std::string& ios_id) override {
    androidId = android_id;
    iosId = ios_id;
  }
  void ReportLaunch() override { ++launches; }
  // Counts the request whatever the answer. With the defaults the answer is false; setting
  // `reviewSupported` alone makes it true.
  bool RequestReview() override {
    ++reviewRequests;
    return reviewSupported && showsReview;
  }
};

}  // namespace platform::headless
