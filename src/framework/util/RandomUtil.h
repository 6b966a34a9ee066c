#pragma once

#include <span>
#include <vector>

/// Whole numbers by lot, upper bounds excluded.
namespace pelmora::RandomUtil {

/// The draw behind every random value: uniform from 0 up to, but never, 1.
double random();

/// From 0 to 2147483647.
int randomInt();

/// From the smaller bound up to, but never, the larger; the bound itself when they are equal.
int generateRandom(int aMin, int aMax);

bool randomBoolean();

/// True once in `aChance` draws.
bool chance(int aChance);

/// An index, each as likely as its weight; 0 when all weights are 0.
int chooseWeighedItem(std::span<const double> aWeights);

/// The numbers from 0 to `aLength` - 1, mixed by one pass of swaps.
std::vector<int> generateRandomArray(int aLength);

} // namespace pelmora::RandomUtil
