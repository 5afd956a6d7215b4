#include "platform/pixel_shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Which old pixels a new one covers along one side, and by how much.
struct Taps {
  std::vector<int> first;      // the first old pixel of each new one
  std::vector<int> count;      // how many old pixels it covers
  std::vector<float> weights;  // count[i] weights per new pixel, summing to 1
  std::vector<int> weightsAt;  // where new pixel i's weights start
};

Taps Cover(int from, int to) {
  Taps taps;
  const double ratio = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * ratio, end = std::min<double>(from, (i + 1) * ratio);
    const int first = static_cast<int>(std::floor(begin));
    const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
    taps.first.push_back(first);
    taps.count.push_back(last - first + 1);
    taps.weightsAt.push_back(static_cast<int>(taps.weights.size()));
    for (int j = first; j <= last; ++j) {
      const double overlap = std::min(end, j + 1.0) - std::max(begin, static_cast<double>(j));
      taps.weights.push_back(static_cast<float>(overlap / (end - begin)));
    }
  }
  return taps;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f)); }

}  // namespace

std::unique_ptr<std::uint8_t[]> ShrinkPixels(const std::uint8_t* rgba, int width, int height, int toWidth,
                                             int toHeight) {
  toWidth = std::clamp(toWidth, 1, width);
  toHeight = std::clamp(toHeight, 1, height);
  const Taps across = Cover(width, toWidth), down = Cover(height, toHeight);
  auto out = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(toWidth) * toHeight * 4);
  // One new row at a time: the old rows it covers are summed into `column`
  // with their colour multiplied by alpha, then that sum is shrunk across.
  std::vector<float> column(static_cast<std::size_t>(width) * 4);
  for (int y = 0; y < toHeight; ++y) {
    std::fill(column.begin(), column.end(), 0.f);
    for (int k = 0; k < down.count[y]; ++k) {
      const float w = down.weights[down.weightsAt[y] + k];
      const std::uint8_t* row = rgba + static_cast<std::size_t>(down.first[y] + k) * width * 4;
      float* sum = column.data();
      for (int x = 0; x < width; ++x, row += 4, sum += 4) {
        const float a = static_cast<float>(row[3]) * w;
        sum[0] += static_cast<float>(row[0]) * a;
        sum[1] += static_cast<float>(row[1]) * a;
        sum[2] += static_cast<float>(row[2]) * a;
        sum[3] += a;
      }
    }
    std::uint8_t* to = out.get() + static_cast<std::size_t>(y) * toWidth * 4;
    for (int x = 0; x < toWidth; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < across.count[x]; ++k) {
        const float w = across.weights[across.weightsAt[x] + k];
        const float* p = &column[static_cast<std::size_t>(across.first[x] + k) * 4];
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
      }
      const float toStraight = sum[3] > 0 ? 1.f / sum[3] : 0.f;
      for (int c = 0; c < 3; ++c) to[x * 4 + c] = Byte(sum[c] * toStraight);
      to[x * 4 + 3] = Byte(sum[3]);
    }
  }
  return out;
}

}  // namespace platform
