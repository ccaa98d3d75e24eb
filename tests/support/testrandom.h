#pragma once

#include <QRandomGenerator>

#include <memory>

#include "exercises/letterunits.h"

namespace mirvel::test {

// A generator of the exercises' draws with a fixed seed.
inline RandomInt SeededRandom(quint32 seed) {
  auto gen = std::make_shared<QRandomGenerator>(seed);
  return [gen](int m) { return static_cast<int>(gen->bounded(m)); };
}

}  // namespace mirvel::test
