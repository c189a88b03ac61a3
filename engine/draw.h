// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw that fills the first round when a tournament starts, and the start itself.
#include "engine/chartmodel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quillon {

// How the first round is filled: at random, as entered, or by the seeding table.
enum class DrawMode { Random, Entered, Seeded };

class Draw {
public:
    // Uniform numbers u with 0 <= u < 1; injected so a draw can be repeated.
    using Uniform = std::function<double()>;
    // The source every random draw takes: one generator, seeded once from the given seed
    // (a repeatable run) or else from the clock.
    static Uniform uniformSource(std::optional<std::uint64_t> seed = std::nullopt);

    // Entry k (1-based) of the order in which first-round slots receive byes: N minus the
    // bit reversal of k - 1 over log2(N) bits.
    static std::vector<int> byeOrder(int playerCount);
    // Seed of each first-round slot 1..N.
    static const std::vector<int>& seeding(int playerCount);

    // Rewrites lblMain(1..N) only. uniform is used by the random mode alone.
    static void draw(ChartModel& chart, DrawMode mode, const Uniform& uniform);
    // The draw, the started flag and status label, and the recount. False (and nothing
    // changed) on a chart that has already started.
    static bool start(ChartModel& chart, DrawMode mode, const Uniform& uniform);
};

}  // namespace quillon
