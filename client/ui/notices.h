#pragma once

#include <string>
#include <vector>

#include "base/fwd.h"

namespace Tessaril::Client {

/// What is shown for a while and then goes by itself: toasts, the administrator's banner, the fade and the death text.
class Notices {
public:
    static constexpr std::size_t MaxToasts = 4;
    static constexpr float ToastSeconds = 4;
    static constexpr float BannerSeconds = 8;
    static constexpr float DeathSeconds = 3;

    /// A repeat of the newest toast only restarts its time.
    void Toast(std::string text);
    void ShowBanner(std::string text);
    void ClearBanner() { _banner.clear(); }
    /// Black at once, and clear again after `seconds`.
    void StartFade(float seconds);
    void ShowDeath();

    /// In screen pixels.
    void DrawFade() const;

    // In virtual units.
    void DrawBanner(float width, float height) const;
    /// Stacked upwards from `bottom`, the newest lowest.
    void DrawToasts(float width, float bottom);
    void DrawDeath(float width, float height) const;

private:
    static constexpr float LongAgo = -100;

    struct QueuedToast {
        std::string Text;
        float Time = 0;
    };

    std::vector<QueuedToast> _toasts;
    std::string _banner;
    float _bannerAt = LongAgo;
    float _fadeAt = LongAgo;
    float _fadeLength = 0.7f;
    float _diedAt = LongAgo;
};

}  // namespace Tessaril::Client
