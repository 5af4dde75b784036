#pragma once

namespace zarvo::NativeReviewRequest {

// This platform has no store that could ask for a review.
inline void RequestReview() {}

}  // namespace zarvo::NativeReviewRequest
