#include "game/content/EnemyPattern.h"

#include <array>
#include <cmath>

namespace {

constexpr float kSweepZ = 5.5f;      // a sweeper turns this close to the track's edges
constexpr float kGateShut = 0.55f;   // a shut gate's leaves stand this far from the lane's middle
constexpr float kClusterGap = 1.2f;  // between two members of a cluster
constexpr int kClusterRow = 3;       // members across the track in one row of a cluster
constexpr int kCircleSpots = 8;

// The route of member m of the group: its spots, and whether it cycles.
std::vector<TrackPoint> SpotsOf(const EnemyGroup& g, int m, bool& loop) {
    const PatternShape& s = g.shape;
    // Paired patterns put both members of a pair on one base; the others a base per member.
    const int step = PairedPattern(g.pattern) ? m / 2 : m;
    const float b = g.x + g.every * static_cast<float>(step);
    const float flip = m % 2 == 0 ? 1.0f : -1.0f;  // odd members start on the other side
    loop = false;
    switch (g.pattern) {
        case Pattern::Route: {
            loop = g.loop;
            std::vector<TrackPoint> spots;
            for (const RouteSpot& r : g.route) {
                spots.push_back({b + r.dx, r.z});
            }
            return spots;
        }
        case Pattern::Stand:
            return {{b, s.z}};
        case Pattern::Cluster:
            return {{g.x + kClusterGap * static_cast<float>(m / kClusterRow),
                     s.z + kClusterGap * static_cast<float>(m % kClusterRow - 1)}};
        case Pattern::Cross:
            return {{b, -flip * s.width}, {b, flip * s.width}};
        case Pattern::Sweep:
            return {{b, -flip * kSweepZ}, {b, flip * kSweepZ}};
        case Pattern::Gate:
            return {{b, flip * s.width}, {b, flip * kGateShut}};
        case Pattern::Zigzag: {
            std::vector<TrackPoint> spots;
            for (int i = 0; i <= s.turns; ++i) {
                spots.push_back(
                    {b + s.stride * static_cast<float>(i), (i % 2 == 0 ? flip : -flip) * s.width});
            }
            return spots;
        }
        case Pattern::Circle: {
            loop = true;
            std::vector<TrackPoint> spots;
            for (int i = 0; i < kCircleSpots; ++i) {
                // Each member a quarter turn on from the one before.
                const float a = 6.2831853f * static_cast<float>(i + 2 * m) / kCircleSpots;
                spots.push_back({b + s.radius * std::sin(a), s.z + s.radius * std::cos(a)});
            }
            return spots;
        }
        case Pattern::Pair:
            return {{b - s.run / 2, -flip * s.width}, {b + s.run / 2, flip * s.width}};
        case Pattern::Chaser:
            loop = true;
            // It starts at the far end of its way back, beside the lane: it comes back past the
            // ball, turns into the lane behind it and runs it down.
            return {{b + s.run, s.side}, {b, s.side}, {b, s.z}, {b + s.run, s.z}};
    }
    return {};
}

}  // namespace

bool PairedPattern(Pattern pattern) {
    return pattern == Pattern::Gate || pattern == Pattern::Pair;
}

std::vector<Walker> Walkers(const EnemyGroup& group) {
    std::vector<Walker> walkers;
    const bool standing = group.pattern == Pattern::Stand || group.pattern == Pattern::Cluster;
    for (int m = 0; m < group.count; ++m) {
        Walker w;
        w.spots = SpotsOf(group, m, w.loop);
        w.speed = standing ? 0.0f : group.speed;
        w.wait = group.wait;
        walkers.push_back(std::move(w));
    }
    return walkers;
}
