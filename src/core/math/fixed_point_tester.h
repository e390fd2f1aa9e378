#pragma once

namespace Quarlow::FixedPoint {

/// A developer's check of how far fixed-point results stray from those of plain arithmetic.
class FixedPointTester {
public:
    /// Evaluates three expressions both ways, the last `sumSteps` times over, and writes the results and
    /// their bits to the engine log as one message.
    static void Test(int sumSteps = 10'000'000);
};

} // namespace Quarlow::FixedPoint
