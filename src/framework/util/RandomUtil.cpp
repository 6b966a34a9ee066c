/*
 * Turns the platform's uniform draw into whole numbers, yes-or-no answers, weighted picks and
 * mixed lists. All randomness here comes through `random`.
 */
#include "framework/util/RandomUtil.h"

#include "base/Numbers.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>

namespace pelmora::RandomUtil {

double random() {
    return platform().random->next();
}

int randomInt() {
    return toInt(random() * std::numeric_limits<int>::max() + 0.5);
}

int generateRandom(int aMin, int aMax) {
    if (aMin == aMax) {
        return aMin;
    }
    // Held in 64 bits because the span between two ints can exceed an int.
    const std::int64_t low = std::min(aMin, aMax);
    return static_cast<int>(randomInt() % (std::max(aMin, aMax) - low) + low);
}

bool randomBoolean() {
    return randomInt() % 2 == 0;
}

bool chance(int aChance) {
    // Values below 2 are answered first, which also keeps zero out of the remainder.
    return aChance < 2 || randomInt() % aChance == 0;
}

int chooseWeighedItem(std::span<const double> aWeights) {
    // The sum is cut to a whole number after each weight, here and in the search below, so both
    // reach the same total. With weights 1 and 3, a draw of 0 gives index 0 and 1 to 3 give index
    // 1.
    const auto addWeight = [](int sum, double weight) { return toInt(sum + weight); };
    const int total = std::accumulate(aWeights.begin(), aWeights.end(), 0, addWeight);
    if (total == 0) {
        return 0;
    }
    const int draw = randomInt() % total;
    int sum = 0;
    for (std::size_t index = 0; index < aWeights.size(); ++index) {
        sum = addWeight(sum, aWeights[index]);
        if (sum > draw) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

std::vector<int> generateRandomArray(int aLength) {
    std::vector<int> numbers(std::max(aLength, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int& number : numbers) {
        std::swap(number, numbers[generateRandom(0, aLength)]);
    }
    return numbers;
}

} // namespace pelmora::RandomUtil
