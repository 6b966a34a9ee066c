#pragma once

// The bookkeeping at the end of a level. Both classes read the board, which must still exist.

namespace pelmora {

/// Saves what a won level has earned and tells the cloud.
class WinDataCalculator {
public:
    void calculateAndWriteData();

    /// The final score, after `calculateAndWriteData()`.
    [[nodiscard]] int levelScore() const { return _levelScore; }

private:
    int _levelScore = 0;
};

/// Counts a lost level and tells the cloud how close the player came.
class FailuresDataCalculator {
public:
    void calculateFailure() const;
};

} // namespace pelmora
