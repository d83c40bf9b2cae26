/*
 * Loads a picture into packed RGB rows and measures it for the window tests. World points and
 * rectangles go through the camera's current view, so measurements are only meaningful while that
 * view matches the one in the picture. The area measurements share one pixel walk and return 0
 * when the rectangle covers no pixels.
 */
#include "ScreenshotImage.h"

#include <cmath>
#include <cstdlib>

#include <stb_image.h>

#include "platform/core/Camera.h"

namespace pairlink::test {

ScreenshotImage ScreenshotImage::Load(const std::string& path) {
    ScreenshotImage img;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 3);
    if (!data) return {};
    img.rgb.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 3);
    stbi_image_free(data);
    return img;
}

ScreenshotImage::Rgb ScreenshotImage::At(int x, int y) const {
    // A point outside the picture gives -1 in each channel, which no real pixel has.
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    return {p[0], p[1], p[2]};
}

ScreenshotImage::Rgb ScreenshotImage::AtWorld(pl::Vec2 world) const {
    pl::Vec2 s = pl::Camera::WorldToScreen(world);
    // Screen y counts up from the bottom and rows count down from the top, so y = 0 is row height
    // - 1.
    return At(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y));
}

double ScreenshotImage::Spread() const {
    double sum = 0, sq = 0;
    const size_t n = rgb.size() / 3;
    for (size_t i = 0; i < n; ++i) {
        double b = Brightness({rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]});
        sum += b;
        sq += b * b;
    }
    if (n == 0) return 0;
    const double mean = sum / static_cast<double>(n);
    // Rounding can leave the variance of a flat picture slightly below zero, and its square root
    // would be NaN.
    return std::sqrt(std::max(0.0, sq / static_cast<double>(n) - mean * mean));
}

namespace {
// Accepts the corners in either order and clips to the picture. In a picture 800 high, screen y
// from 100 to 200 becomes rows 600 to 699.
template <class F>
void ForEachPixel(const ScreenshotImage& img, pl::Vec2 lo, pl::Vec2 hi, F f) {
    pl::Vec2 a = pl::Camera::WorldToScreen(lo), b = pl::Camera::WorldToScreen(hi);
    int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x))), x1 = std::min(img.width, static_cast<int>(std::max(a.x, b.x)));
    int y0 = std::max(0, img.height - static_cast<int>(std::max(a.y, b.y)));
    int y1 = std::min(img.height, img.height - static_cast<int>(std::min(a.y, b.y)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) f(x, y);
}
}  // namespace

double ScreenshotImage::Difference(const ScreenshotImage& other, pl::Vec2 lo, pl::Vec2 hi) const {
    double sum = 0;
    long n = 0;
    ForEachPixel(*this, lo, hi, [&](int x, int y) {
        Rgb p = At(x, y), q = other.At(x, y);
        sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
        ++n;
    });
    return n ? sum / static_cast<double>(n) : 0;
}

double ScreenshotImage::MeanBrightness(pl::Vec2 lo, pl::Vec2 hi) const {
    double sum = 0;
    long n = 0;
    ForEachPixel(*this, lo, hi, [&](int x, int y) {
        sum += Brightness(At(x, y));
        ++n;
    });
    return n ? sum / static_cast<double>(n) : 0;
}

}  // namespace pairlink::test
